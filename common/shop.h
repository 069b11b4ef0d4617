#pragma once

#include <span>
#include <string_view>

/// What the coin and diamond shops sell. The server charges these prices; the app only shows them.
namespace common::shop {

/// Coins for diamonds.
struct CoinPack {
    /// Unique; the app sends it back to buy the pack.
    int id;
    std::string_view title;
    int coins;
    int diamonds;
};

/// Diamonds for money, sold by the app store as a consumable product.
struct DiamondPack {
    /// The store's product id. Receipts name it, so it never changes.
    std::string_view productId;
    std::string_view title;
    int diamonds;
    /// In yen, as the store would charge it.
    int price;
};

std::span<const CoinPack> coinPacks();
std::span<const DiamondPack> diamondPacks();

/// Null when there is none.
const CoinPack* coinPack(int id);
const DiamondPack* diamondPack(std::string_view productId);

}  // namespace common::shop
