/*
 * Turns the loaded story into a ready chat scene, in stages with a frame between them. Once the
 * loader's flag is up, it dresses the scene, makes the bubbles in row order, and fills in texts,
 * colours and names. The speakers' icons then load one at a time, each callback starting the next
 * load. The last one starts the closing routine, which enables the player and removes both this
 * component and the loader.
 */
#include "app/story/chat/init_story_teller.h"

#include "app/frame/components/tint.h"
#include "app/profile/roster/talent_data_conveter.h"
#include "app/story/chat/ss.h"
#include "app/story/chat/story_teller.h"
#include "app/story/lists/story_row.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace app {

Routine InitStoryTeller::build() {
    logs::debug("CSVロードフェーズに移行します");
    while (!story()._loadEndFlag) co_await nextFrame();
    logs::debug("CSVのロード完了");
    logs::debug("初期化フェーズに移行します");
    dressScene();

    logs::debug("オブジェクト生成ステップ");
    // The map yields rows in ascending order, so child order on the board equals row order.
    // `bubble` relies on this to find row n at child n + 1.
    for (const auto& [number, row] : story()._dicSerifData) addBubble(row);
    co_await nextFrame();
    fillBubbles();
    co_await nextFrame();

    logs::debug("名前初期化ステップ");
    for (const auto& [number, row] : story()._dicSerifData) bubble(number).child("Name").get<Text>().text = row._name;
    co_await nextFrame();
    _serifNumber = 0;
    loadIcon();
}

void InitStoryTeller::dressScene() {
    logs::debug("タイトル初期化ステップ");
    Object::find("Canvas2/Title")->get<Text>().text = story()._titleName;
    logs::debug("背景色初期化ステップ");
    Object::find("BackCanvas/BackGround")->get<UIHue>().hue = ConvertAssetBackGroundColor(story()._backGroundColor);
    if (!story().stillName.empty()) _ss->get<SS>().still = CsvLoder::fireBaseImageLoader->GetSprite(story().stillName);
}

void InitStoryTeller::addBubble(const CsvLoder::structSerifData& row) {
    const bool right = row._popUpPosition == "Right";
    // Any position other than "Right" counts as left.
    const Template& kind =
        row.isPicture() ? (right ? _rightimage : _leftimage) : (right ? _rightfukidasi : _leftfukidasi);
    Object& made = kind.instantiate(&_textcon->child("ChatBoard"));
    made.tag = row.isPicture() ? kPictureBubbleTag : kTextBubbleTag;
    made.get<fukidasi02>()._waittime = row._waitTime;
    if (!row.isPicture()) return;

    Object& body = made.child(kPictureBody);
    body.get<Image>().sprite = CsvLoder::fireBaseImageLoader->GetSprite(row._imageName);
    // The body is still inactive and its `awake` has not run, so the size is fitted here as soon
    // as the sprite is known.
    body.get<ImageController>().fitPicture();
    // With its button off, a stamp can neither pause the story nor open the viewer.
    if (row._imageName.starts_with("stamp")) body.get<Button>().setEnabled(false);
}

void InitStoryTeller::fillBubbles() {
    logs::debug("テキストロードステップ");
    for (const auto& [number, row] : story()._dicSerifData) {
        if (row.isPicture()) {
            bubble(number).child(kPictureBody).get<ImageController>()._imagename = row._imageName;
        } else {
            Object& line = bubble(number).child(kTextBody).child(0);
            line.get<Text>().text = ConvertSerifText(row._serif);
            // Stays off until the balloon's `awake` switches it on and measures it.
            line.setActive(false);
        }
    }
    logs::debug("セリフカラー初期化ステップ");
    for (const auto& [number, row] : story()._dicSerifData) {
        if (!row.isPicture()) bubble(number).child(kTextBody).get<Image>().color = ConvertAssetColor(row._name);
    }
}

void InitStoryTeller::loadIcon() {
    // Row 0 is sure to exist, since the loader does not raise its flag for a story without rows.
    const std::string& speaker = story()._dicSerifData.at(_serifNumber)._name;
    const std::string name = TalentDataConveter::TalentNameToDataNameConvert(speaker, "ss");
    loadPicture(castPicture(common::StoryKind::Chat, name), {this, &InitStoryTeller::onIcon});
}

void InitStoryTeller::onIcon(const Sprite& icon) {
    showCastPicture(bubble(_serifNumber), icon);
    // Counts up before comparing: with three rows, rows 0, 1 and 2 are loaded, and reaching 3 ends
    // the chain.
    if (++_serifNumber < rowCount()) return loadIcon();
    _serifNumber = 0;
    switchRoutine(maincol, finish());
}

Routine InitStoryTeller::finish() {
    logs::debug("アイコンロードステップ");
    logs::debug("初期化完了");
    logs::debug("{}", rowCount());
    auto& teller = object().get<MainStoryTeller>();
    teller.setEnabled(true);
    teller._maxserifcount = rowCount();
    _ss->get<SS>().BeginningScene();
    _writenAnim->setActive(true);
    co_await nextFrame();
    // Goes last because `story` and `rowCount` read from this component. The pictures outlive it,
    // as their loader is a static member.
    _csvLoder->destroy();
    destroy();
}

}  // namespace app
