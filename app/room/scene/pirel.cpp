/*
 * Assembles the scene "Pirel" and handles the ways out of it. `registerRoom` makes the scenes,
 * templates and prop components known; `buildPirel` then sets up the room, and its
 * `ObjectController` calls `LoadingComplate` once the decoration is placed. Two static fields
 * outlive the scene: `menuKindRequest`, which says how the next one is to open, and `_bgmflag`.
 * The exits differ in the music: `edit` lets it play on, `leaveInSilence` stops it.
 */
#include "app/room/scene/pirel.h"

#include "app/frame/dialog/pop_up_manager.h"
#include "app/frame/events/velmor_event.h"
#include "app/frame/kit/kit.h"
#include "app/frame/sound/sound_manager.h"
#include "app/frame/state/save_load_manager.h"
#include "app/room/ar_camera/ar_camera.h"
#include "app/room/ar_camera/ar_mascot.h"
#include "app/room/behaviour/chara_ai.h"
#include "app/room/behaviour/games.h"
#include "app/room/chara_camera/chara_camera.h"
#include "app/room/mascot/props.h"
#include "app/room/scene/object_controller.h"
#include "app/room/scene/room_camera.h"
#include "app/room/scene/room_menu.h"
#include "app/room/scene/room_set.h"
#include "app/room/share/photo_share.h"
#include "engine/assets/resources.h"

namespace app {
namespace {

void buildObjectController(Object& root) {
    auto& builder = root.addChild("ObjectController").add<ObjectController>();
    builder.pirel = root;
    builder.se_shot = resource<Clip>("Sounds/se_shot");
    builder.se_menuclose = resource<Clip>("Sounds/se_menuclose");
    builder.se_menuopen = resource<Clip>("Sounds/se_menuopen");
    builder.se_act_janken_win = resource<Clip>("Sounds/se_act_janken_win");
    builder.se_act_janken_lose = resource<Clip>("Sounds/se_act_janken_lose");
    builder.se_mascot_touch = resource<Clip>("Sounds/se_mascot_touch");
    builder.se_act_hitouch = resource<Clip>("Sounds/se_act_hitouch");
}

void buildPirel(Object& root) {
    // The component comes first because the menu and the header below are given a reference to it.
    auto& pirel = root.add<Pirel>();
    pirel.bgm_room = resource<Clip>("Sounds/bgm_room");

    roomSet::build(root);
    pirel.mainCamera = buildRoomCamera(root).object();
    buildObjectController(root);
    buildGames(root);
    buildRoomMenu(pirel);
    kit::header(kit::canvas(root, "Header"), "ROOM", {&pirel, &Pirel::ButonHomeBack}, false);
    buildRoomShare(root);
}

}  // namespace

void Pirel::start() {
    flag = true;
    PopUpManager::Instance().PopUpTutorialOnce("H3", SaveLoadManager::Instance().Tutorial_h3);
}

void Pirel::LoadingComplate() {
    DispatchEvent(VelmorEvent::SCENE_READY);
    auto& sound = SoundManager::Instance();
    // On the way back from dressing up the tune plays on without starting anew, provided no other
    // has taken its place; otherwise `nowBgm` differs and the room's music is started again.
    if (_bgmflag && sound.nowBgm == SoundManager::ROOM) return;
    _bgmflag = true;
    sound.nowBgm = SoundManager::ROOM;
    sound.bgmPlay(bgm_room);
}

void Pirel::edit(DressUpSceneType kind) {
    // Stored before the event goes out, so that a scene opened by it finds the new value.
    menuKindRequest = kind;
    DispatchEvent(kind == DressUpSceneType::Renovation ? VelmorEvent::ROOM_DRESS_UP : VelmorEvent::DOLL_DRESS_UP);
}

void Pirel::ButtonItemShop() {
    PopUpManager::Instance().PopUpChoice("アイテムショップに移動しますか？", "確認", {},
                                         {this, &Pirel::ItemShopTransition}, {});
}

void Pirel::ButtonARCamera() {
    PopUpManager::Instance().PopUpChoice("マスコットカメラを起動しますか？", "確認", {},
                                         {this, &Pirel::MascotCameraTransition}, {});
}

void Pirel::ItemShopTransition() { leaveInSilence(VelmorEvent::ITEM_SHOP); }

void Pirel::MascotCameraTransition() { leaveInSilence(VelmorEvent::ARCAMERA_USAGI); }

void Pirel::ButonHomeBack() { leaveInSilence(VelmorEvent::TOP_MENU); }

void Pirel::leaveInSilence(std::string_view event) {
    // `nowBgm` is not reset here, so a flag left set could make the next `LoadingComplate` take
    // the stopped music for running.
    _bgmflag = false;
    SoundManager::Instance().bgmStop();
    DispatchEvent(event);
}

void Pirel::ButtonFootMark() { templates::get("PopUp/FootPopUp").instantiate(); }

void registerRoom() {
    definePropComponents();
    // `ObjectController::getJson` passes this name to `addRoot`, so it must be defined before the
    // room's record arrives.
    templates::define(std::string(rig::kRoomTemplate), buildRoomMascot);
    scenes::define("Pirel", buildPirel);
    scenes::define("CharaCamera", buildCharaCamera);
    templates::define(std::string(kArMascotTemplate), buildArMascot);
    scenes::define("ARCamera", buildARCamera);
}

}  // namespace app
