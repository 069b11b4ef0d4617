/*
 * Sells products through a purchase sheet and keeps each verified receipt in a file until its
 * purchase is confirmed. `Initialize` obtains the public key, and only then does
 * `InitiatePurchase` open the sheet; its Buy button posts the order, and `onReceipt` checks the
 * reply, has it stored and delivers it to the listener. Changes of the file wait in `writes_`,
 * where a worker or the main thread runs them, and `pending` finishes them before it reads.
 */
#include "app/backend/store/app_store.h"

#include "app/backend/cloud/fire_base_manager.h"
#include "app/frame/kit/kit.h"
#include "common/shop.h"
#include "engine/core/jobs.h"
#include "platform/crypto.h"
#include "platform/files.h"
#include "platform/folders.h"

namespace app {
namespace {

using namespace common::shop;

struct PendingFile {
    std::vector<StorePurchase> purchases;
    RECORD(purchases)
};

std::filesystem::path pendingFile() { return platform::folders::data() / "purchases.json"; }

/// The writes of the unconfirmed purchases, one at a time and in order.
constexpr std::string_view kLane = "purchases";

// A missing file means no purchases. One that cannot be parsed is moved out of the way before the
// empty list is returned, since the next change writes its result over this path.
std::vector<StorePurchase> readPending(const std::filesystem::path& file) {
    const auto text = files::read(file);
    if (!text) return {};
    auto kept = json::tryRead<PendingFile>(*text);
    if (!kept) {
        logs::warn("The unconfirmed purchases cannot be read; they are kept aside");
        files::keepAside(file);
        return {};
    }
    return kept->purchases;
}

// The signature covers the payload's exact text, so that text is verified before it is parsed. The
// ids beside the receipt are not signed; comparing them with the payload turns down a genuine
// receipt that is presented for another product or transaction.
bool authentic(const StorePurchase& purchase, const std::string& publicKey) {
    const auto receipt = json::tryRead<SignedReceipt>(purchase.receipt);
    if (!receipt || !crypto::rsaVerify(receipt->Payload, receipt->Signature, publicKey)) return false;
    const auto payload = json::tryRead<ReceiptPayload>(receipt->Payload);
    return payload && payload->orderId == purchase.transactionId && payload->productId == purchase.productId;
}

std::string productText(std::string_view productId) {
    const auto* pack = common::shop::diamondPack(productId);
    if (!pack) return std::string(productId);
    return fmt::format("{}（ダイヤ{}個）\n¥{}", pack->title, pack->diamonds, pack->price);
}

}  // namespace

AppStore& AppStore::Instance() {
    static Ref<AppStore> instance;
    return persistentInstance(instance, "AppStore");
}

void AppStore::Initialize(Configuration configuration, StoreListener& listener) {
    configuration_ = std::move(configuration);
    listener_ = listener;
    ready_ = false;
    // If a second call comes while the first one's key request is under way, the counter goes from
    // 1 to 2; the first answer still carries 1 and is dropped.
    const int generation = ++generation_;
    // With a configured key the listener hears `OnInitialized` before `Initialize` returns.
    if (!configuration_.publicKey.empty()) return becomeReady(configuration_.publicKey);

    const auto onKey = [this, generation](const std::string& text) {
        if (generation != generation_) return;
        const auto key = json::tryRead<SandboxKey>(text);
        key && !key->publicKey.empty() ? becomeReady(key->publicKey) : fail("NoStoreKey");
    };
    const auto onFailure = [this, generation](CloudFailure) {
        if (generation == generation_) fail("PurchasingUnavailable");
    };
    FireBaseManager::Instance().Post("/store/key", "{}", {this, onKey}, {this, onFailure});
}

void AppStore::becomeReady(std::string publicKey) {
    publicKey_ = std::move(publicKey);
    ready_ = true;
    if (!listener_) return;
    listener_->OnInitialized();
    // `pending` returns a list of its own, so a delivery may confirm its purchase, and so change
    // the file, while this loop runs.
    for (const StorePurchase& purchase : pending()) deliver(purchase);
}

void AppStore::fail(std::string_view reason) {
    if (listener_) listener_->OnInitializeFailed(reason);
}

void AppStore::deliver(const StorePurchase& purchase) {
    if (!listener_) return;
    if (listener_->ProcessPurchase(purchase) == PurchaseProcessingResult::Complete) ConfirmPendingPurchase(purchase);
}

// A write stays in `writes_` until its job has reported, so some here may be done or running. The
// once flag skips the first kind and waits for the second, which keeps the edits in order and
// applies each just once.
std::vector<StorePurchase> AppStore::pending() const {
    for (const auto& write : writes_) write->run();
    return readPending(pendingFile());
}

void AppStore::change(std::function<void(std::vector<StorePurchase>&)> edit, Callback<> done) {
    // Each write waits for the disk to have it, which would hold up the screen for milliseconds: a worker does it.
    auto write = std::make_shared<Write>();
    // The list is read when the write runs, not when it is queued, so edits build on each other:
    // adding purchase A and then confirming it leaves the file without A, even if both were queued
    // together.
    write->work = [file = pendingFile(), edit = std::move(edit)] {
        std::vector<StorePurchase> purchases = readPending(file);
        edit(purchases);
        if (!files::write(file, json::write(PendingFile{std::move(purchases)}), files::Access::OwnerOnly))
            logs::error("The unconfirmed purchases cannot be saved");
    };
    writes_.push_back(write);
    const auto written = [this, write, done = std::move(done)] {
        std::erase(writes_, write);
        done();
    };
    jobs::submit([write] { write->run(); }, {this, written}, kLane);
}

void AppStore::onDestroy() {
    // Jobs that have not started by now never will; what they would have kept is kept here.
    for (const auto& write : writes_) write->run();
    writes_.clear();
}

// The transaction id alone decides, so confirming a purchase twice or one that is not in the file
// removes nothing. The file changes later, on a worker, unless `pending` or the store's end comes
// first.
void AppStore::ConfirmPendingPurchase(const StorePurchase& purchase) {
    change([id = purchase.transactionId](std::vector<StorePurchase>& purchases) {
        std::erase_if(purchases, [&](const StorePurchase& kept) { return kept.transactionId == id; });
    });
}

void AppStore::InitiatePurchase(std::string_view productId) {
    const auto& products = configuration_.products;
    // Unlike `purchaseFailed`, this leaves the sheet and `buying_` alone, because a refused
    // request must not close the purchase that is already open. It reports the product just asked
    // for, not `product_`.
    const auto refuse = [&](std::string_view reason) {
        if (listener_) listener_->OnPurchaseFailed(productId, reason);
    };
    if (!ready_) return refuse("PurchasingUnavailable");
    if (std::ranges::find(products, productId) == products.end()) return refuse("ProductUnavailable");
    if (buying_) return refuse("ExistingPurchasePending");

    buying_ = true;
    product_ = productId;
    Object& shown = sheet();
    shown.child("Product").get<Text>().text = productText(productId);
    // The sheet is reused, and `buy` left the button disabled the last time.
    shown.child("Buy").get<Button>().interactable = true;
    kit::popIn(shown);
}

void AppStore::buy() {
    // A second tap would post a second order while the first is under way.
    sheet().child("Buy").get<Button>().interactable = false;
    const auto failed = [this](CloudFailure) { purchaseFailed("PurchasingUnavailable"); };
    FireBaseManager::Instance().Post("/store/buy", json::write(SandboxPurchase{product_}), {this, &AppStore::onReceipt},
                                     {this, failed});
}

void AppStore::cancel() { purchaseFailed(kUserCancelled); }

void AppStore::onReceipt(const std::string& text) {
    const auto made = json::tryRead<SandboxReceipt>(text);
    const StorePurchase purchase =
        made ? StorePurchase{made->productId, made->storeId, made->transactionId, made->receipt} : StorePurchase{};
    if (!made || !authentic(purchase, publicKey_)) return purchaseFailed("SignatureInvalid");

    // On disk before anyone hears of it, so that it outlasts whatever comes next.
    const auto kept = [this, purchase] {
        sheet().setActive(false);
        // Lowered before the delivery, so that a listener that starts the next purchase from
        // `ProcessPurchase` is not refused with "ExistingPurchasePending".
        buying_ = false;
        deliver(purchase);
    };
    change([purchase](std::vector<StorePurchase>& purchases) { purchases.push_back(purchase); }, {this, kept});
}

void AppStore::purchaseFailed(std::string_view reason) {
    sheet().setActive(false);
    buying_ = false;
    if (listener_) listener_->OnPurchaseFailed(product_, reason);
}

// Builds the sheet on first use and keeps it for later purchases; `InitiatePurchase` fills in the
// product each time. Its order lies one above that of ordinary dialogs, so it covers a dialog from
// which the purchase was started.
Object& AppStore::sheet() {
    if (sheet_) return *sheet_;
    Object& canvas = kit::canvas(object(), "PurchaseSheet", kit::kOrderDialog + 1);
    Object& shown = kit::dialog(canvas, "Sheet", std::string(kSheetTitle), {kit::kDialogWidth, 640});
    shown.get<Canvas>().order = kit::kOrderDialog + 1;
    kit::picture(shown, "Icon", at::top(kit::kDialogHeadHeight + 30, 110), "Kit/dia");
    kit::label(shown, "Product", at::top(kit::kDialogHeadHeight + 150, 100, 40), "", kit::kHeading);
    Object& note = kit::panel(shown, "Note", at::top(kit::kDialogHeadHeight + 270, 120, 40), kit::kAccentSoft);
    kit::label(note, "Text", at::fill(20, 0, 20, 0), std::string(kSandboxNote),
               kit::kBody.sized(26).in(kit::kAccentDeep));
    kit::button(shown, "Cancel", kit::dialogButtonLeft(), "やめる", {this, &AppStore::cancel}, kit::Style::Secondary);
    kit::button(shown, "Buy", kit::dialogButtonRight(), "購入する", {this, &AppStore::buy});
    sheet_ = shown;
    return shown;
}

}  // namespace app
