// Dressing the dolls, the closet of outfits, and decorating the room.

#include "common/wardrobe.h"

#include "server/core/belongings.h"
#include "server/core/features.h"
#include "server/core/rooms.h"

namespace server::wardrobe {
namespace {

using common::ItemKind;
using common::kNoItem;

constexpr int kClosetSlots = 16;

common::Equipment equipmentOf(const common::Item& item) {
    return {std::to_string(item.id), item.name, item.assetName, std::to_string(item.coin), item.description, ""};
}

common::OwnedList ownedOf(const std::vector<int>& belongings, ItemKind kind) {
    const common::Item& wallpaper = common::defaultWallpaper();
    const common::Equipment nothing{std::to_string(kNoItem), "なし", std::string(common::kEmptySlot), "0", "", ""};
    common::OwnedList list{kind == ItemKind::Room ? equipmentOf(wallpaper) : nothing};
    for (const int id : belongings) {
        const common::Item* item = common::itemById(id);
        if (item && item->kind == kind && id != wallpaper.id) list.push_back(equipmentOf(*item));
    }
    return list;
}

void requireOwned(Call& call, int id, ItemKind kind) {
    if (id == kNoItem) return;
    const common::Item* item = common::itemById(id);
    require(item && item->kind == kind);
    require(belongings::owns(call, call.user, id), Error::NotAllowed, "持っていないアイテムは使えません。");
}

void requireOwned(Call& call, const common::RoomData& outfit) {
    for (const common::PartFields& part : common::kParts) requireOwned(call, outfit.*part.id, part.kind);
}

common::ItemsPossessed roomInfo(Call& call) {
    using common::assetNameOf;
    const std::vector<int> owned = belongings::items(call, call.user);
    common::ItemsPossessed reply{.effects = ownedOf(owned, ItemKind::Effect),
                                 .paints = ownedOf(owned, ItemKind::Paint),
                                 .object_ontables = ownedOf(owned, ItemKind::OnTable),
                                 .object_posters = ownedOf(owned, ItemKind::Poster),
                                 .object_rooms = ownedOf(owned, ItemKind::Room),
                                 .object_tapestry = ownedOf(owned, ItemKind::Tapestry)};
    for (const common::PartFields& part : common::kParts) reply.*part.owned = ownedOf(owned, part.kind);
    for (const rooms::Doll& doll : rooms::dolls(call, call.user)) {
        reply.charas.push_back({assetNameOf(doll.bodytype), assetNameOf(doll.head), assetNameOf(doll.face),
                                assetNameOf(doll.body), assetNameOf(doll.back), assetNameOf(doll.arm)});
    }
    return reply;
}

void roomEntry(Call& call, const common::RomEntry& body) {
    std::vector<rooms::Doll> dolls = rooms::dolls(call, call.user);
    inRange(body.rooms.size(), 1, dolls.size());
    for (const common::RoomJson& entry : body.rooms) {
        const common::RoomData& outfit = entry.room;
        requireOwned(call, outfit);
        rooms::Doll& doll = dolls[inRange(entry.roomNo, 1, dolls.size()) - 1];
        if (outfit.bodytype != kNoItem) doll.bodytype = outfit.bodytype;
        doll.head = outfit.head;
        doll.face = outfit.face;
        doll.body = outfit.body;
        doll.back = outfit.back;
        doll.arm = outfit.arm;
    }
    // All of them, since one that was never saved would otherwise change its body along with the other.
    for (int index = 0; index < std::ssize(dolls); ++index) rooms::saveDoll(call, call.user, index, dolls[index]);
}

common::GetClosetData closet(Call& call) {
    common::GetClosetData reply;
    for (int number = 1; number <= kClosetSlots; ++number) reply.bookMarks.push_back({{}, number});
    for (const auto& stored : call.db.all<common::BookMark>(
             "SELECT slot AS bookMarkNo, bodytype, head, face, body, back, arm FROM outfits WHERE user_id = ?",
             call.user)) {
        reply.bookMarks.at(stored.bookMarkNo - 1) = stored;
    }
    return reply;
}

/// An outfit that is there already takes no second slot.
void storeOutfit(Call& call, const common::BookMarks& body) {
    require(body.bookMarks.size() == 1);
    const common::RoomData& outfit = body.bookMarks.front();
    requireOwned(call, outfit);
    require(outfit.bodytype != kNoItem, Error::Invalid, "マスコットをえらんでから\n登録してください。");

    const std::vector<common::BookMark> slots = closet(call).bookMarks;
    if (std::ranges::any_of(slots, [&](const common::RoomData& stored) { return stored == outfit; })) return;
    const auto free = std::ranges::find_if(slots, &common::BookMark::empty);
    require(free != slots.end(), Error::Limit, "クローゼットがいっぱいです。");
    call.db.run("INSERT INTO outfits VALUES (?, ?, ?, ?, ?, ?, ?, ?)", call.user, free->bookMarkNo, outfit.bodytype,
                outfit.head, outfit.face, outfit.body, outfit.back, outfit.arm);
}

common::RoomObjChange ownedDecorations(Call& call) {
    const std::vector<int> owned = belongings::items(call, call.user);
    common::RoomObjChange reply;
    for (const common::SlotFields& slot : common::kSlots) reply.*slot.owned = ownedOf(owned, slot.kind);
    return reply;
}

void decorate(Call& call, const common::SendRoomObjChange& body) {
    for (const common::SlotFields& slot : common::kSlots) requireOwned(call, body.*slot.id, slot.kind);
    rooms::saveDecoration(call, call.user,
                          {.room = body.object_room == kNoItem ? common::defaultWallpaper().id : body.object_room,
                           .poster = body.object_poster,
                           .tapestry = body.object_tapestry,
                           .ontable = body.object_ontable,
                           .rightcorner = body.object_rightcorner});
}

}  // namespace

void install(Features& features) {
    features.migration("wardrobe-1", R"(
        CREATE TABLE outfits (
            user_id INTEGER NOT NULL REFERENCES users,
            slot INTEGER NOT NULL,
            bodytype INTEGER NOT NULL,
            head INTEGER NOT NULL,
            face INTEGER NOT NULL,
            body INTEGER NOT NULL,
            back INTEGER NOT NULL,
            arm INTEGER NOT NULL,
            PRIMARY KEY (user_id, slot)
        ))");
    features.request("roominfo", roomInfo);
    features.request("roomentry", roomEntry);
    features.request("bookmark", closet);
    features.request("bookmarkentry", storeOutfit);
    features.request("roomobjinfo", ownedDecorations);
    features.request("roomobjchange", decorate);
}

}  // namespace server::wardrobe
