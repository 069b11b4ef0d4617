#include "common/shop.h"

#include <algorithm>

namespace common::shop {
namespace {

constexpr CoinPack kCoinPacks[] = {
    {1, "コイン 500枚", 500, 5},
    {2, "コイン 1,200枚", 1200, 10},
    {3, "コイン 3,900枚", 3900, 30},
    {4, "コイン 7,000枚", 7000, 50},
};

constexpr DiamondPack kDiamondPacks[] = {
    {"world.pelloran.dia.10", "ダイヤ 10個", 10, 120},
    {"world.pelloran.dia.50", "ダイヤ 50個", 50, 610},
    {"world.pelloran.dia.120", "ダイヤ 120個", 120, 1220},
    {"world.pelloran.dia.300", "ダイヤ 300個", 300, 2940},
};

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
