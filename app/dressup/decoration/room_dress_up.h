#pragma once

#include "app/dressup/items/item_sheet.h"
#include "app/dressup/items/touch_icon_process.h"
#include "app/frame/events/velmor_behaviour.h"
#include "app/room/mascot/mascot_builder.h"

namespace app {

class HeaderSystem_Init;

/// The root of the decoration screen, which has a camera and a tab for each slot of the room.
class RoomDressUp : public VelmorBehaviour {
public:
    using CAMERA_KIND = RoomSlot;

    std::vector<Ref<Camera>> cameraList;
    SendRoomObjChange roomObjChange;

    /// What holds a slot's decoration, in the scene that `inScene` belongs to. The wallpaper's is the room itself.
    static Object& holderOf(Object& inScene, CAMERA_KIND kind);

    void ActiveCamera(CAMERA_KIND kind);
    void ActiveRoom() { ActiveCamera(CAMERA_KIND::ROOM); }
    void ActiveWallLeft() { ActiveCamera(CAMERA_KIND::WALL_LEFT); }
    void ActiveWallRight() { ActiveCamera(CAMERA_KIND::WALL_RIGHT); }
    void ActiveTable() { ActiveCamera(CAMERA_KIND::TABLE); }
    void ActiveRightCorner() { ActiveCamera(CAMERA_KIND::RIGHT_CORNER); }

    /// Asks whether to save.
    void BackScene();
    /// Saves, and then leaves.
    void EndDollesUpScene();
    void Back() { DispatchEvent(VelmorEvent::ROOM); }
    void FadeIn() { DispatchEvent(VelmorEvent::SCENE_READY); }

    /// The id of what the slot holds now.
    static int RoomIdSerch(CAMERA_KIND kind);

private:
    void start() override { ActiveRoom(); }
    void SetProcess();
};

/// The tabs. They are idle until `Init` has been answered, then make their grids and load the icons' pictures.
class RoomDressUpProcess : public ItemTabs {
public:
    /// The last reply of "roomobjinfo".
    static inline RoomObjChange roomObjChange;

    /// Sets the grids' mode itself, so that the scene can be opened from anywhere.
    bool DEBUGU = false;

    void Init();

private:
    void start() override;
    void update() override;
    void getJson(const std::string& text);
    void createTabs();
    void beginPictures(int index) override { tab(index).SpriteRoomSet(RoomSlot{index}); }
};

/// Decorates the room as the server has it, and then lets the tabs begin and the scene appear.
class RoomDataLoad : public MascotBuilder {
public:
    using Characters = common::Characters;
    using charas = common::charas;

    /// The last reply of "room". The grids edit the first entry's decoration, and the save reads it.
    static inline std::vector<charas> getRoomData;

    Ref<Object> Room;
    Ref<RoomDressUp> roomDressUp;
    Ref<RoomDressUpProcess> roomDollesUpProcess;
    std::string _nowtouchtagname;

private:
    void start() override;
    void getJson(const std::string& text);
    Routine build();
};

/// Enables the `RoomDataLoad` beside it once the header has its picture.
class RoomDressUp_MainInit : public Component {
public:
    Routine _maincol;
    Ref<HeaderSystem_Init> header;
    bool flag = false;

private:
    void start() override;
    void update() override;
    Routine enableLoader();
};

class RoomDressUp_Menu : public SheetPlacement {
    void start() override { after(0, {this, &RoomDressUp_Menu::place}); }
};

void buildRoomDressUp(Object& root);

}  // namespace app
