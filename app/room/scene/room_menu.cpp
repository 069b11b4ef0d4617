/*
 * Builds the sliding menu and runs it as a small state machine. `switchflag` and the routine in
 * `_maincol` together decide whether a tap counts. The routine of `open` or `close` moves the
 * camera, holds or frees a mascot, takes the room out of use or puts it back, and at its end sets
 * the resting state; `slide` moves the panel alongside and marks it as moving. A second routine,
 * `changing_`, swaps the held mascot while the menu is open, and closing stops it.
 */
#include "app/room/scene/room_menu.h"

#include "app/frame/kit/kit.h"
#include "app/frame/sound/sound_manager.h"
#include "app/room/behaviour/chara_ai.h"
#include "app/room/scene/object_controller.h"
#include "app/room/scene/pirel.h"
#include "app/room/scene/room_set.h"
#include "common/items.h"
#include "common/roster.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"

namespace app {
namespace {

constexpr float kSlideShare = 0.556f;
constexpr float kSlideSeconds = 0.8f;
// Has to outlast `kSlideSeconds`. On a forced close `slide` starts 0.8 seconds in and must still
// read `TRUE` to go down, while `close` writes `FALSE` after this time.
constexpr float kSettleSeconds = 1;
/// From the mascot's feet.
constexpr Vec3 kCloseUp{0, 1.5f, -10};

// Holds the mascot row and two rows of tiles: 128 + 2 * 196 = 520. A ninth entry would start a
// third row and need 716.
constexpr float kPanelHeight = 540;
constexpr float kMascotRowHeight = 128;
constexpr Vec2 kTileCell{172, 196};
constexpr int kTilesInRow = 4;

struct Entry {
    const char* name;
    const char* caption;
    const char* symbol;
    uint32_t color;
    void (Pirel::*action)();
    /// What it opens is shown over the room, so the menu makes way.
    bool closesMenu = false;
};

constexpr Entry kEntries[] = {
    {"DressUp", "きせかえ", "checkroom", 0xff8fb0, &Pirel::ButtonDressUp},
    {"Closet", "クローゼット", "door_sliding", 0xb48cf0, &Pirel::ButtonCloset},
    {"Form", "フォルム", "accessibility_new", 0xffa25c, &Pirel::ButtonForm},
    {"Renovation", "もようがえ", "chair", 0x62cfa8, &Pirel::ButtonRenovation},
    {"ItemShop", "ショップ", "storefront", 0xffbf45, &Pirel::ButtonItemShop},
    {"ARCamera", "カメラ", "photo_camera", 0xf58ad0, &Pirel::ButtonARCamera},
    {"FootMark", "あしあと", "pets", 0x7d93f5, &Pirel::ButtonFootMark, true},
};

/// The top of the panel: the name of the mascot that is held, and a button for each of the user's.
class MascotRow : public Component {
public:
    MascotRow(Room_MenuController& menu, ObjectController& room) : menu_(menu), room_(room) {}

private:
    void update() override {
        // The last is the friend's.
        for (int index = 0; index + 1 < std::ssize(room_->ListChara); ++index) {
            // `charas` runs parallel to `ListChara`: the same index has to mean the same mascot in
            // both.
            const common::charas& entry = room_->characters.charas[index];
            const common::Item* body = common::itemByAssetName(entry.bodytype);
            const std::string tag = rig::tagOf(index);
            // Checked on every update, so a mascot that joins the list after the row was built
            // still gets its button.
            if (!object().findChild(tag)) addButton(index, mascotIcon(entry));
            const bool held = menu_->_nowMascot == tag;
            object().child(tag).child("Held").setActive(held);
            if (held) object().child("Name").get<Text>().text = body ? body->name : "";
        }
    }

    void addButton(int index, const std::string& icon) {
        const std::string tag = rig::tagOf(index);
        // Counts steps from the right edge. With three in `ListChara`, the friend's included,
        // index 0 is one step in and index 1 sits at the margin, so the order reads from left to
        // right. The length is read once, when the button is added.
        const float fromRight = kit::kMargin + (std::ssize(room_->ListChara) - 2 - index) * (kit::kTouch + kit::kGap);
        Object& button = kit::group(object(), tag, at::midRight(fromRight, Vec2(kit::kTouch)));
        kit::panel(button, "Held", at::fill(-6), kit::kAccent, kit::kPill);
        kit::picture(button, "Icon", at::fill(), icon).cornerRadius = kit::kTouch / 2;
        kit::addButton(button, {this, [this, tag] { menu_->LockOnChara(tag); }});
    }

    Ref<Room_MenuController> menu_;
    Ref<ObjectController> room_;
};

void addTile(Room_MenuController& menu, Pirel& pirel, int index) {
    const Entry& entry = kEntries[index];
    const int row = index / kTilesInRow;
    const int inRow = std::min<int>(kTilesInRow, std::size(kEntries) - row * kTilesInRow);
    // Centres each row on its own number of tiles. Of seven entries the first row has four, with x
    // from -258 to 258, and the second has three, from -172 to 172.
    const float x = (index % kTilesInRow - (inRow - 1) / 2.f) * kTileCell.x;
    Object& cell = kit::group(menu.object(), entry.name,
                              at::topCentre(kMascotRowHeight + row * kTileCell.y, kTileCell).movedBy({x, 0}));

    const Color color = Color::hex(entry.color);
    Object& tile = kit::card(cell, "Tile", at::topCentre(22, Vec2(120)), {mix(color, kit::kWhite, 0.3f), color}, 34);
    kit::icon(tile, "Icon", at::centre(Vec2(72)), entry.symbol, kit::kWhite);
    kit::label(cell, "Text", at::bottom(6, 40), entry.caption, kit::kBody.sized(25).bold());
    Button& button = kit::addButton(cell, {&pirel, entry.action});
    // Added after the tile's own action, which is already bound to the button.
    if (entry.closesMenu) button.onClick.add({&menu, &Room_MenuController::ForceCloseMenu});
}

void addMenuButton(Room_MenuController& menu) {
    const Callback<> toggle{&menu, &Room_MenuController::MenuButtonFuction};
    Object& button = kit::card(menu.object(), "MenuButton", at::topCentre(-kit::kTouch - kit::kGap, {260, kit::kTouch}),
                               kit::kWhite, kit::kPill);
    // Silent, because `MenuButtonFuction` plays the opening or closing sound itself. The caption
    // and the arrow inside this card are buttons of their own with the same callback, so a tap on
    // either does the same.
    kit::addButton(button, toggle, kit::Click::Silent);
    Text& caption = kit::label(button, "MenuButton (1)", at::fill(80, 0, 24, 0), "メニュー", kit::kHeading);
    kit::addButton(caption.object(), toggle, kit::Click::Silent).disabledTint = Color::white();
    Button& arrow = kit::iconButton(button, "ArrowMark", at::centre(Vec2(kit::kTouch), {-74, 0}), "keyboard_arrow_up",
                                    toggle, kit::kAccentDeep, kit::Click::Silent);
    arrow.disabledTint = Color::white();
    menu.arrowMark = arrow.object();
}

}  // namespace

ObjectController& Room_MenuController::room() const {
    return object().root().child("ObjectController").get<ObjectController>();
}

void Room_MenuController::MenuButtonFuction() {
    if (switchflag == WAIT || _maincol.running()) return;
    const bool opening = switchflag == FALSE;
    SoundManager::Instance().sePlay(opening ? room().se_menuopen : room().se_menuclose);
    // The routine is handed over before `slide`, which takes its direction from the resting flag
    // and then sets `WAIT`. This works because both routines write the flag only after waiting a
    // frame and `kSettleSeconds`, by when the panel has arrived.
    PhaseTransitioner(opening ? open() : close());
    slide();
    tween::rotateBy(*arrowMark, {opening ? 180 : -180, 0, 0});
}

void Room_MenuController::ForceCloseMenu() {
    if (switchflag != TRUE || _maincol.running()) return;
    PhaseTransitioner(close());
    // Until the slide begins the flag still says `TRUE`; meanwhile it is the running `_maincol`
    // that turns taps away.
    after(kSlideSeconds, {this, &Room_MenuController::slide});
}

void Room_MenuController::slide() {
    // Comes to the panel's own height: the reach is 540 / 0.556, about 971 high, and 0.556 of that
    // is 540.
    const float top = kSlideShare * _pirel->size().y;
    const bool up = switchflag == FALSE;
    tween::value(object(), up ? 0 : top, up ? top : 0, {this, &Room_MenuController::SetValue},
                 {.time = kSlideSeconds, .ease = Ease::OutQuart});
    switchflag = WAIT;
}

Routine Room_MenuController::open() {
    // Each opening starts with the first mascot, whichever was held when the menu last closed. A
    // mascot with that tag has to be in the scene, as the steps after the next frame use it.
    _nowMascot = rig::tagOf(0);
    drovinka = Object::findWithTag(_nowMascot);
    co_await nextFrame();
    moveCameraToMascot();
    drovinka->get<CharaAI>().MenuPhase();
    setRoomInUse(false);
    co_await seconds(kSettleSeconds);
    switchflag = TRUE;
}

Routine Room_MenuController::close() {
    // A swap still under way would otherwise go on to hold its mascot and switch the colliders off
    // again after the room is back in use.
    stopRoutine(changing_);
    // Only height and depth return to what `start` stored. The x is kept, so the camera draws back
    // from the mascot it was close to instead of jumping to another part of the room.
    tween::moveTo(*_maincamera, {_maincamera->position().x, caminitVector3.y, caminitVector3.z},
                  {.space = tween::Space::World});
    setRoomInUse(true);
    room().StartColObservaCharaCommunication();
    drovinka->get<CharaAI>().MenuPhaseEnd();
    co_await nextFrame();
    drovinka->get<CharaAI>().ResetSubcol();
    co_await seconds(kSettleSeconds);
    // A forced close has not turned it back.
    arrowMark->setLocalEuler(Vec3(0));
    switchflag = FALSE;
}

void Room_MenuController::LockOnChara(std::string tag) {
    // A swap needs the menu open and at rest, with no other swap running. The lookup of the tag
    // keeps `changeMascot` from being started for a mascot that is not in the scene.
    if (switchflag != TRUE || _maincol.running() || changing_.running() || tag == _nowMascot ||
        !Object::findWithTag(tag))
        return;
    switchRoutine(changing_, changeMascot(std::move(tag)));
}

Routine Room_MenuController::changeMascot(std::string tag) {
    drovinka->get<CharaAI>().MenuPhaseEnd();
    // From here on `close` frees the new mascot; the old one was let go just above.
    drovinka = Object::findWithTag(tag);
    co_await nextFrame();
    moveCameraToMascot();
    drovinka->get<CharaAI>().MenuPhaseEnd();
    co_await nextFrame();
    drovinka->get<CharaAI>().MenuPhase();
    setMascotsTouchable(false);
    // Set last, so the row marks the new mascot only once it is held. Until then further taps are
    // ignored because `changing_` is running.
    _nowMascot = tag;
}

void Room_MenuController::moveCameraToMascot() {
    // The offset has no x, so the camera ends straight in front of the mascot, 1.5 above its feet,
    // where `TiltByHeight` makes it level if the feet are at height 0.
    tween::moveTo(*_maincamera, drovinka->position() + kCloseUp, {.space = tween::Space::World});
}

void Room_MenuController::setMascotsTouchable(bool touchable) {
    for (const Ref<Object>& mascot : room().ListChara) mascot->get<CapsuleCollider>().setEnabled(touchable);
}

void Room_MenuController::setRoomInUse(bool inUse) {
    const Object& root = object().root();
    setMascotsTouchable(inUse);
    // Stops drags, pinches and the wheel, which would otherwise move the camera against the tween
    // to the close-up. These lookups go by name and must match the names that the room's builders
    // give.
    root.child("Panel").setActive(inUse);
    for (Object* item : root.child("Room Item/OnTabel").children()) item->setActive(inUse);
    if (auto* table = roomSet::table(root.child("Room"))) inUse ? table->DispTable() : table->HideTable();
}

Room_MenuController& buildRoomMenu(Pirel& pirel) {
    Object& root = pirel.object();
    Object& canvas = kit::canvas(root, "Menu Button");
    // With the pivot on its top edge, an anchored y of 0 puts the whole panel just below the
    // canvas: the closed position, from which `slide` counts.
    Object& panel = kit::group(canvas, "Menu", at::bottom(-kPanelHeight, kPanelHeight).pivoted({0.5f, 1}));
    auto& menu = panel.add<Room_MenuController>();
    menu._maincamera = root.child("Main Camera");
    // Divided by the share that `slide` multiplies by, so that a change to either constant keeps
    // the slide as long as the panel is high.
    menu._pirel = kit::group(canvas, "Reach", at::bottom(0, kPanelHeight / kSlideShare));

    kit::card(panel, "Sheet", at::fill(0, 0, 0, -kit::kDialogRadius), kit::kPage, kit::kDialogRadius);
    Object& row = kit::group(panel, "Mascots", at::top(0, kMascotRowHeight));
    kit::label(row, "Name", at::fill(44, 0, 260, 0), "", kit::kTitle.left());
    kit::divider(row, at::bottom(0, 2, kit::kMargin));
    row.add<MascotRow>(menu, root.child("ObjectController").get<ObjectController>());
    for (int index = 0; index < std::ssize(kEntries); ++index) addTile(menu, pirel, index);
    addMenuButton(menu);
    return menu;
}

void setMenuButtonsInteractable(const Object& root, bool interactable) {
    // The search takes in the card, itself a button, as well as the caption and the arrow below
    // it.
    for (Button* button : root.child("Menu Button/Menu/MenuButton").allInChildren<Button>())
        button->interactable = interactable;
}

}  // namespace app
