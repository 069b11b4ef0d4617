/*
 * Runs the cloud client's calls as jobs and brings their results back into this component: the
 * user, the ID token, the push token and what the key node holds. An operation is made of a `work`
 * lambda, which runs on a lane with copies of what it needs, and a `Report`, which says whom to
 * tell. `run` joins the two, `reportTo` chooses between callbacks and events, and `takingFirst`
 * stores a result before anyone hears of it.
 */
#include "app/backend/cloud/fire_base_manager.h"

#include "app/backend/api/crypt.h"
#include "app/backend/api/records.h"
#include "app/backend/bundles/bundle_cache.h"
#include "app/frame/state/save_load_manager.h"
#include "engine/core/jobs.h"
#include "platform/cloud.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/settings.h"

namespace app {
namespace {

using Client = cloud::Client;
using Outcome = cloud::Result<std::string>;

constexpr std::string_view kCloudLane = "cloud";
// Apart, so that 77 subscriptions do not hold up a screen's download.
constexpr std::string_view kPushLane = "push";

// The limits handed to `readObject`: 1 << 20 is 1,048,576 and 7 << 20 is 7,340,032.
constexpr size_t kFileLimit = 1 << 20;
constexpr size_t kBundleLimit = 7 << 20;
// Thirty seconds, counted in steps, to be compared with `Time::frame()`.
constexpr int kStepsBetweenMessageChecks = 30 * Time::kStepsPerSecond;

// The fields are optional so that a missing one can be told from an empty text or a zero.
// `takeKeyNode` insists on all five.
struct KeyNode {
    std::optional<std::string> key, iv, ver;
    std::optional<int> maintenance;
    std::optional<std::string> maintenanceMessage;
    RECORD(key, iv, ver, maintenance, maintenanceMessage)
};

// These two let `run` take work that returns a text as well as work that returns just success or
// failure. The latter reports an empty text.
Outcome asOutcome(Outcome outcome) { return outcome; }
Outcome asOutcome(cloud::Result<> result) { return {result.failure, std::move(result.error)}; }

// As `NotFound`, a rejected name reaches the caller as `CloudFailure::Absent`, the same as an
// object that does not exist.
Outcome unsafeName() { return {cloud::Failure::NotFound, "the name would leave its folder"}; }

Outcome readObject(Client& client, const std::string& root, const std::string& path, size_t limit) {
    return files::safeRelativePath(path) ? client.readObject(root, path, limit) : unsafeName();
}

}  // namespace

FireBaseManager& FireBaseManager::Instance() {
    static Ref<FireBaseManager> instance;
    return persistentInstance(instance, "FireBaseManager");
}

void FireBaseManager::awake() {
    // Shared, because each job holds its own pointer and may still be running when this object is
    // gone.
    auth = std::make_shared<Client>(settings().server());
    _databaseReference = Setting::GetRealTimeDBURL();
    logs::debug("{}", _databaseReference);
}

// ---- Running operations

FireBaseManager::Report FireBaseManager::reportTo(Read done, Failed failed, Events events) {
    // One callback is enough to turn the events off for both outcomes. With neither, the outcome
    // is raised as an event.
    if (done || failed) return {std::move(done), std::move(failed)};
    const auto raiseDone = [this, event = events.done](const std::string& bytes) {
        // Set before the event, so that its listeners find the result in `data`.
        data = bytes;
        DispatchEvent(event);
    };
    return {{this, raiseDone}, raising(events.failed)};
}

FireBaseManager::Report FireBaseManager::reportTo(Done done, Failed failed, Events events) {
    if (done || failed) return {{this, [done](const std::string&) { done(); }}, std::move(failed)};
    return {{this, [this, event = events.done](const std::string&) { DispatchEvent(event); }}, raising(events.failed)};
}

// Lets `take` store or check a result before the report goes out. When `take` returns false, a
// call that worked is reported as failed, with `CloudFailure::Other`.
FireBaseManager::Report FireBaseManager::takingFirst(Take take, Report report) {
    const auto onResult = [take = std::move(take), report](const std::string& result) {
        take(result) ? report.done(result) : report.failed(CloudFailure::Other);
    };
    return {{this, onResult}, report.failed};
}

FireBaseManager::Failed FireBaseManager::raising(std::string_view failedEvent) {
    // An empty callback means that nobody is told; `run` has logged the failure by then.
    if (failedEvent == FireBaseEvent::NONE) return {};
    // The event's name is kept as a view, so it has to outlive the operation, as a constant does.
    return {this, [this, failedEvent] { DispatchEvent(failedEvent); }};
}

// Runs `work` on the lane and reports back through a callback tied to this object. A failure is
// logged with `what` in front. `NotFound` becomes `Absent` and every other failure becomes
// `Other`, so callers can tell a thing that is not there from one that could not be had.
template <class Work>
void FireBaseManager::run(std::string what, Work work, Report report, std::string_view lane) {
    const auto onOutcome = [what = std::move(what), report = std::move(report)](const Outcome& outcome) {
        if (outcome) return report.done(outcome.value);
        logs::warn("{}: {}", what, outcome.error);
        report.failed(outcome.failure == cloud::Failure::NotFound ? CloudFailure::Absent : CloudFailure::Other);
    };
    // The job gets the client pointer and not `this`, so `work` must carry copies of any members
    // it uses.
    jobs::run([client = auth, work = std::move(work)] { return asOutcome(work(*client)); }, {this, onOutcome}, lane);
}

// For operations whose failure nobody waits for: it is logged by `run`, and `then` is called on
// success alone.
template <class Work>
void FireBaseManager::runLogged(std::string what, Work work, Read then) {
    const auto done = [what, then](const std::string& result) {
        logs::info("{} succeeded", what);
        then(result);
    };
    run(what + " failed", std::move(work), {{this, done}}, kCloudLane);
}

// ---- Signing in

void FireBaseManager::Login(Done done, Failed failed) {
    const auto& saved = SaveLoadManager::Instance();
    // Both halves must have been saved; with one of them missing the sign-in does without mail.
    const bool byMail = saved.LoginEmail() != SaveLoadManager::kNone && saved.LoginPass() != SaveLoadManager::kNone;
    // Carries the token from the job to `keep`. It starts as the present token, so when none is
    // asked for, or the request fails, `keep` writes back the same value.
    const auto pushToken = std::make_shared<std::string>(MessageToken);

    const auto signIn = [byMail, email = saved.LoginEmail(), password = saved.LoginPass(), pushToken,
                         wantsPushToken = listening_ && MessageToken == "none"](Client& client) {
        // Starts from the user the client already has. A saved mail pair signs in regardless, and
        // an anonymous user is made just when there is no user yet.
        Outcome user{.value = client.userId()};
        if (byMail) {
            user = client.signInWithEmail(email, password);
        } else if (user.value.empty()) {
            logs::debug("匿名認証開始します");
            user = client.signInAnonymously();
        }
        // Here, so that the "login" request which follows can carry it.
        if (user && wantsPushToken) {
            // A failure here does not fail the sign-in, because `user` is what is returned.
            if (const Outcome token = client.pushToken()) *pushToken = token.value;
        }
        return user;
    };
    const auto keep = [this, pushToken](const std::string& user) {
        UserInfo = user;
        MessageToken = *pushToken;
        return true;
    };
    run("The cloud sign-in failed", signIn,
        takingFirst(keep, reportTo(done, failed, {FireBaseEvent::LOGIN_END, FireBaseEvent::FAILD_FIREBASE})),
        kCloudLane);
}

void FireBaseManager::SignOut() {
    // Cleared at once and not when the job ends, so `update` stops asking for messages straight
    // away.
    UserInfo.reset();
    idToken.clear();
    // The push token belongs to the user.
    MessageToken = "none";
    const auto forget = [](Client& client) { return client.forgetUser(); };
    run("Forgetting the cloud user failed", forget, {}, kCloudLane);
}

void FireBaseManager::GetToken(Done done, Failed failed) {
    const auto refresh = [](Client& client) { return client.refreshIdToken(); };
    // Runs on success alone, so a failed refresh leaves the previous token in place.
    const auto keep = [this](const std::string& token) {
        idToken = token;
        return true;
    };
    run("No ID token was given", refresh,
        takingFirst(keep, reportTo(done, failed, {FireBaseEvent::GET_TOKEN, FireBaseEvent::GET_TOKEN_FAILED})),
        kCloudLane);
}

std::string FireBaseManager::identityProof() const { return Setting::isStg ? GetUserId() : idToken; }

void FireBaseManager::GetKey(Done done, Failed failed) {
    logs::debug("GetKey");
    // The root is copied, because the job runs apart from this object.
    const auto read = [root = _databaseReference](Client& client) { return client.readNode(root, "encript"); };
    const auto keep = [this](const std::string& text) { return takeKeyNode(text); };
    run("RealTimeDBからデータを取得するのに失敗しました", read,
        takingFirst(keep, reportTo(done, failed, {FireBaseEvent::GET_KEY})), kCloudLane);
}

// Takes over all of the node or nothing. The members are written after the last check, so a
// rejected node leaves the earlier version and maintenance state as they were.
bool FireBaseManager::takeKeyNode(const std::string& text) {
    // Text that cannot be read becomes an empty node, which the check for completeness then turns
    // away.
    const KeyNode node = json::tryRead<KeyNode>(text).value_or(KeyNode{});
    const bool whole = node.key && node.iv && node.ver && node.maintenance && node.maintenanceMessage;
    // The order matters: `setPair` is reached just for a complete node, so an incomplete one does
    // not touch the cipher pair.
    if (!whole || !Crypt::setPair(*node.key, *node.iv)) {
        logs::warn("The key node cannot be used");
        return false;
    }
    logs::debug("Completed");
    ServerAppVer = *node.ver;
    mmaintenance = *node.maintenance;
    mmaintenanceMessage = *node.maintenanceMessage;
    return true;
}

// ---- Storage

void FireBaseManager::StorageRead(std::string_view path, Read done, Failed failed) {
    // The path is copied, since the caller's view may have ended before the job runs.
    const auto read = [root = Setting::GetStrageURL(), path = std::string(path)](Client& client) {
        return readObject(client, root, path, kFileLimit);
    };
    run(fmt::format("{}{}の読み込みに失敗しました", Setting::GetStrageURL(), path), read,
        reportTo(done, failed, {FireBaseEvent::READ_FILE, FireBaseEvent::FAILD_FIREBASE}), kCloudLane);
}

void FireBaseManager::Post(std::string_view route, std::string json, Read done, Failed failed) {
    const auto post = [route = std::string(route), json = std::move(json)](Client& client) {
        return client.post(route, json);
    };
    // The report is built directly and not through `reportTo`, so a post without callbacks raises
    // no event.
    run(fmt::format("The post to {}", route), post, {std::move(done), std::move(failed)}, kCloudLane);
}

void FireBaseManager::StorageBinaryLoad(std::string_view path, bool saveFlg, Read done, Failed failed) {
    // With `saveFlg` the bundle is cached under its own name; without it the bytes go to the
    // caller and no file is written.
    readBundle(path, saveFlg ? std::optional(path) : std::nullopt,
               reportTo(done, failed, {FireBaseEvent::LOADING_COMPLETE, FireBaseEvent::FAILD_FIREBASE}),
               BundleRead::Load);
}

void FireBaseManager::StorageDownLoad(std::string_view path, Done done, Failed failed) {
    readBundle(path, path, reportTo(done, failed, {FireBaseEvent::LOADING_COMPLETE, FireBaseEvent::FAILD_FIREBASE}),
               BundleRead::Download);
}

void FireBaseManager::cacheBundleAs(std::string_view bundle, std::string_view cachedName, Done done, Failed failed) {
    // A read, as far as the log goes: only `StorageDownLoad` tells of downloads.
    readBundle(bundle, cachedName,
               reportTo(done, failed, {FireBaseEvent::LOADING_COMPLETE, FireBaseEvent::FAILD_FIREBASE}),
               BundleRead::Load);
}

// The common path of the three bundle reads. `bundle` names the object in the storage and
// `cachedName` the file in the cache, and the two may differ: "uitalent_" with a talent's id is
// saved as "uitalent". Without `cachedName` nothing is saved. `kind` affects the log texts and
// nothing else.
void FireBaseManager::readBundle(std::string_view bundle, std::optional<std::string_view> cachedName, Report report,
                                 BundleRead kind) {
    const std::string folder = Setting::GetStrageURL().append(bundleCache::kStorageFolder);
    const std::optional<std::string> name = bundleCache::fileName(bundle);
    const auto read = [folder, name, kind, save = cachedName.has_value(),
                       file = bundleCache::fileOf(cachedName.value_or(bundle))](Client& client) -> Outcome {
        if (!name || !file) return unsafeName();
        // The whole object is in memory before the file is touched, so a failed download leaves
        // the cached bundle as it was.
        Outcome outcome = client.readObject(folder, *name, kBundleLimit);
        if (!outcome) return outcome;
        // A result that cannot be saved counts as a failure even though the bytes arrived, and the
        // caller sees it as `Other`.
        if (save && !files::write(*file, outcome.value))
            return {cloud::Failure::Refused, "the cache cannot be written"};
        logs::debug("{}", kind == BundleRead::Download ? "File downloaded." : "成功");
        return outcome;
    };
    const bool downloading = kind == BundleRead::Download;
    // A rejected name has no file name, so the log shows it as it was given.
    run(fmt::format("{}{}{}に失敗しました", folder, name.value_or(std::string(bundle)),
                    downloading ? "のダウンロード" : "の読み込み"),
        read, std::move(report), kCloudLane);
}

std::string_view FireBaseManager::GetAssetBundleFireBasePath() { return bundleCache::kStorageFolder; }

std::optional<files::Path> FireBaseManager::thumbnailFile() {
    // The user's id becomes part of a file name, so the result is checked before it is joined to
    // the cache folder.
    const std::string name = "thum" + StatusKeeper::UserID + ".png";
    return files::isSafeName(name) ? files::inside(folders::cache(), name) : std::nullopt;
}

void FireBaseManager::ThumbnailUpload(Done done, Failed failed) {
    const auto upload = [root = Setting::GetStrageURL(), file = thumbnailFile()](Client& client) -> cloud::Result<> {
        // A rejected name and an unreadable file end alike, as `NotFound`.
        auto bytes = file ? files::read(*file) : std::nullopt;
        if (!bytes) return {cloud::Failure::NotFound, "there is no thumbnail in the cache"};
        // The object keeps the cached file's name: with the id 42, "thum42.png" goes to
        // "thumbnail/thum42.png".
        return client.writeObject(root, "thumbnail/" + file->filename().string(), std::move(*bytes));
    };
    run("The thumbnail was not uploaded", upload, reportTo(done, failed, {VelmorEvent::UPLOAD_END}), kCloudLane);
}

// ---- Push messaging

void FireBaseManager::Subscribe(std::string topic) {
    const auto subscribe = [topic](Client& client) { return client.subscribe(topic); };
    // The empty report means that no caller hears of the outcome; a failure is logged.
    run("Subscribing to " + topic + " failed", subscribe, {}, kPushLane);
}

void FireBaseManager::Unsubscribe(std::string topic) {
    const auto unsubscribe = [topic](Client& client) { return client.unsubscribe(topic); };
    run("Unsubscribing from " + topic + " failed", unsubscribe, {}, kPushLane);
}

void FireBaseManager::update() {
    // Messages are fetched for a signed-in user and one fetch at a time. At 60 steps a second the
    // check falls on every 1,800th frame. One that finds a fetch still open is passed over, and
    // the next comes a full interval later.
    if (listening_ && UserInfo && !fetchingMessages_ && Time::frame() % kStepsBetweenMessageChecks == 0)
        fetchMessages();
}

void FireBaseManager::fetchMessages() {
    // Set before the job starts and cleared by its callback, which keeps two fetches from
    // overlapping.
    fetchingMessages_ = true;
    const auto onMessages = [this](const std::vector<cloud::Message>& messages) {
        fetchingMessages_ = false;
        for (const auto& message : messages) logs::info("Received a new message from: {}", message.from);
    };
    // Just the value is taken, so a failed fetch also reaches `onMessages` and the flag is
    // cleared.
    jobs::run([client = auth] { return client->takeMessages().value; }, {this, onMessages}, kPushLane);
}

// ---- E-mail accounts and the user's node

void FireBaseManager::MailLogin(std::string loginEmail, std::string loginPass) {
    const auto signIn = [=](Client& client) { return client.signInWithEmail(loginEmail, loginPass); };
    // Each successful sign-in of this kind goes on to ask for a verification e-mail.
    const auto keep = [this](const std::string& user) {
        UserInfo = user;
        MailConfirm();
    };
    runLogged("The e-mail sign-in", signIn, {this, keep});
}

void FireBaseManager::MailConfirm() {
    runLogged("Asking for a verification e-mail", [](Client& client) { return client.sendVerificationEmail(); });
}

void FireBaseManager::EmailUserCreate(std::string loginEmail, std::string loginPass) {
    const auto create = [=](Client& client) { return client.createEmailUser(loginEmail, loginPass); };
    // The pair is saved once the account exists, not before, because `Login` signs in by mail as
    // soon as it finds a saved pair.
    const auto keep = [=, this](const std::string& user) {
        SaveLoadManager::Instance().SaveEmail(loginEmail, loginPass);
        UserInfo = user;
    };
    runLogged("Making the e-mail account", create, {this, keep});
}

void FireBaseManager::EmailAccount(std::string loginEmail, std::string loginPass) {
    // The pair is not saved on the device, so linking does not change which way `Login` signs in.
    runLogged("Linking the e-mail address", [=](Client& client) { return client.linkEmail(loginEmail, loginPass); });
}

void FireBaseManager::EmailAccount2(std::string loginEmail, std::string loginPass) {
    const auto change = [=](Client& client) { return client.changeEmail(loginEmail, loginPass); };
    // The old pair would lock this device out at its next sign-in.
    const auto keep = [=] {
        auto& saved = SaveLoadManager::Instance();
        // Replaces a saved pair but does not add one: a device that signs in without mail goes on
        // doing so.
        if (saved.LoginEmail() != SaveLoadManager::kNone) saved.SaveEmail(loginEmail, loginPass);
    };
    runLogged("Changing the e-mail address", change, {this, keep});
}

void FireBaseManager::OnCreateUser() {
    // The read is a probe. When it succeeds nothing follows and the node stays as it is; its
    // failure callback is what leads to `CreateUserData`.
    const auto read = [root = _databaseReference](Client& client) {
        // The id is asked for inside the job, so it is that of the user signed in when the job
        // runs, not when it was queued.
        return client.readNode(root, "keys/" + client.userId());
    };
    run("The user's node was not read", read, {.failed = {this, &FireBaseManager::CreateUserData}}, kCloudLane);
}

void FireBaseManager::CreateUserData() {
    // As in the probe, the client names the user inside the job, so both build the path in the
    // same way.
    runLogged("Writing the user's node", [root = _databaseReference](Client& client) {
        return client.writeNode(root, "keys/" + client.userId(), json::write(UserData{"1"}));
    });
}

}  // namespace app
