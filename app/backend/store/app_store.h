#pragma once

#include <functional>
#include <memory>
#include <mutex>

#include "app/prelude.h"
#include "platform/json.h"

namespace app {

/// A purchase that the store has made and signed, and that the app has not yet confirmed.
struct StorePurchase {
    std::string productId;
    /// The store's own name for the product.
    std::string storeId;
    std::string transactionId;
    /// The signed receipt, as the server checks it. It never reaches the log.
    std::string receipt;
    RECORD(productId, storeId, transactionId, receipt)
};

enum class PurchaseProcessingResult {
    /// The purchase is done with and may be forgotten.
    Complete,
    /// It waits for `AppStore::ConfirmPendingPurchase`, and is delivered again after every initialization until then.
    Pending,
};

/// Hears from the store. The store forgets a listener whose object is gone.
class StoreListener : public Component {
public:
    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(std::string_view reason) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const StorePurchase& purchase) = 0;
    /// Also when the user cancels the purchase sheet, with `AppStore::kUserCancelled`. Nothing has been bought.
    virtual void OnPurchaseFailed(std::string_view productId, std::string_view reason) = 0;
};

/// The app store, for consumable products: the app's own layer over the sandbox store of its server, which sells for
/// nothing and signs its receipts.
///
/// A purchase goes through the store's purchase sheet, which says that no real money is charged. Its receipt is
/// checked against the store's public key and kept on disk before the listener hears of it, and stays there until the
/// app confirms it, so that a purchase survives a lost reply and a killed app. One purchase runs at a time.
class AppStore : public Component {
public:
    struct Configuration {
        /// The store's RSA public key, Base64 of its DER form. Empty: the key that the sandbox publishes.
        std::string publicKey;
        /// The product ids that may be bought, all consumable.
        std::vector<std::string> products;
    };

    static inline std::string_view kSheetTitle = "購入の確認";
    /// The reason of a purchase that the user called off on the sheet.
    static inline std::string_view kUserCancelled = "UserCancelled";
    static inline std::string_view kSandboxNote = "テスト用のストアです。\n実際のお金はかかりません。";

    static AppStore& Instance();

    /// Replaces the configuration and the listener. Once ready it tells the listener, and then delivers every purchase
    /// that is still unconfirmed, also those of earlier runs.
    void Initialize(Configuration configuration, StoreListener& listener);

    /// Between `OnInitialized` and the next `Initialize`.
    bool ready() const { return ready_; }

    /// Opens the purchase sheet for a product of the configuration.
    void InitiatePurchase(std::string_view productId);

    /// Forgets a pending purchase: the product is consumed.
    void ConfirmPendingPurchase(const StorePurchase& purchase);

    /// The purchases that wait for confirmation, oldest first. Changes that are still on their way to the disk are
    /// made first.
    std::vector<StorePurchase> pending() const;

    /// The purchase sheet is open or its purchase is under way.
    bool busy() const { return buying_; }

private:
    void becomeReady(std::string publicKey);
    void fail(std::string_view reason);
    void deliver(const StorePurchase& purchase);
    void buy();
    void cancel();
    void onReceipt(const std::string& text);
    void purchaseFailed(std::string_view reason);
    /// Changes the unconfirmed purchases on disk on a worker, and then calls `done`.
    void change(std::function<void(std::vector<StorePurchase>&)> edit, Callback<> done = {});
    void onDestroy() override;
    Object& sheet();

    Configuration configuration_;
    Ref<StoreListener> listener_;
    std::string publicKey_;
    bool ready_ = false;
    /// Counts the initializations, so that a late answer to an earlier one is ignored.
    int generation_ = 0;
    bool buying_ = false;
    std::string product_;
    Ref<Object> sheet_;

    /// A change of the file, done once: by a worker, or by the main thread when it cannot wait.
    struct Write {
        std::function<void()> work;
        std::once_flag once;
        void run() { std::call_once(once, work); }
    };
    /// Those not yet reported done, in order.
    std::vector<std::shared_ptr<Write>> writes_;
};

}  // namespace app
