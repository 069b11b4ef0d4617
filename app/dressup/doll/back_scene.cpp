/*
 * Turns the dolls' outfits into the record that the server keeps, and then leaves for the room.
 * The dialog leads either straight to Back or into a chain of two requests, where the reply to
 * "roomentry" sends "profileset". Both replies read profileDoll_, which is set while the record is
 * built, so ValuerRoomEntry has to run before the first request.
 */
#include "app/dressup/doll/back_scene.h"

#include "app/backend/api/api.h"
#include "app/dressup/doll/doll.h"
#include "app/dressup/doll/doll_dress_up.h"
#include "app/dressup/doll/dress_up_process.h"
#include "app/dressup/doll/thumbnail.h"
#include "app/frame/dialog/pop_up_manager.h"

namespace app {

void BackScene::PushButton() {
    PopUpManager::Instance().PopUpChoice("編集を保存しますか？", "INFO", {}, {this, &BackScene::EndDollesUpScene},
                                         {this, &BackScene::Back});
}

void BackScene::Back() { DollDressUp::of(object()).BackSceneButton(); }

void BackScene::EndDollesUpScene() {
    ValuerRoomEntry();
    api::post("roomentry", roomEntry, {this, &BackScene::onOutfitsStored});
}

void BackScene::ValuerRoomEntry() {
    // Starting from an empty record keeps a second save from adding the rooms of the first again.
    roomEntry = {};
    profileDoll_.reset();
    for (const Charas& doll : DollDressUp::items.charas) {
        RoomJson& entry = roomEntry.rooms.emplace_back();
        entry.roomNo = std::ssize(roomEntry.rooms);
        entry.roomOpen = entry.roomNo == 2 && DressUpProcess::deleteFlag;
        for (const common::PartFields& part : common::kParts) {
            const OwnedList& list = DollDressUp::items.*part.owned;
            max = std::ssize(list);
            entry.room.*part.id = owned::idOf(list | std::views::reverse, doll.*part.worn);
        }
        // A later doll replaces an earlier one: if both have a body this ends as 2 - 1 = 1, and if
        // only the first has one it stays 0.
        if (entry.room.bodytype != common::kNoItem) profileDoll_ = entry.roomNo - 1;
    }
}

void BackScene::onOutfitsStored() {
    Back();
    if (profileDoll_) {
        StatusKeeper::MascotId = std::to_string(roomEntry.rooms[*profileDoll_].room.bodytype);
        profileSetJson.mascotId = StatusKeeper::MascotId;
    }
    api::post("profileset", profileSetJson, {this, &BackScene::onProfileStored});
}

void BackScene::onProfileStored() {
    if (screenshot && profileDoll_) {
        auto& photo = screenshot->get<InitScreenShot>();
        // The doll is set before the component is enabled, so that it is there when that begins to
        // run.
        photo._chara = Doll::at(object(), *profileDoll_).object();
        photo.setEnabled(true);
    }
    Back();
}

}  // namespace app
