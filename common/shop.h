#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json.h"

/// What the coin and diamond shops sell, and the records of buying in every shop. The server charges the prices; the
/// app only shows them.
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

// ---- Records

/// One item on sale in the room shop or the accessory shop. The prices are texts, "0" where it is not sold for that
/// currency.
struct ShopItemData {
    int id = 0;
    std::string category;
    std::string name;
    std::string assetname;
    std::string coin;
    std::string dia;
    std::string description;
    std::string chara;
    bool possession = false;
    RECORD(id, category, name, assetname, coin, dia, description, chara, possession)
};

/// The replies of "shoplistroom" and "shoplistmascot".
struct ShopItemList {
    std::vector<ShopItemData> shoplist;
    RECORD(shoplist)
};

/// The body of "shoppayment". Every sender sets all three fields.
struct ShopBuyJson {
    /// The shop tab's name, or "bodytype" for a mascot.
    std::string category = "body";
    int id = 2;
    /// "coin" or "dia".
    std::string kind;
    RECORD(category, id, kind)
};

/// One coin pack of "coinshop".
struct BuyCoinData {
    int id = 1;
    std::string title = "ああああ";
    /// The coins received.
    int chargeCoin = 100;
    /// The diamonds paid.
    int paymentDia = 1;
    RECORD(id, title, chargeCoin, paymentDia)
};

/// One diamond pack of "diashop".
struct BuyDiaListData {
    /// The app store's product id.
    std::string id;
    std::string title;
    int chargeDia = 0;
    /// The price, in yen.
    int payment = 0;
    RECORD(id, title, chargeDia, payment)
};

/// The body of "purchase": a purchase of the app store, and its receipt.
struct PurchaseParam {
    /// The product that the app asked for last.
    std::string ssid = "0";
    std::string ProductId = "0";
    std::string StoreId = "0";
    /// A `SignedReceipt` as JSON.
    std::string Receipt = "0";
    std::string TransactionId = "0";
    std::string mode = "android";
    RECORD(ssid, ProductId, StoreId, Receipt, TransactionId, mode)
};

/// What the store signs.
struct ReceiptPayload {
    std::string orderId;
    std::string productId;
    /// The server's id of the buyer.
    int user = 0;
    std::int64_t purchaseTime = 0;
    RECORD(orderId, productId, user, purchaseTime)
};

/// A receipt: the payload's JSON and its signature, Base64.
struct SignedReceipt {
    std::string Payload;
    std::string Signature;
    RECORD(Payload, Signature)
};

/// The sandbox store's routes: "/store/key", and "/store/buy" with `SandboxPurchase`.
struct SandboxKey {
    std::string publicKey;
    RECORD(publicKey)
};

struct SandboxPurchase {
    std::string productId;
    RECORD(productId)
};

struct SandboxReceipt {
    std::string productId;
    std::string storeId;
    std::string transactionId;
    /// A `SignedReceipt` as JSON.
    std::string receipt;
    RECORD(productId, storeId, transactionId, receipt)
};

}  // namespace common::shop
