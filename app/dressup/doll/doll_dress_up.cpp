/*
 * Opens the scene for the dolls and picks the one canvas that it is to show. The builder makes the
 * camera, the dolls and the photo booth at once, but only names the canvases; start asks the
 * server, and getJson makes the canvas when the answer is in. The reply stays in the static items,
 * which the canvas and its grids read and edit.
 */
#include "app/dressup/doll/doll_dress_up.h"

#include "app/backend/api/api.h"
#include "app/dressup/doll/closet.h"
#include "app/dressup/doll/doll.h"
#include "app/dressup/doll/dress_up_process.h"
#include "app/dressup/doll/stage.h"
#include "app/dressup/doll/thumbnail.h"
#include "app/dressup/form/form_canvas.h"
#include "app/dressup/items/item_sheet.h"
#include "app/frame/dialog/pop_up_manager.h"
#include "app/frame/scene/way_out.h"
#include "app/frame/state/save_load_manager.h"

namespace app {
namespace {

// Replies with more dolls are refused, as Doll::at would find no object for index 2.
constexpr int kDolls = 2;

}  // namespace

void DollDressUp::start() {
    // Must come before the reply, because getJson chooses the canvas by this value.
    if (DEBUG_FLAG) Pirel::menuKindRequest = DEBUG;
    debugCanvas->setActive(DEBUG_FLAG);
    dollDressCharaNum = 0;
    api::post("roominfo", {this, &DollDressUp::getJson});
}

void DollDressUp::getJson(const std::string& text) {
    // An unreadable reply becomes an empty record, so it fails the next test in the same way as a
    // reply without dolls.
    items = json::tryRead<ItemsPossessed>(text).value_or(ItemsPossessed{});
    if (items.charas.empty() || std::ssize(items.charas) > kDolls) return cannotBuildScreen();

    auto& dialogs = PopUpManager::Instance();
    auto& saved = SaveLoadManager::Instance();
    switch (Pirel::menuKindRequest) {
        case SceneType::DressUp:
            dialogs.PopUpTutorialOnce("H31", saved.Tutorial_h311);
            dressUpCanvas.instantiate(&object());
            break;
        case SceneType::Closet:
            dialogs.PopUpTutorialOnce("H312", saved.Tutorial_h312);
            closetCanvas.instantiate(&object());
            break;
        case SceneType::Form: formCanvas.instantiate(&object()); break;
        case SceneType::Renovation: cannotBuildScreen(); break;
    }
}

void DollDressUp::onDestroy() {
    // Both are static and would otherwise carry over into the next opening of the scene.
    dollDressCharaNum = 0;
    items = {};
}

void buildDollDressUp(Object& root) {
    auto& scene = root.add<DollDressUp>();
    scene.dressUpCanvas = {"DressUpCanvas", buildDressUpCanvas};
    scene.closetCanvas = {"ClosetCanvas", buildClosetCanvas};
    scene.formCanvas = {"FormCanvas", buildFormCanvas};
    scene.camera = stage::addCamera(root, "MainCamera", Vec3(0), kItemSheetHeight);
    // Both dolls are made even if the user has only one, since the tabs and the touch panel refer
    // to both. The names are those that Doll::at looks up.
    for (int index = 0; index < kDolls; ++index) buildDoll(root, fmt::format("CharacterObj{}", index));
    buildPhotoBooth(root);

    scene.debugCanvas = kit::canvas(root, "DebugCanvas", kit::kOrderMenu);
    kit::chip(*scene.debugCanvas, "Mark", at::topRight({kit::kMargin, 38}, {130, 44}), "DEBUG", kit::kBadge);
}

}  // namespace app
