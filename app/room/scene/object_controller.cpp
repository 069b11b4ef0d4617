/*
 * Runs the room from the reply to "room". `getJson` places a root for every entry and starts two
 * routines side by side: `build`, which dresses the mascots and decorates, and `TouchMode`, which
 * looks for a tap in each frame. A tap goes from `tappedObject` through `route` to the mascot's
 * `CharaAI`, and `ObservaCharaCommunication` then counts who is talking.
 */
#include "app/room/scene/object_controller.h"

#include "app/backend/api/api.h"
#include "app/frame/scene/way_out.h"
#include "app/room/behaviour/chara_ai.h"
#include "app/room/behaviour/walker.h"
#include "app/room/mascot/props.h"
#include "app/room/scene/pirel.h"
#include "app/room/scene/room_set.h"
#include "engine/input/input.h"
#include "engine/ui/events.h"

namespace app {
namespace {

constexpr Vec3 kFirstPlace{-6.96f, 0, -10};
constexpr Vec3 kNextPlace{2, 0, 2};
constexpr float kNextTurn = 30;
constexpr size_t kWatchedMascots = 3;

struct DecorationStage {
    std::string charas::*field;
    std::string_view anchor;
    std::string_view logLabel;
};

constexpr DecorationStage kDecorationStages[] = {
    {&charas::poster, "WallLeft", "WallLeft"},
    {&charas::tapestry, "WallRight", "WallRight"},
    {&charas::ontable, "OnTabel", "onTable"},
    {&charas::rightcorner, "RightCorner", "onTable"},
};

}  // namespace

void ObjectController::LoadCharaData() { api::post("room", {this, &ObjectController::getJson}); }

void ObjectController::getJson(const std::string& text) {
    if (!readRecord(text)) return cannotBuildScreen();
    Room_CampeData::Set(characters.signboards);
    for (size_t i = 0; i < characters.charas.size(); ++i) {
        Object& root = addRoot(rig::kRoomTemplate);
        // The third mascot (i = 2) stands at (-2.96, 0, -6) with a turn of 60.
        root.setPosition(kFirstPlace + kNextPlace * static_cast<float>(i));
        root.setEuler({0, kNextTurn * i, 0});
    }
    // Replaces the numbered tag that `addRoot` gave. `readRecord` demands two entries, so this is
    // never the user's first mascot.
    ListChara.back()->tag = "friend";
    startRoutine(build());
    StartCoroutineObjCon();
}

Routine ObjectController::build() {
    co_await dress();
    LoadAnimation(rig::kRoomController);
    // The behaviour is enabled last, when the parts and their controllers are in place.
    for (const Ref<Object>& mascot : ListChara) mascot->get<CharaAI>().setEnabled(true);

    const charas first = characters.charas.front();
    for (const DecorationStage& stage : kDecorationStages) {
        co_await fetch(first.*stage.field);
        roomSet::decorate(pirel->child("Room Item").child(stage.anchor), take<Model>(stage.logLabel));
    }
    // The scene is reported ready here, without waiting for the wallpaper, which is fetched
    // afterwards.
    pirel->get<Pirel>().LoadingComplate();

    co_await fetch(first.room);
    Room = pirel->child("Room");
    roomSet::layWallpaper(*Room, take<Sprite>("RoomColor"));
}

void ObjectController::objDestroy() { ListChara.at(0)->get<odrovinkaController>().objDestroy(); }

Ref<Object> ObjectController::tappedObject() const {
    const Vec2 point = input::pointerPosition();
    if (!input::pointerDown() || events::hitTest(point) != &pirel->child("Panel")) return nullptr;
    const auto hit = physics::raycast(Camera::main()->screenRay(point));
    return hit ? hit->object : nullptr;
}

void ObjectController::StopCoroutineObjCon() {
    stopRoutine(objContnCol);
    objContnCol = {};
}

Routine ObjectController::TouchMode() {
    for (;;) {
        // Without this wait in each round the loop would never give way, and the frame could not
        // end.
        co_await nextFrame();
        // `route` takes whatever has a tag for a mascot, so other objects that the ray can meet
        // need an empty tag.
        if (const Ref<Object> tapped = tappedObject(); tapped && !tapped->tag.empty()) route(*tapped);
    }
}

void ObjectController::route(Object& tapped) {
    logs::debug("{}", tapped.tag);
    if (tapped.get<NavObstacle>().enabled()) return logs::debug("{} is standing still", tapped.tag);
    if (!std::ranges::all_of(ListChara, [](const Ref<Object>& mascot) { return mascot->get<NavAgent>().enabled(); }))
        return;
    tapped.get<CharaAI>().TouchComm();
    StartColObservaCharaCommunication();
}

Routine ObjectController::ObservaCharaCommunication() {
    std::vector<CharaAI*> talking;
    for (size_t i = 0; i < std::min(ListChara.size(), kWatchedMascots); ++i) {
        if (auto& mascot = ListChara[i]->get<CharaAI>(); mascot.CheckCharaStutas()) talking.push_back(&mascot);
    }
    // A single talker has no partner left and is stopped. Two are given the point halfway between
    // them: for x = 2 and x = 4 that is x = 3. With none or three nothing changes.
    if (talking.size() == 1) talking[0]->StopComm();
    if (talking.size() == 2) {
        const Vec3 between = (talking[0]->object().position() + talking[1]->object().position()) / 2.f;
        for (CharaAI* mascot : talking) mascot->ReFoucusPoint(between.x, between.y, between.z);
    }
    logs::debug("commcount = {}", talking.size());
    co_await nextFrame();
}

void ObjectController::ResetCharaComm() {
    for (const Ref<Object>& root : ListChara) {
        if (auto& mascot = root->get<CharaAI>(); mascot.CheckCharaStutas()) mascot.StopComm();
    }
}

}  // namespace app
