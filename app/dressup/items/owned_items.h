#pragma once

#include <ranges>

#include "app/backend/bundles/asset_bundle_load_manager.h"
#include "common/wardrobe.h"

// Looking things up in the lists of what the user owns.
namespace app {

using common::BookMark, common::BookMarka, common::BookMarks, common::GetClosetData;
using common::Charas, common::Equipment, common::ItemsPossessed, common::OwnedList;
using common::RomEntry, common::RoomData, common::RoomJson;
using common::RoomObjChange, common::RoomObjData, common::SendRoomObjChange;
using common::RoomStateUpdate, common::RoomStateUpdate3, common::ScaleInitJson;

enum class PartKind { Mascot, Head, Face, Body, BackBody, Hand };
enum class RoomSlot { ROOM, WALL_LEFT, WALL_RIGHT, TABLE, RIGHT_CORNER };

inline constexpr int kPartKinds = std::ssize(common::kParts);
inline constexpr int kRoomSlots = std::ssize(common::kSlots);

inline const common::PartFields& fieldsOf(PartKind kind) { return common::kParts[static_cast<int>(kind)]; }
inline const common::SlotFields& fieldsOf(RoomSlot slot) { return common::kSlots[static_cast<int>(slot)]; }

namespace owned {

inline const std::string kNull{common::kEmptySlot};

/// Whether an asset name stands for an item at all.
inline bool isItem(std::string_view assetName) { return !assetName.empty() && assetName != kNull; }

/// `kNull` when the element is no item, or is not there.
std::string nameAt(const OwnedList& list, int index);

/// Of the first element that is this item; -1 when there is none.
int indexOf(const OwnedList& list, std::string_view assetName);

/// The element's number, whether or not its text says "id".
int idOf(const Equipment& element);

/// Of the first element with this asset name; `common::kNoItem` when there is none.
int idOf(const std::ranges::range auto& elements, std::string_view assetName) {
    const auto found = std::ranges::find(elements, assetName, &Equipment::assetname);
    return found != elements.end() ? idOf(*found) : common::kNoItem;
}

/// Loads an item's bundle. For no item, `done` is called at once, with none.
void load(const std::string& assetName, BundleCallback done);

}  // namespace owned
}  // namespace app
