/*
 * Brings the dress-up screen up in small steps, one at each update, so that loading is spread over
 * time. stepDolls makes the grids and dresses the dolls; createEndFlag then hands over to
 * stepPictures, and iconSetEndFlag ends the work and lets the scene appear. loadDoneCount is the
 * shared position: -1 means that the grids are still to be made, and later values give both the
 * doll and the tab.
 */
#include "app/dressup/doll/dress_up_process.h"

#include "app/dressup/doll/character_change.h"
#include "app/dressup/doll/closet.h"
#include "app/dressup/doll/doll_dress_up.h"
#include "app/dressup/doll/stage.h"
#include "app/dressup/items/item_sheet.h"
#include "app/frame/header/header_system.h"
#include "engine/assets/resources.h"

namespace app {
namespace {

// The order is that of PartKind and of TouchIconName, because a tab's position is converted
// straight into its kind.
constexpr TabLook kTabs[] = {{"マスコット"}, {"あたま"}, {"かお"}, {"からだ"}, {"せなか"}, {"もちもの"}};

}  // namespace

void DressUpProcess::start() {
    loadDoneCount = -1;
    for (const std::string_view name : TouchIconName) {
        Object& added = addTab();
        added.name = name;
        added.child("FontImage").get<Image>().sprite = resource<Sprite>(fmt::format("DollDressUp/{}", name));
    }
    tab(0).SetActiveView(true);
    if (Pirel::menuKindRequest != DressUpSceneType::Form) return;
    if (const Ref<Object> camera = Object::find("FormSubCamera")) camera->setActive(false);
}

void DressUpProcess::update() {
    // The first test also makes sure that FadeIn below is called just once.
    if (iconSetEndFlag || !headaerSystem->get<HeaderSystem_Init>().initflag) return;
    if (!createEndFlag) stepDolls();
    if (createEndFlag) stepPictures();
    if (iconSetEndFlag) DollDressUp::of(object()).FadeIn();
}

void DressUpProcess::stepDolls() {
    if (loadDoneCount == -1) {
        createIcons();
        loadDoneCount = 0;
        return;
    }
    TouchIconProcess& loading = tab(loadDoneCount % kPartKinds);
    // The same stage is tried again at each update until its tab reports ok; the count does not
    // move before that.
    if (!loading.ok) return loading.InitCharacterLoad();
    loading.Crea();

    const int dolls = std::ssize(DollDressUp::items.charas);
    if (++loadDoneCount < dolls * kPartKinds) {
        // With two dolls, the count going from 5 to 6 gives 6 / 6 = 1, the second doll, and the
        // next update takes tab 6 % 6 = 0. With one doll, 6 < 6 fails and the dressing is over.
        DollDressUp::dollDressCharaNum = loadDoneCount / kPartKinds;
        return;
    }
    createEndFlag = true;
    loadDoneCount = 0;
    // The last stage left the second doll as the current one, so the first is chosen again.
    if (dolls > 1) tab1->get<CharacterChange>().CharaChange();
}

void DressUpProcess::CleanUpButton() {
    for (int index = 0; index < kPartKinds; ++index) tab(index).CleanUpCharacter();
    deleteFlag = false;
}

void DressUpProcess::CharaChange() {
    for (int index = 0; index < std::ssize(touchIconList); ++index) tab(index).CharaChangeIconReset(index);
}

void buildDressUpCanvas(Object& host) {
    auto& screen = host.add<DressUpProcess>();
    Object& panel = buildDollStage(host, "DRESS UP", "「マスコット」から\nすきな子をえらんでね");
    screen.tab1 = panel.child("Tab1");
    screen.headaerSystem = host.child("Canvas/HeaderSystem");
    screen.DressUpTouchIconParent = buildTabbedSheet(host.child("Canvas"), kTabs);

    Button& favorite = stage::addTool(panel, "Favorite", 0, "star", "お気に入り");
    favorite.onClick.add({&favorite.object().add<FavoriteEnrollment>(), &FavoriteEnrollment::PushButton});
    stage::addTool(panel, "CleanUp", 1, "layers_clear", "ぜんぶ外す")
        .onClick.add({&screen, &DressUpProcess::CleanUpButton});
}

}  // namespace app
