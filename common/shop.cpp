/*
 * Holds the coin and diamond packs in constant tables and finds one by its key, giving a pointer
 * into the table that stays valid for the whole run.
 */
#include "common/shop.h"

#include <algorithm>

namespace common::shop {
namespace {

constexpr CoinPack kCoinPacks[] = {
    {1, "コインの小袋", 500, 5},
    {2, "コインの袋", 1200, 10},
    {3, "コインの箱", 3900, 30},
    {4, "コインの宝箱", 7000, 50},
};

constexpr DiamondPack kDiamondPacks[] = {
    {"world.pelloran.dia.10", "おためしパック", 10, 120},
    {"world.pelloran.dia.50", "ちょっぴりパック", 50, 610},
    {"world.pelloran.dia.120", "たっぷりパック", 120, 1220},
    {"world.pelloran.dia.300", "どっさりパック", 300, 2940},
};

// Gives the first match, so keys must be unique, and the range must outlive the result.
// coinPack(3) points at the pack of 3900 coins; coinPack(5) is null.
template <class Range, class Key, class Field>
auto find(const Range& range, const Key& key, Field field) {
    const auto found = std::ranges::find(range, key, field);
    return found == std::end(range) ? nullptr : &*found;
}

}  // namespace

std::span<const CoinPack> coinPacks() { return kCoinPacks; }
std::span<const DiamondPack> diamondPacks() { return kDiamondPacks; }

const CoinPack* coinPack(int id) { return find(kCoinPacks, id, &CoinPack::id); }
const DiamondPack* diamondPack(std::string_view productId) {
    return find(kDiamondPacks, productId, &DiamondPack::productId);
}

}  // namespace common::shop
