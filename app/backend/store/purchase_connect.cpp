/*
 * Posts one encrypted receipt from a worker and sorts the response into accepted, refused or not
 * delivered. The request's state lives in members, so a caller waits for `isPurchase` before it
 * connects again; a second call would replace the first one's callback. Each way out of
 * `onResponse` goes through `answer` once and then ends the waiting display or guard of the API.
 */
#include "app/backend/store/purchase_connect.h"

#include "app/backend/api/api_connect_manager.h"
#include "app/backend/api/crypt.h"
#include "app/backend/api/reply.h"
#include "app/frame/dialog/pop_up_manager.h"
#include "app/frame/state/status_keeper.h"
#include "engine/core/jobs.h"
#include "platform/http.h"

namespace app {
namespace {

constexpr std::string_view kCommunicationLine = "通信環境をご確認ください。";
constexpr std::string_view kNotConfirmed =
    "購入を確認できませんでした。\nダイヤショップを開きなおすと、\nもう一度確認します。";

}  // namespace

PurchaseConnect& PurchaseConnect::Instance() {
    static Ref<PurchaseConnect> instance;
    return persistentInstance(instance, "PurchaseConnect");
}

void PurchaseConnect::Connect(std::string url, std::string json, EventCallback callback) {
    auto& api = APIConnectManager::Instance();
    // Nothing has been started or stored yet, so there is no animation to end. This way out does
    // not pass through `answer`, and `isPurchase` stays as the caller left it.
    if (api._userId.empty()) return callback("none");
    api.ConnectiongAnimeStart();
    _sendJson = std::move(json);
    _fireBaseUrl = std::move(url);
    eventCallback = std::move(callback);

    // Never the body, which holds the receipt.
    logs::debug("おくった！ {}", _fireBaseUrl);
    const http::Fields form{{"data", Crypt::Encrypt(_sendJson)}, {"userid", api._userId}};
    jobs::run([post = http::formPost(_fireBaseUrl, form)] { return http::send(post); },
              {this, &PurchaseConnect::onResponse});
}

void PurchaseConnect::onResponse(const http::Response& response) {
    auto& api = APIConnectManager::Instance();
    // This answer is a bare text and not an envelope, so it is recognised before `Reply::open`
    // gets the body.
    if (response.body == kSignInExpired && !response.httpError()) {
        answer("error");
        api.ConnectingAnimeEnd();
        // The purchase waits at the store for the next visit, which comes after a new sign-in; the user should know.
        PopUpManager::Instance().PopUpAlert(kNotConfirmed, kCommunicationTitle);
        return;
    }
    const auto pair = Crypt::pair();
    const auto reply = response.ok() ? Reply::open(response.body, &pair) : std::nullopt;
    if (!reply) {
        logs::warn("The receipt could not be delivered: {}", response.networkError() ? response.error : "no reply");
        answer("none");
        api.GuardOff();
        PopUpManager::Instance().PopUpAlert(kCommunicationLine, kCommunicationTitle);
        return;
    }
    logs::debug("返ってきた！");
    const StandardAPI& envelope = reply->envelope;
    if (envelope.error >= 1) {
        answer("error");
        logs::info("errorCode = {} errorMessage = {}", envelope.error, envelope.message.value_or(""));
        api.GuardOff();
        PopUpManager::Instance().PopUpError(envelope.error, envelope.message.value_or(""), kCommunicationTitle);
        return;
    }
    reply->takeCipherPair();
    // A negative amount leaves the balance as it is, while 0 is a real balance: coin -1 with dia
    // 120 changes only `Dia`, to 120. Both are set before `answer`, so the callback already sees
    // them.
    if (envelope.coin >= 0) StatusKeeper::Coin = envelope.coin;
    if (envelope.dia >= 0) StatusKeeper::Dia = envelope.dia;
    logs::info("課金から答え返ってきた");
    answer(reply->json);
    api.ConnectingAnimeEnd();
}

void PurchaseConnect::answer(const std::string& text) {
    _sendJson.clear();
    // The caller raises it again in its callback; a caller that has gone away would leave it down for good.
    isPurchase = true;
    // The member is emptied before the call, so a callback that connects again can store its own
    // callback without losing it afterwards.
    std::exchange(eventCallback, {})(text);
}

}  // namespace app
