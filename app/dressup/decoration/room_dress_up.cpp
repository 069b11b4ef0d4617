#include "app/dressup/decoration/room_dress_up.h"

#include "app/backend/api/api.h"
#include "app/frame/dialog/pop_up_manager.h"
#include "app/frame/header/header_system.h"
#include "app/frame/scene/way_out.h"
#include "app/frame/state/save_load_manager.h"
#include "app/room/scene/pirel.h"
#include "app/room/scene/room_set.h"
#include "common/room_plan.h"

namespace app {
namespace {

namespace plan = common::room;

constexpr std::string_view kHolders[] = {"Room", "Room Item/WallLeft", "Room Item/WallRight", "Room Item/OnTabel",
                                         "Room Item/RightCorner"};

constexpr TabLook kTabs[] = {{"かべがみ", "RoomDressUp/room"},
                             {"ポスター", "RoomDressUp/poster"},
                             {"タペストリー", "RoomDressUp/tapestry"},
                             {"テーブル", "RoomDressUp/ontable"},
                             {"コーナー", "RoomDressUp/rightcorner"}};

struct Shot {
    const char* name;
    void (RoomDressUp::*show)();
    Vec3 subject;
    /// From the subject.
    Vec3 eye;
};

constexpr Vec3 hangingOn(int wall) {
    const plan::Spot from = plan::kWalls[wall], to = plan::kWalls[wall + 1];
    return {(from.x + to.x) / 2, plan::kHangingHeight, (from.z + to.z) / 2};
}

constexpr float kFieldOfView = 40;
constexpr Shot kShots[] = {
    {"RoomCamera", &RoomDressUp::ActiveRoom, {0, 4.5f, 3}, {0, 5, -24}},
    {"WallLeftCamera", &RoomDressUp::ActiveWallLeft, hangingOn(1), {7, 0.5f, -10}},
    {"WallRightCamera", &RoomDressUp::ActiveWallRight, hangingOn(3), {-7, 0.5f, -10}},
    {"TableCamera",
     &RoomDressUp::ActiveTable,
     {plan::kTable.x, plan::kTableHeight + 0.6f, plan::kTable.z},
     {0, 2.6f, -6}},
    {"RightCornerCamera",
     &RoomDressUp::ActiveRightCorner,
     {plan::kRightCorner.x, 3.2f, plan::kRightCorner.z},
     {-2, 2.5f, -11}},
};

Camera& addCamera(Object& root, const Shot& shot) {
    Object& eye = root.addChild(shot.name);
    eye.setPosition(shot.subject + shot.eye);
    eye.lookAt(shot.subject);
    auto& camera = eye.add<Camera>();
    camera.fieldOfView = kFieldOfView;
    camera.farClip = 80;
    camera.background = kit::kPage;
    camera.viewport = {{0, kItemSheetHeight}, {kScreenWidth, kScreenHeight - kit::kHeaderHeight}};
    return camera;
}

/// The poster takes the room's light, however its model was made.
void lightPoster(const Object& anchor) {
    if (anchor.childCount() == 0) return;
    for (const Object* piece : anchor.child(0).children()) {
        if (auto* renderer = piece->tryGet<MeshRenderer>()) renderer->material().lit = true;
    }
}

}  // namespace

Object& RoomDressUp::holderOf(Object& inScene, CAMERA_KIND kind) {
    return inScene.root().child(kHolders[static_cast<int>(kind)]);
}

void RoomDressUp::ActiveCamera(CAMERA_KIND kind) {
    for (int index = 0; index < std::ssize(cameraList); ++index) cameraList[index]->setEnabled(RoomSlot{index} == kind);
}

void RoomDressUp::BackScene() {
    PopUpManager::Instance().PopUpChoice("編集を保存しますか？", "確認", {}, {this, &RoomDressUp::EndDollesUpScene},
                                         {this, &RoomDressUp::Back});
}

void RoomDressUp::EndDollesUpScene() {
    // Without the lists nothing can have been changed, and every slot would be saved as empty.
    if (!object().tryGetInChildren<RoomDressUpProcess>()->createEndFlag) return Back();
    SetProcess();
    api::post("roomobjchange", roomObjChange, {this, &RoomDressUp::Back});
}

void RoomDressUp::SetProcess() {
    for (int index = 0; index < kRoomSlots; ++index) {
        roomObjChange.*fieldsOf(RoomSlot{index}).id = RoomIdSerch(RoomSlot{index});
    }
}

int RoomDressUp::RoomIdSerch(CAMERA_KIND kind) {
    const common::SlotFields& slot = fieldsOf(kind);
    return owned::idOf(RoomDressUpProcess::roomObjChange.*slot.owned, RoomDataLoad::getRoomData.at(0).*slot.placed);
}

void RoomDressUpProcess::start() {
    PopUpManager::Instance().PopUpTutorialOnce("H313", SaveLoadManager::Instance().Tutorial_h313);
    iconSetEndFlag = true;
}

void RoomDressUpProcess::Init() {
    api::post("roomobjinfo", {this, &RoomDressUpProcess::getJson});
    loadDoneCount = 0;
}

void RoomDressUpProcess::getJson(const std::string& text) {
    const auto reply = json::tryRead<RoomObjChange>(text);
    if (!reply || reply->object_rooms.empty()) return cannotBuildScreen();
    roomObjChange = *reply;
    iconSetEndFlag = createEndFlag = false;
}

void RoomDressUpProcess::update() {
    if (iconSetEndFlag) return;
    if (!createEndFlag) createTabs();
    stepPictures();
}

void RoomDressUpProcess::createTabs() {
    if (DEBUGU) Pirel::menuKindRequest = DressUpSceneType::Renovation;
    for (int index = 0; index < kRoomSlots; ++index) addTab();
    createIcons();
    for (int index = 0; index < kRoomSlots; ++index) tab(index).CharaChangeIconReset(index);
    createEndFlag = true;
}

void RoomDataLoad::start() { api::post("room", {this, &RoomDataLoad::getJson}); }

void RoomDataLoad::getJson(const std::string& text) {
    if (!readRecord(text)) return cannotBuildScreen();
    getRoomData = characters.charas;
    startRoutine(build());
}

Routine RoomDataLoad::build() {
    const charas first = characters.charas.front();
    co_await fetch(first.room);
    Room = RoomDressUp::holderOf(object(), RoomSlot::ROOM);
    roomSet::layWallpaper(*Room, take<Sprite>(""));

    for (int index = 1; index < kRoomSlots; ++index) {
        const RoomSlot slot{index};
        co_await fetch(first.*fieldsOf(slot).placed);
        roomSet::decorate(RoomDressUp::holderOf(object(), slot), take<Model>(""));
    }
    lightPoster(RoomDressUp::holderOf(object(), RoomSlot::WALL_LEFT));
    roomDollesUpProcess->Init();
    roomDressUp->FadeIn();
}

void RoomDressUp_MainInit::start() { header = Object::find("HeaderSystem")->get<HeaderSystem_Init>(); }

void RoomDressUp_MainInit::update() {
    if (flag || !header->initflag) return;
    flag = true;
    switchRoutine(_maincol, enableLoader());
}

Routine RoomDressUp_MainInit::enableLoader() {
    object().get<RoomDataLoad>().setEnabled(true);
    co_return;
}

void buildRoomDressUp(Object& root) {
    auto& screen = root.add<RoomDressUp>();
    roomSet::build(root);

    Object& canvas = kit::canvas(root, "Canvas");
    Object& strip = buildTabbedSheet(canvas, kTabs);
    strip.parent()->add<RoomDressUp_Menu>()._form = kit::group(canvas, "Reach", at::bottom(0, kScreenHeight));
    kit::header(canvas, "RENOVATION", {&screen, &RoomDressUp::BackScene}, false);
    for (int index = 0; index < kRoomSlots; ++index) {
        screen.cameraList.push_back(addCamera(root, kShots[index]));
        strip.child(index).get<Button>().onClick.add({&screen, kShots[index].show});
    }
    auto& tabs = canvas.add<RoomDressUpProcess>();
    tabs.DressUpTouchIconParent = strip;

    Object& loader = root.addChild("RoomDataLoad");
    loader.add<RoomDressUp_MainInit>();
    auto& data = loader.add<RoomDataLoad>();
    data.roomDressUp = screen;
    data.roomDollesUpProcess = tabs;
    data.setEnabled(false);
}

}  // namespace app
