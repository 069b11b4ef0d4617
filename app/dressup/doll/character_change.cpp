/*
 * Switches between the two dolls, and builds the stage that the dress-up and closet screens share.
 * A tap on a tab reaches CharaChange, which swaps the visible doll, moves
 * DollDressUp::dollDressCharaNum and then has the process on the host bring its grids up to date.
 * The note follows the same index at each update. The dolls must already stand under the scene's
 * root when buildDollStage runs, since the tabs look them up there.
 */
#include "app/dressup/doll/character_change.h"

#include "app/dressup/doll/back_scene.h"
#include "app/dressup/doll/closet.h"
#include "app/dressup/doll/doll.h"
#include "app/dressup/doll/doll_dress_up.h"
#include "app/dressup/doll/dress_up_process.h"
#include "app/dressup/doll/stage.h"
#include "app/dressup/items/item_sheet.h"

namespace app {
namespace {

constexpr Color kShutTab = Color::grey(155 / 255.f);

/// Shows its child while there is nobody on the podium, though not for the moment that a change of body takes.
class EmptyStageNote : public Component {
    // Counted in updates without a break: the note comes up at the 31st, and a single update with
    // a body sets the count back to 0.
    static constexpr int kPatienceSteps = 30;

    void update() override {
        emptySteps_ = Doll::at(object(), DollDressUp::dollDressCharaNum).hasBody() ? 0 : emptySteps_ + 1;
        object().child(0).setActive(emptySteps_ > kPatienceSteps);
    }

    int emptySteps_ = 0;
};

void addNote(Object& panel, std::string note) {
    Object& holder = kit::group(panel, "Note");
    Object& bubble = kit::card(holder, "Bubble", at::centre({400, 230}, {-8, 50}));
    kit::icon(bubble, "Icon", at::topCentre(20, Vec2(64)), "checkroom");
    kit::label(bubble, "Text", at::fill(16, 88, 16, 16), std::move(note), kit::kBody.sized(26).bold());
    // The component sits on the holder and not on the bubble that it switches off, so its updates
    // go on while the note is hidden.
    holder.add<EmptyStageNote>();
}

void addTabs(Object& host, Object& panel) {
    // Both buttons exist before the loop starts, because each tab keeps a reference to the other.
    Button* const buttons[] = {&stage::addDollTab(panel, 0), &stage::addDollTab(panel, 1)};
    // It is the second doll that the save puts on the profile.
    Object& mark = kit::group(panel, "ProfileMark", at::bottomLeft(Vec2(kit::kGap), {190, 44}));
    kit::chip(mark, "Chip", at::fill(), "プロフィール");
    mark.setActive(false);

    for (const int index : {0, 1}) {
        auto& tab = buttons[index]->object().add<CharacterChange>();
        tab.myChara = Doll::at(host, index).object();
        tab.subChara = Doll::at(host, 1 - index).object();
        tab.anotherTab = buttons[1 - index]->object();
        tab.changeCharacterNumger = index;
        tab.chanvas = host;
        tab.favoriteIcon = mark;
        buttons[index]->onClick.add({&tab, &CharacterChange::CharaChange});
    }
}

}  // namespace

void CharacterChange::start() {
    const DressUpSceneType mode = Pirel::menuKindRequest;
    if (mode != DressUpSceneType::DressUp && mode != DressUpSceneType::Closet) return;
    // If the reply has a single doll, the first tab shuts the second, and the second tab's own
    // start changes nothing unless its flag is set.
    const bool first = myChara->name == "CharacterObj0" || changeCharacterNumger == 0;
    if (flag) CharaChange();
    if (flag || (first && DollDressUp::items.charas.size() == 1)) shutOtherTab();
}

void CharacterChange::shutOtherTab() {
    anotherTab->get<Button>().interactable = false;
    anotherTab->get<Image>().color = kShutTab;
}

void CharacterChange::CharaChange() {
    myChara->setActive(true);
    subChara->setActive(false);
    // The index moves before the process is called below, since the grids work out their marks
    // from the current doll.
    DollDressUp::dollDressCharaNum = changeCharacterNumger;
    lightTab(*anotherTab, false);
    lightTab(object(), true);
    if (Pirel::menuKindRequest == DressUpSceneType::DressUp) {
        chanvas->get<DressUpProcess>().CharaChange();
        favoriteIcon->setActive(changeCharacterNumger != 0);
    } else if (Pirel::menuKindRequest == DressUpSceneType::Closet) {
        chanvas->get<ClosetProcess>().CharaChange();
    }
}

Object& buildDollStage(Object& host, std::string title, std::string note) {
    auto& back = host.add<BackScene>();
    back.screenshot = host.root().child("ScreenShot");

    Object& panel = stage::build(host, std::move(title), {&back, &BackScene::PushButton}, kItemSheetHeight);
    panel.add<DollDressUp_TouchPanel>().charaobj = {Doll::at(host, 0).object(), Doll::at(host, 1).object()};
    addNote(panel, std::move(note));
    addTabs(host, panel);
    return panel;
}

}  // namespace app
