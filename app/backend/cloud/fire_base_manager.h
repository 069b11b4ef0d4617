#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "app/frame/events/event_dispatcher.h"
#include "app/frame/state/status_keeper.h"

namespace platform::cloud {
class Client;
}

namespace app {

/// The events of the cloud client.
struct FireBaseEvent {
    static constexpr std::string_view NONE = "none";
    static constexpr std::string_view LOGIN_END = "login_end";
    static constexpr std::string_view READ_FILE = "read_file";
    static constexpr std::string_view FAILD_FIREBASE = "failed_firebase";
    static constexpr std::string_view GET_KEY = "get_key";
    static constexpr std::string_view GET_TOKEN = "get_token";
    static constexpr std::string_view GET_TOKEN_FAILED = "get_token_failed";
    static constexpr std::string_view LOADING_COMPLETE = "loading_complete";
};

enum class CloudFailure {
    Absent,  ///< There is no such object, or its name is not allowed; trying again will not help.
    Other,
};

/// The client of the cloud backend: sign-in, ID tokens, the key node, file storage and push messaging.
///
/// Operations return at once, run one at a time in order, and report in a later step. One that is given a callback
/// reports to its own callbacks only, which is the form to prefer; one that is given none raises its event on the
/// client, where every listener hears it. A failure is logged and shows no dialog.
class FireBaseManager : public EventDispatcher {
public:
    using Done = Callback<>;
    /// Receives the bytes that were read, or takes no arguments.
    using Read = Callback<const std::string&>;
    using Failed = Callback<CloudFailure>;

    static FireBaseManager& Instance();

    /// With the saved e-mail and password if there are any, and otherwise anonymously, unless someone is signed in.
    /// `LOGIN_END` or `FAILD_FIREBASE`.
    void Login(Done done = {}, Failed failed = {});

    /// Forgets the signed-in user and the anonymous one that this device keeps, so that the next `Login` without an
    /// e-mail address makes a new user. It reports nothing; what comes after it waits for it.
    void SignOut();

    /// Puts a fresh token into `idToken`. `GET_TOKEN` or `GET_TOKEN_FAILED`.
    void GetToken(Done done = {}, Failed failed = {});

    /// Reads the key node into `Crypt` and the three fields below. `GET_KEY`, or no event.
    void GetKey(Done done = {}, Failed failed = {});

    /// Reads up to 1 MiB. `READ_FILE`, with the bytes in `data`, or `FAILD_FIREBASE`.
    void StorageRead(std::string_view path, Read done = {}, Failed failed = {});

    /// Reads the bundle of that name, up to 7 MiB, and with `saveFlg` writes it into the cache first.
    /// `LOADING_COMPLETE`, with the bytes in `data`, or `FAILD_FIREBASE`.
    void StorageBinaryLoad(std::string_view path, bool saveFlg, Read done = {}, Failed failed = {});

    /// Fetches the bundle of that name into the cache. `LOADING_COMPLETE` or `FAILD_FIREBASE`.
    void StorageDownLoad(std::string_view path, Done done = {}, Failed failed = {});

    /// The same, under another name in the cache, and logged as a read.
    void cacheBundleAs(std::string_view bundle, std::string_view cachedName, Done done, Failed failed);

    /// Uploads `thumbnailFile`. `VelmorEvent::UPLOAD_END`, or no event.
    void ThumbnailUpload(Done done = {}, Failed failed = {});
    /// The user's own thumbnail in the cache; nothing when the user id makes no safe name.
    static std::optional<std::filesystem::path> thumbnailFile();

    /// From now on a sign-in also fetches `MessageToken`, and received messages are logged.
    void GetMessageToken() { listening_ = true; }

    /// Posts JSON to a route of the backend, such as "/store/buy", as the signed-in user, and gives the reply's body.
    void Post(std::string_view route, std::string json, Read done, Failed failed);

    /// They take effect in the order of the calls and report nothing.
    void Subscribe(std::string topic);
    void Unsubscribe(std::string topic);

    /// The signed-in cloud user's id.
    std::string GetUserId() const { return UserInfo.value_or(""); }
    /// What the server takes as `idToken`: the token, or in staging mode the cloud user's id.
    std::string identityProof() const;
    static std::string_view GetAssetBundleFireBasePath();

    // E-mail accounts and the user's node. Each only logs how it went.
    void MailLogin(std::string loginEmail, std::string loginPass);
    void MailConfirm();
    /// Saves the address and password for later sign-ins.
    void EmailUserCreate(std::string loginEmail, std::string loginPass);
    /// Links the signed-in user to an address and password.
    void EmailAccount(std::string loginEmail, std::string loginPass);
    /// Changes them.
    void EmailAccount2(std::string loginEmail, std::string loginPass);
    /// `CreateUserData`, unless the node can be read.
    void OnCreateUser();
    void CreateUserData();

    /// The bytes of the last read that raised an event.
    std::string data;
    /// The id of the user who signed in last.
    std::optional<std::string> UserInfo;
    std::string MessageToken = "none";
    std::string idToken;

    std::string ServerAppVer = "1.0.0";
    /// 1 during maintenance.
    int mmaintenance = 0;
    /// With its escapes resolved.
    std::string mmaintenanceMessage = "現在メンテ中です";

private:
    /// How an operation's outcome is handed over: to callbacks, or else as one of two events.
    struct Report {
        Read done;
        Failed failed;
    };

    void awake() override;
    void update() override;

    /// The events that an operation raises when its caller gave no callback. `NONE` raises nothing.
    struct Events {
        std::string_view done;
        std::string_view failed = FireBaseEvent::NONE;
    };
    /// Takes an operation's result in, and may turn it down, which makes the operation fail.
    using Take = std::function<bool(const std::string&)>;

    /// To the caller's callbacks, if it gave any, or else as `events`. A read's event finds the bytes in `data`.
    Report reportTo(Read done, Failed failed, Events events);
    Report reportTo(Done done, Failed failed, Events events);
    /// `take` has the result before `report` hears of it.
    Report takingFirst(Take take, Report report);
    Failed raising(std::string_view failedEvent);
    /// Runs `work` with the client on a worker. `what` begins the log line of a failure.
    template <class Work>
    void run(std::string what, Work work, Report report, std::string_view lane);
    template <class Work>
    void runLogged(std::string what, Work work, Read then = {});

    /// A bundle read into memory, or downloaded into the cache; each has its own log lines.
    enum class BundleRead { Load, Download };
    void readBundle(std::string_view bundle, std::optional<std::string_view> cachedName, Report report,
                    BundleRead kind);
    bool takeKeyNode(const std::string& text);
    void fetchMessages();

    std::shared_ptr<cloud::Client> auth;
    /// The database's address, which does not change during a run.
    std::string _databaseReference;
    bool listening_ = false;
    bool fetchingMessages_ = false;
};

}  // namespace app
