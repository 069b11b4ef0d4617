/*
 * Builds the catalogue once, on first use, and answers each lookup from that one static list, so
 * the pointers and spans handed out stay valid while the program runs. Body types come first, made
 * from the mascots' owners, and the rows of items.def follow. Lookups by id or asset name scan the
 * list, while those by kind search it as sorted.
 */
#include "common/items.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "common/roster.h"

namespace common {
namespace {

// The mascot shop's offer names these prices.
constexpr int kMascotCoins = 6000;
constexpr int kMascotDiamonds = 30;
/// The shared mascot belongs to its whole unit.
constexpr std::string_view kPomulAssetCode = "1300";
constexpr std::string_view kFirstBalloon = "0000_005_000008";
constexpr std::string_view kLastBalloon = "0000_005_000015";

Item bodyType(const Talent& owner) {
    // The number is padded to six digits: 1234 under code "1300" gives "1300_000_001234".
    const std::string_view code = owner.mascotNumber == kPomulNumber ? kPomulAssetCode : owner.code;
    return {.id = owner.mascotNumber,
            .kind = ItemKind::BodyType,
            .assetName = fmt::format("{}_000_{:06}", code, owner.mascotNumber),
            .name = std::string(mascotDisplayName(owner)),
            .description = fmt::format("{}のマスコット。", owner.name),
            .coin = kMascotCoins,
            .dia = kMascotDiamonds};
}

std::vector<Item> catalogue() {
    using enum ItemKind;
    std::vector<Item> all;
    for (const Talent* owner : mascotOwners()) all.push_back(bodyType(*owner));
    all.insert(all.end(), {
#include "common/items.def"
                          });
    return all;
}

template <class Key, class Field>
const Item* find(const Key& key, Field field) {
    const auto found = std::ranges::find(items(), key, field);
    return found == items().end() ? nullptr : &*found;
}

}  // namespace

std::span<const Item> items() {
    static const std::vector<Item> all = catalogue();
    return all;
}

// A binary search: a row of items.def out of `ItemKind` order could be missed. A kind without
// items gives an empty span.
std::span<const Item> items(ItemKind kind) { return std::ranges::equal_range(items(), kind, {}, &Item::kind); }

const Item* itemById(int id) { return find(id, &Item::id); }

const Item* itemByAssetName(std::string_view assetName) { return find(assetName, &Item::assetName); }

std::string assetNameOf(int id) {
    const Item* item = itemById(id);
    return item ? item->assetName : std::string(kEmptySlot);
}

// Needs at least one Room item; putting another first changes the default.
const Item& defaultWallpaper() { return items(ItemKind::Room).front(); }

std::string_view kindWord(ItemKind kind) {
    constexpr std::string_view kWords[] = {"bodytype", "head", "face",   "body",     "back",    "arm",        "paint",
                                           "effect",   "room", "poster", "tapestry", "ontable", "rightcorner"};
    return kWords[static_cast<int>(kind)];
}

std::string dollModelName(std::string_view assetName) {
    // With equal lengths and zero padding, text order is number order, here 8 to 15 inclusive.
    // Without the length test "0000_005_0000081" would pass too.
    const bool balloon =
        assetName.size() == kFirstBalloon.size() && assetName >= kFirstBalloon && assetName <= kLastBalloon;
    return std::string(assetName) + (balloon ? "_Doll" : "");
}

}  // namespace common
