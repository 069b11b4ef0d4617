/*
 * Sends requests to the server one after another. The queue's front is the request under way:
 * `enqueue` starts it when nothing else is queued, and `takeFirst` starts the next. `post` leaves
 * sending and deciphering to a worker, and `onResponse` sorts the answer into retry, new sign-in,
 * failure or `onReply`. While `_keyRetry` is set, "login" goes out in place of the front request,
 * which keeps its place and follows once the user is signed in.
 */
#include "app/backend/api/api_connect_manager.h"

#include <utility>

#include "app/backend/api/crypt.h"
#include "app/backend/api/reply.h"
#include "app/backend/bundles/bundle_cache.h"
#include "app/backend/cloud/fire_base_manager.h"
#include "app/frame/dialog/pop_up_manager.h"
#include "app/frame/scene/scene_router.h"
#include "app/frame/scene/way_out.h"
#include "app/frame/sound/sound_manager.h"
#include "app/frame/state/save_load_manager.h"
#include "common/account.h"
#include "engine/core/jobs.h"
#include "platform/files.h"
#include "platform/http.h"

namespace app {
namespace {

/// The server's plain word for "sign in again".
constexpr int kMostAttempts = 2;

Ref<APIConnectManager> mInstance;

}  // namespace

APIConnectManager& APIConnectManager::Instance() { return persistentInstance(mInstance, "APIConnectManager"); }

void APIConnectManager::awake() {
    if (!mInstance) mInstance = this;
    GuardOff();
}

void APIConnectManager::show(const Ref<Object>& guard, bool shown) {
    if (guard) guard->setActive(shown);
}

void APIConnectManager::GuardOff() {
    for (const auto& guard : {loadingGurdAnime, ConnectingGurdAnime, GurdCanas}) show(guard, false);
}

void APIConnectManager::Connect(std::string url, std::string json, EventCallback eventCallback, bool encript,
                                std::string_view method, Callback<> failed) {
    // Any other method ends here: `json` is not sent and neither callback is called.
    if (method != "POST") return CashClear(url);
    enqueue({std::move(url), std::move(json), encript, std::move(eventCallback), std::move(failed)});
}

void APIConnectManager::Login(EventCallback eventCallback, Callback<> failed) {
    enqueue({.done = std::move(eventCallback), .failed = std::move(failed)});
}

// `awaited` is noted now, because `done` may have lost its owner by the time the reply comes. A
// size of 1 after the push means that nothing else is under way; otherwise `takeFirst` begins this
// request in its turn.
void APIConnectManager::enqueue(Request request) {
    request.awaited = bool(request.done);
    requests_.push_back(std::move(request));
    if (requests_.size() == 1) beginNext();
}

// Each request starts with a fresh retry count and no leftover sign-in flags. Without a user id,
// or for a `Login`, whose url is empty, the sign-in chain has to run first.
void APIConnectManager::beginNext() {
    if (requests_.empty()) return ConnectingAnimeEnd();
    if (connectiong) ConnectiongAnimeStart();
    _retryCount = 0;
    _keyRetry = signInAgain_ = false;
    if (_userId.empty() || requests_.front().url.empty()) return signIn();
    post();
}

void APIConnectManager::signIn() {
    _keyRetry = true;
    // `base` is captured before the chain runs, since `Setting::GetServerURL` may answer
    // differently afterwards. A queued url that starts with the old base gets the new one and
    // keeps its rest.
    const auto onOutcome = [this, base = Setting::GetServerURL()](SignInChain::Outcome outcome) {
        // The version check may have moved the app to staging, and what is parked must follow.
        for (Request& request : requests_) {
            if (request.url.starts_with(base)) request.url.replace(0, base.size(), Setting::GetServerURL());
        }
        ApiLogin(outcome);
    };
    chain_.loginSend({this, onOutcome});
}

// `Ready` leaves `_keyRetry` set, so `post` sends "login" now. `abandonAll` must come after the
// dialog is opened, since it arranges what happens on dismissal.
void APIConnectManager::ApiLogin(SignInChain::Outcome outcome) {
    auto& dialogs = PopUpManager::Instance();
    switch (outcome) {
        case SignInChain::Outcome::Ready: return post();
        case SignInChain::Outcome::Failed: return failAll();
        case SignInChain::Outcome::Maintenance:
            dialogs.PopUpMainte(FireBaseManager::Instance().mmaintenanceMessage, "");
            break;
        case SignInChain::Outcome::UpdateRequired: dialogs.PopUpStore(); break;
    }
    abandonAll();
}

void APIConnectManager::post() {
    const Request& request = requests_.front();
    const std::string url = _keyRetry ? Setting::GetServerURL() + "login" : request.url;
    const std::string body = _keyRetry ? json::write(SignInChain::loginRecord()) : request.json;
    logs::debug("おくった！ {}", url);

    http::Fields form{{"data", encrypting() ? Crypt::Encrypt(body) : body}};
    if (!_userId.empty()) form.emplace_back("userid", _userId);
    // The server answers under the pair that the request came under, so the reply is deciphered and read on the worker
    // under the pair in force now. A pair that the receipt's reply brings meanwhile is for the requests after this one.
    auto pair = encrypting() ? std::optional(Crypt::pair()) : std::nullopt;
    jobs::run(
        [post = http::formPost(url, form), pair = std::move(pair)] {
            Answer answer{http::send(post)};
            if (answer.response.ok()) answer.reply = Reply::open(answer.response.body, pair ? &*pair : nullptr);
            return answer;
        },
        {this, &APIConnectManager::onResponse});
}

void APIConnectManager::onResponse(const Answer& answer) {
    const http::Response& response = answer.response;
    // After `RetryApi` this answer is dropped, even if it is an error, and the front request goes
    // out again after the new sign-in. The retry count is not raised.
    if (std::exchange(signInAgain_, false)) return signIn();
    if (response.networkError()) {
        logs::warn("The server cannot be reached: {}", response.error);
        return failAll();
    }
    // During a sign-in this repeats "login" alone, not the whole chain.
    if (response.httpError()) return mayRetry(1) ? post() : failAll();
    // Compared before the reply is looked at: the plain word holds no JSON object, so
    // `Reply::open` yields nothing for it and it would pass for an unreadable reply.
    if (response.body == kSignInExpired) return mayRetry(2) ? signIn() : failAll();

    const auto& reply = answer.reply;
    if (!reply) {
        logs::warn("The server's reply cannot be read");
        return failAll();
    }
    logs::debug("返ってきた！");
    onReply(*reply);
}

// The count is raised before it is compared with `kMostAttempts`, which is 2: the first error
// makes it 1 and allows another try, the second makes it 2 and does not. `kind` only marks the log
// line.
bool APIConnectManager::mayRetry(int kind) {
    logs::info("_retryCount{} = {}", kind, ++_retryCount);
    return _retryCount < kMostAttempts;
}

// The checks for a moved account, a failure code and another user come before anything is kept, so
// a reply stopped by them changes neither the cipher pair nor `StatusKeeper`.
void APIConnectManager::onReply(const Reply& reply) {
    if (_keyRetry && reply.envelope.error == common::kAccountMoved) return userMoved(true);
    if (reply.envelope.error >= 1) return refuse(reply.envelope);
    if (isOfAnotherUser(reply.envelope)) return userMoved(false);
    if (!reply.takeCipherPair()) return failAll();

    reply.applyToUserState();
    if (reply.envelope.userid) {
        _userId = *reply.envelope.userid;
        DispatchEvent(VelmorEvent::LOGIN_COMP);
    }
    // After "login" the parked request is posted, and its own reply comes through here with
    // `_keyRetry` off. For `Login` the url is empty, and this reply is the one its callback
    // receives.
    if (std::exchange(_keyRetry, false) && !requests_.front().url.empty()) return post();

    logs::debug("通信成功{}", reply.envelope.key && reply.envelope.iv ? 1 : 2);
    // The next request begins before `done` runs, so whatever `done` posts goes behind those
    // already waiting.
    const Request request = takeFirst();
    // The screen that would have lowered the loading guard is gone.
    if (request.awaited && !request.done) LoadingAnimeEnd();
    request.done(reply.json);
}

void APIConnectManager::refuse(const StandardAPI& envelope) {
    const std::string message = envelope.message.value_or("");
    logs::info("errorCode = {} errorMessage = {}", envelope.error, message);
    PopUpManager::Instance().PopUpError(envelope.error, message, kCommunicationTitle);
    // The logo screen has no other way on.
    if (requests_.front().url.empty()) return abandonAll();

    // The guards go down before `takeFirst`, which may raise the connecting guard for the next
    // request.
    GuardOff();
    recoverAfterDialog();
    takeFirst().failed();
}

bool APIConnectManager::isOfAnotherUser(const StandardAPI& envelope) {
    if (!_keyRetry) return false;
    // The expectation is used up by the first "login" reply without a failure code, even when the
    // user turns out to be the same.
    const bool expected = std::exchange(anotherUserExpected_, false);
    return !expected && envelope.userid && !_userId.empty() && *envelope.userid != _userId;
}

void APIConnectManager::userMoved(bool cloudUserToo) {
    logs::info("The account is no longer on this device");
    GuardOff();
    for (const Request& request : std::exchange(requests_, {})) request.failed();
    _keyRetry = false;

    _userId.clear();
    if (const auto thumbnail = FireBaseManager::thumbnailFile()) files::remove(*thumbnail);
    if (const auto bundle = bundleCache::fileOf(bundleCache::kInterfaceBundle)) files::remove(*bundle);
    StatusKeeper::reset();
    SaveLoadManager::Instance().ForgetAccount();
    if (cloudUserToo) FireBaseManager::Instance().SignOut();
    if (SceneRouter* router = SceneRouter::Instance()) router->LookUserId();

    auto& dialogs = PopUpManager::Instance();
    dialogs.PopUpAlert(kMovedText, kMovedTitle);
    dialogs.whenDismissed({this, &APIConnectManager::startAsNewUser});
}

void APIConnectManager::startAsNewUser() {
    // Anew even from the title, which still shows the old user's picture.
    if (SceneRouter* router = SceneRouter::Instance()) return router->ReturnTo("Title");
    ReturnTopMenu();
}

APIConnectManager::Request APIConnectManager::takeFirst() {
    Request request = std::move(requests_.front());
    requests_.pop_front();
    beginNext();
    return request;
}

void APIConnectManager::failAll() {
    PopUpManager::Instance().PopUpAlert(kCommunicationText, kCommunicationTitle);
    abandonAll();
}

void APIConnectManager::abandonAll() {
    leaveAfterDialog();
    // The queue is emptied before the callbacks run, so a `failed` that posts again neither
    // disturbs this loop nor has its new request dropped.
    for (const Request& request : std::exchange(requests_, {})) request.failed();
}

void APIConnectManager::communicationAlert() {
    PopUpManager::Instance().PopUpAlert(kCommunicationText, kCommunicationTitle);
    leaveAfterDialog();
}

void APIConnectManager::leaveAfterDialog() {
    GuardOff();
    PopUpManager::Instance().whenDismissed({this, &APIConnectManager::ReturnTopMenu});
}

void APIConnectManager::ReturnTopMenu() {
    Object& mover = Object::create("ErrorMoveSystem");
    mover.add<TransitonController>().MoveToTitle();
    mover.destroy();
    SoundManager::Instance().silenceMusic();
}

// Asks for a token first as things stand. Only if that fails does it sign in to the cloud and ask
// once more; a second failure goes to `giveUp`, so the attempts end. On success this client raises
// `GET_TOKEN` before `done` runs.
void APIConnectManager::GetToken(Callback<> done, Callback<> failed) {
    auto& cloud = FireBaseManager::Instance();
    if (!done) done = {&cloud, [&cloud] { cloud.DispatchEvent(FireBaseEvent::GET_TOKEN); }};

    const Callback<> FireBaseGetTokenOnly{this, [this, done] {
                                              DispatchEvent(FireBaseEvent::GET_TOKEN);
                                              done();
                                          }};
    const FireBaseManager::Failed giveUp{this, [this, failed] {
                                             communicationAlert();
                                             failed();
                                         }};
    const Callback<> FireBaseLoginToken{&cloud, [=, &cloud] { cloud.GetToken(FireBaseGetTokenOnly, giveUp); }};
    const FireBaseManager::Failed FireBaseGetTokenOnlyFailed{&cloud,
                                                             [=, &cloud] { cloud.Login(FireBaseLoginToken, giveUp); }};
    cloud.GetToken(FireBaseGetTokenOnly, FireBaseGetTokenOnlyFailed);
}

void APIConnectManager::RetryApi() { signInAgain_ = busy(); }

void APIConnectManager::Oracle() {
    constexpr const char* kTestUser = "100000000";
    Connect(Setting::GetServerURL() + "oracle", json::write(UserOracle{kTestUser}), {});
}

// Runs beside the queue, so it neither waits for requests nor holds them up. No callback reports
// the outcome.
void APIConnectManager::CashClear(const std::string& url) {
    jobs::submit([url] {
        const http::Response response = http::send({.url = url + "?key=kill"});
        if (response.networkError()) logs::warn("The server cannot be reached: {}", response.error);
    });
}

}  // namespace app
