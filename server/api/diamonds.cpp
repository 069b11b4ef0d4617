// Coin packs for diamonds, diamond packs for money, the buyer's age band, and the receipts of the app store.
//
// A receipt counts when the store's key signed it, it names the product that the app reports and the user who sends
// it, and its transaction has not been credited before. Sent again it succeeds and credits nothing, so the app may
// deliver an unconfirmed purchase as often as it likes.
//
// The sandbox store stands in for the app store: it sells any diamond pack for nothing to a signed-in user and signs
// a receipt for it. It always runs in the server inside the app, and elsewhere only when the settings say so.

#include <mutex>

#include "common/shop.h"
#include "platform/crypto.h"
#include "platform/files.h"
#include "platform/log.h"
#include "server/core/features.h"
#include "server/core/wallet.h"

namespace server::diamonds {
namespace {

using namespace platform;
using namespace common::shop;

constexpr Sql kSchema = R"(
    CREATE TABLE age_bands (
        user_id INTEGER PRIMARY KEY REFERENCES users,
        band INTEGER NOT NULL
    );
    CREATE TABLE receipts (
        transaction_id TEXT PRIMARY KEY,
        user_id INTEGER NOT NULL REFERENCES users,
        product_id TEXT NOT NULL,
        dia INTEGER NOT NULL,
        credited_at INTEGER NOT NULL
    ))";

struct BuyCoinList {
    std::vector<BuyCoinData> coinlist;
    RECORD(coinlist)
};

struct ChargeCoin {
    int id = 0;
    RECORD(id)
};

struct BuyDiaList {
    std::vector<BuyDiaListData> dialist;
    /// The user has not yet said how old they are.
    bool confirm = false;
    RECORD(dialist, confirm)
};

struct AgeBand {
    int kind = 0;
    RECORD(kind)
};

/// The keys of one server's store, made or read on first use, since making a pair takes a while.
class StoreKeys {
public:
    StoreKeys(const Options& options)
        : file_(options.data / "store.pem"),
          sandbox_(options.insideApp || options.settings.flag("store.sandbox")),
          configured_(options.settings.text("store.public_key")) {}

    bool sandbox() const { return sandbox_; }

    /// Empty when there is no key to check receipts with.
    std::string publicKey() {
        if (!configured_.empty()) return configured_;
        return sandbox_ ? sandboxKeys().publicKey : std::string();
    }

    const crypto::RsaKeys& sandboxKeys() {
        std::lock_guard lock(mutex_);
        if (!keys_) keys_ = loadOrMake();
        return *keys_;
    }

private:
    crypto::RsaKeys loadOrMake() const {
        if (auto kept = files::read(file_)) {
            if (auto keys = crypto::RsaKeys::fromPrivateKey(*kept)) return *keys;
            files::keepAside(file_);
        }
        crypto::RsaKeys keys = crypto::RsaKeys::generate();
        if (!files::write(file_, keys.privateKey, files::Access::OwnerOnly))
            throw std::runtime_error("Cannot write " + file_.string());
        return keys;
    }

    const std::filesystem::path file_;
    const bool sandbox_;
    const std::string configured_;
    std::mutex mutex_;
    std::optional<crypto::RsaKeys> keys_;
};

BuyCoinList coinShop(Call&) {
    BuyCoinList list;
    for (const CoinPack& pack : common::shop::coinPacks())
        list.coinlist.push_back({pack.id, std::string(pack.title), pack.coins, pack.diamonds});
    return list;
}

void chargeCoin(Call& call, const ChargeCoin& body) {
    const CoinPack pack = found(common::shop::coinPack(body.id), Error::NotFound, "商品が見つかりません。");
    wallet::spend(call, call.user, Currency::Dia, pack.diamonds);
    wallet::earn(call, call.user, Currency::Coin, pack.coins);
}

BuyDiaList diaShop(Call& call) {
    BuyDiaList list{.confirm = !call.db.any("SELECT 1 FROM age_bands WHERE user_id = ?", call.user)};
    for (const DiamondPack& pack : common::shop::diamondPacks())
        list.dialist.push_back({std::string(pack.productId), std::string(pack.title), pack.diamonds, pack.price});
    return list;
}

void shopConfirm(Call& call, const AgeBand& body) {
    call.db.run("INSERT OR REPLACE INTO age_bands VALUES (?, ?)", call.user, inRange(body.kind, 1, 3));
}

void purchase(Call& call, StoreKeys& keys, const PurchaseParam& body) {
    constexpr const char* kUnreadable = "購入情報を確認できませんでした。";
    const std::string publicKey = keys.publicKey();
    const auto receipt = json::tryRead<SignedReceipt>(body.Receipt, json::Types::Strict);
    const bool authentic =
        !publicKey.empty() && receipt && crypto::rsaVerify(receipt->Payload, receipt->Signature, publicKey);
    const auto read = authentic ? json::tryRead<ReceiptPayload>(receipt->Payload, json::Types::Strict) : std::nullopt;
    require(read.has_value(), Error::NotAllowed, kUnreadable);
    const ReceiptPayload& payload = *read;
    require(payload.productId == body.ProductId && payload.orderId == body.TransactionId, Error::Invalid, kUnreadable);
    require(payload.user == call.user, Error::NotAllowed, "この購入情報は別のユーザーのものです。");
    const DiamondPack pack = found(common::shop::diamondPack(payload.productId), Error::NotFound, kUnreadable);

    constexpr Sql kCredit = "INSERT OR IGNORE INTO receipts VALUES (?, ?, ?, ?, ?)";
    if (call.db.run(kCredit, payload.orderId, call.user, payload.productId, pack.diamonds, call.unixNow()) > 0) {
        wallet::earn(call, call.user, Currency::Dia, pack.diamonds);
        logs::info("Credited {} diamonds for a receipt", pack.diamonds);
    }
}

SandboxReceipt sandboxBuy(Call& call, StoreKeys& keys, const SandboxPurchase& body) {
    const DiamondPack pack =
        found(common::shop::diamondPack(body.productId), Error::NotFound, "商品が見つかりません。");
    const ReceiptPayload payload{.orderId = "SANDBOX." + crypto::randomText(20),
                                 .productId = std::string(pack.productId),
                                 .user = call.user,
                                 .purchaseTime = call.unixNow()};
    const std::string signedText = json::write(payload);
    const SignedReceipt receipt{signedText, crypto::rsaSign(signedText, keys.sandboxKeys().privateKey)};
    return {payload.productId, payload.productId, payload.orderId, json::write(receipt)};
}

}  // namespace

void install(Features& features) {
    features.migration("diamonds-1", kSchema);
    features.request("coinshop", coinShop);
    features.request("chargecoin", chargeCoin);
    features.request("diashop", diaShop);
    features.request("shopconfirm", shopConfirm);

    auto keys = std::make_shared<StoreKeys>(features.options());
    features.request("purchase", [keys](Call& call, const PurchaseParam& body) { purchase(call, *keys, body); });
    if (!keys->sandbox()) return;
    features.route("/store/key", [keys](Call&) { return SandboxKey{keys->publicKey()}; });
    features.route("/store/buy",
                   [keys](Call& call, const SandboxPurchase& body) { return sandboxBuy(call, *keys, body); });
}

}  // namespace server::diamonds
