#pragma once

#include <span>
#include <string>
#include <string_view>

/// The catalogue of everything a mascot can be or wear and a room can hold. Lookups give null for a miss.
namespace common {

enum class ItemKind {
    BodyType,
    Head,
    Face,
    Body,
    Back,
    Arm,
    Paint,
    Effect,
    Room,
    Poster,
    Tapestry,
    OnTable,
    RightCorner
};

/// The id and the asset name that stand for an empty slot. No item has them.
inline constexpr int kNoItem = 1;
inline constexpr std::string_view kEmptySlot = "null";

struct Item {
    int id;  ///< Unique. A body type's is its mascot number.
    ItemKind kind;
    /// Three fields: a talent code or "0000", the kind, a number. It names the bundle and the model, material or
    /// texture in it; the icon has "_icon" appended.
    std::string assetName;
    std::string name;
    std::string description;
    int coin;      ///< The price; 0 when it is not sold for coins.
    int dia;       ///< Likewise.
    bool starter;  ///< Every user owns it from the start.
};

/// By kind, then in the order of the shops.
std::span<const Item> items();
std::span<const Item> items(ItemKind kind);

const Item* itemById(int id);
const Item* itemByAssetName(std::string_view assetName);

/// `kEmptySlot` for an id that no item has.
std::string assetNameOf(int id);

/// What a room's walls and floor look like until they are changed.
const Item& defaultWallpaper();

/// As records name the kind: "bodytype", "head", "face", "body", "back", "arm", "paint", "effect", "room", "poster",
/// "tapestry", "ontable" or "rightcorner".
std::string_view kindWord(ItemKind kind);

/// The name of an item's model for a doll that has no room anchors: the asset name, with "_Doll" for the balloons.
std::string dollModelName(std::string_view assetName);

}  // namespace common
