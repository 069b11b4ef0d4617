#pragma once

#include <deque>

#include "app/backend/api/sign_in_chain.h"
#include "app/frame/events/event_dispatcher.h"

#include "app/backend/api/reply.h"
#include "platform/http.h"

namespace app {

inline constexpr std::string_view kCommunicationText = "通信環境を\nご確認ください。";
inline constexpr std::string_view kCommunicationTitle = "通信エラー";
/// The plain reply that asks the app to sign in again.
inline constexpr std::string_view kSignInExpired = "error100";
inline constexpr std::string_view kMovedText =
    "この端末のデータは\n別の端末に引き継がれました。\nはじめからスタートします。";
inline constexpr std::string_view kMovedTitle = "データ引継ぎ";

/// The client of the app's server. `api::post` is the short way to use it.
///
/// Requests go out one at a time, in order, each with its own callbacks. The client signs in when it has to, tries
/// once more after an HTTP error or "error100", and copies each reply's envelope into `StatusKeeper` before it calls
/// back. It raises `LOGIN_COMP` whenever a reply carries the user id.
///
/// When a request fails the client lowers its guards, shows the dialog and calls `failed`, so that the screen can undo
/// its own waiting state. After the communication alert, and after a sign-in that was stopped, the app returns to the
/// title, and the requests that were still waiting fail too. After a refusal the user stays on the screen, unless that
/// is not ready yet: then the dialog leads to the previous one.
///
/// A sign-in that finds the account gone to another device, or that comes back as another user than the one the app
/// holds, is told to the user. The app then forgets the old user and starts again at the title as a new one.
class APIConnectManager : public EventDispatcher {
public:
    /// Receives the reply's JSON text.
    using EventCallback = Callback<const std::string&>;

    /// The boot scene's, or else one without guards.
    static APIConnectManager& Instance();

    /// Any `method` but "POST" is `CashClear`.
    void Connect(std::string url, std::string json, EventCallback eventCallback, bool encript = true,
                 std::string_view method = "POST", Callback<> failed = {});

    /// Runs the sign-in chain; `eventCallback` receives the reply of "login".
    void Login(EventCallback eventCallback, Callback<> failed = {});

    /// Refreshes `FireBaseManager::idToken`, signing in again if need be, and calls `done`. Without `done` it raises
    /// `GET_TOKEN` on the cloud client instead. A failure ends in the communication alert.
    void GetToken(Callback<> done = {}, Callback<> failed = {});

    /// The loading guard, which a screen shows while it waits for its data.
    void LoadingAnimeStart() { show(loadingGurdAnime, true); }
    void LoadingAnimeEnd() { show(loadingGurdAnime, false); }
    /// The connecting guard, which the client shows by itself.
    void ConnectiongAnimeStart() { show(ConnectingGurdAnime, true); }
    void ConnectingAnimeEnd() { show(ConnectingGurdAnime, false); }
    void GuardOff();

    /// Lowers the guards and shows the communication alert, which leads to the title.
    void communicationAlert();
    /// Goes to the title and stops the music.
    void ReturnTopMenu();

    /// A transfer to this device is under way, so the next sign-in may rightly come back as another user.
    void expectAnotherUser() { anotherUserExpected_ = true; }

    /// Has the request under way sent again after a new sign-in, in place of its next reply.
    void RetryApi();
    void Oracle();
    /// Asks the server at `url` to drop its cache.
    void CashClear(const std::string& url);

    /// Whether a request is under way or waiting.
    bool busy() const { return !requests_.empty(); }

    /// Whether requests show the connecting guard: not until the logo screen is gone.
    static inline bool connectiong = false;

    /// Any of the three may be absent.
    Ref<Object> loadingGurdAnime, ConnectingGurdAnime, GurdCanas;

    /// The server's id for this user; empty until a reply has carried it.
    std::string _userId;

private:
    struct Request {
        /// Empty for `Login`.
        std::string url;
        std::string json;
        bool encrypted = true;
        EventCallback done;
        Callback<> failed;
        /// `done` had a living owner when the request was made.
        bool awaited = false;
    };

    static void show(const Ref<Object>& guard, bool shown);

    void awake() override;

    void enqueue(Request request);
    void beginNext();
    void signIn();
    void ApiLogin(SignInChain::Outcome outcome);
    void post();
    /// A response, with the reply already opened by the worker that fetched it.
    struct Answer {
        http::Response response;
        std::optional<Reply> reply;
    };
    void onResponse(const Answer& answer);
    bool mayRetry(int kind);
    void onReply(const Reply& reply);
    void refuse(const StandardAPI& envelope);
    /// Whether the reply to "login" is not of the user that the app holds.
    bool isOfAnotherUser(const StandardAPI& envelope);
    /// Tells the user that the data is on another device, drops every request and forgets the user. With
    /// `cloudUserToo`, this device's cloud user goes as well, since the server gives it no account any more.
    void userMoved(bool cloudUserToo);
    void startAsNewUser();
    bool encrypting() const { return _keyRetry || requests_.front().encrypted; }

    /// Ends the request under way and begins the next.
    Request takeFirst();
    /// Shows the communication alert and abandons every request.
    void failAll();
    /// For a dialog that has just been opened and that leads to the title.
    void abandonAll();
    void leaveAfterDialog();

    /// The first is under way.
    std::deque<Request> requests_;
    SignInChain chain_;
    /// "login" is under way on the first request's behalf.
    bool _keyRetry = false;
    bool signInAgain_ = false;
    bool anotherUserExpected_ = false;
    /// HTTP errors and "error100" count together, those of the request's "login" included.
    int _retryCount = 0;
};

}  // namespace app
