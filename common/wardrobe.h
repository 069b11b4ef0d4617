#pragma once

#include <string>
#include <vector>

#include "common/items.h"
#include "common/room_record.h"

// The records of dressing up and decorating. A text that names an item is its asset name or `kEmptySlot`; a number is
// its id or `kNoItem`.
namespace common {

struct Equipment {
    std::string id, name, assetname, cost, description, chara;
    RECORD(id, name, assetname, cost, description, chara)
};

/// What a user owns of one kind. Element 0 stands for having nothing on, or for the default wallpaper.
using OwnedList = std::vector<Equipment>;

// ---- Dolls

/// What one doll wears.
struct Charas {
    std::string bodytype, head, face, body, back, arm;
    RECORD(bodytype, head, face, body, back, arm)
};

/// The reply of "roominfo".
struct ItemsPossessed {
    OwnedList arms, bodys, backs, bodytypes, faces, heads, effects, paints, scaletypes;
    OwnedList object_ontables, object_posters, object_rooms, object_tapestry;
    std::vector<Charas> charas;
    int error = 0;
    RECORD(arms, bodys, backs, bodytypes, faces, heads, effects, paints, scaletypes, object_ontables, object_posters,
           object_rooms, object_tapestry, charas, error)
};

/// An outfit.
struct RoomData {
    int arm = kNoItem, back = kNoItem, body = kNoItem, bodytype = kNoItem, face = kNoItem, head = kNoItem;
    RECORD(arm, back, body, bodytype, face, head)

    bool operator==(const RoomData&) const = default;
};

struct RoomJson {
    /// The doll, from 1.
    int roomNo = 1;
    bool roomOpen = false;
    RoomData room;
    RECORD(roomNo, roomOpen, room)
};

/// The body of "roomentry".
struct RomEntry {
    std::vector<RoomJson> rooms;
    RECORD(rooms)
};

/// Where the records keep one kind of part.
struct PartFields {
    ItemKind kind;
    OwnedList ItemsPossessed::*owned;
    std::string Charas::*worn;
    int RoomData::*id;
};

/// In the order of the dress-up screen's tabs.
inline constexpr PartFields kParts[] = {
    {ItemKind::BodyType, &ItemsPossessed::bodytypes, &Charas::bodytype, &RoomData::bodytype},
    {ItemKind::Head, &ItemsPossessed::heads, &Charas::head, &RoomData::head},
    {ItemKind::Face, &ItemsPossessed::faces, &Charas::face, &RoomData::face},
    {ItemKind::Body, &ItemsPossessed::bodys, &Charas::body, &RoomData::body},
    {ItemKind::Back, &ItemsPossessed::backs, &Charas::back, &RoomData::back},
    {ItemKind::Arm, &ItemsPossessed::arms, &Charas::arm, &RoomData::arm},
};

// ---- The closet

struct BookMark : RoomData {
    int bookMarkNo = 1;
    RECORD(arm, body, back, bodytype, head, face, bookMarkNo)

    /// The face does not count.
    bool empty() const { return RoomData(*this) == RoomData{.face = face}; }
};

/// The reply of "bookmark": every slot, in order.
struct GetClosetData {
    std::vector<BookMark> bookMarks;
    RECORD(bookMarks)
};

struct BookMarka : RoomData {
    int bookMarkNo = 1;
    RECORD(bookMarkNo, arm, back, body, bodytype, head, face)
};

/// The body of "bookmarkentry", with one entry.
struct BookMarks {
    std::vector<BookMarka> bookMarks;
    RECORD(bookMarks)
};

// ---- Forms

/// In coins, for fixing, releasing and resetting alike.
inline constexpr int kFormPrice = 1000;

struct status {
    int roomNo = 1;
    std::string name;
    int state = 1;
    bool fix = false;
    RECORD(roomNo, name, state, fix)
};

/// The reply of "roomstate": one entry for each doll.
struct RoomStateUpdate {
    std::vector<common::status> status;
    RECORD(status)
};

/// The body of "roomstateupdate".
struct RoomStateUpdate3 {
    int roomNo = 1;
    int state = 1;
    bool fix = false;
    RECORD(roomNo, state, fix)
};

/// The body of "scaleinit".
struct ScaleInitJson {
    int roomNo = 1;
    RECORD(roomNo)
};

// ---- The decoration

using RoomObjData = Equipment;

/// The reply of "roomobjinfo".
struct RoomObjChange {
    OwnedList object_ontables, object_posters, object_rooms, object_tapestry, object_rightcorner;
    RECORD(object_ontables, object_posters, object_rooms, object_tapestry, object_rightcorner)
};

/// The body of "roomobjchange".
struct SendRoomObjChange {
    int object_ontable = kNoItem, object_poster = kNoItem, object_room = kNoItem, object_tapestry = kNoItem,
        object_rightcorner = kNoItem;
    RECORD(object_ontable, object_poster, object_room, object_tapestry, object_rightcorner)
};

/// Where the records keep one slot of the room.
struct SlotFields {
    ItemKind kind;
    OwnedList RoomObjChange::*owned;
    std::string charas::*placed;
    int SendRoomObjChange::*id;
};

/// In the order of the decoration screen's tabs.
inline constexpr SlotFields kSlots[] = {
    {ItemKind::Room, &RoomObjChange::object_rooms, &charas::room, &SendRoomObjChange::object_room},
    {ItemKind::Poster, &RoomObjChange::object_posters, &charas::poster, &SendRoomObjChange::object_poster},
    {ItemKind::Tapestry, &RoomObjChange::object_tapestry, &charas::tapestry, &SendRoomObjChange::object_tapestry},
    {ItemKind::OnTable, &RoomObjChange::object_ontables, &charas::ontable, &SendRoomObjChange::object_ontable},
    {ItemKind::RightCorner, &RoomObjChange::object_rightcorner, &charas::rightcorner,
     &SendRoomObjChange::object_rightcorner},
};

}  // namespace common
