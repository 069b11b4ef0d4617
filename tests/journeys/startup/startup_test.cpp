/*
 * Drives the app by taps and waits through registration, the first download, later starts and the
 * move of an account to a second device. Tests that need an existing account call drive("home")
 * first, then launch again on the data that run left. Others fill in the form themselves, so they
 * can step in between the taps that register. Network faults come from an interceptor that reads
 * `failing` at each exchange, so a test can end the fault while the app runs. Checks look at the
 * screen, the app's static state, the bundle cache and, in places, the server's database.
 */
#include "app/backend/api/api.h"
#include "app/backend/api/api_connect_manager.h"
#include "app/backend/api/records.h"
#include "app/backend/bundles/bundle_cache.h"
#include "app/backend/cloud/fire_base_manager.h"
#include "app/frame/startup/loading.h"
#include "app/frame/state/save_load_manager.h"
#include "common/roster.h"
#include "engine/ui/image.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/text.h"
#include "server/core/call.h"
#include "server/server.h"
#include "tests/driver/journey.h"

namespace app {
namespace {

using testing::HasSubstr;

// Leaves out the number that stands before it, so the tests don't depend on the size of the
// download.
constexpr const char* kDownloadNotice = "MBの容量をダウンロードします";

struct Startup : driver::Journey {
    // The interceptor would otherwise outlive the test, and the one set by watchNetwork() holds a
    // pointer to this fixture.
    ~Startup() override { http::setInterceptor({}); }

    /// From now on, exchanges whose address ends in `failing` find no connection. Every address is noted.
    void watchNetwork() {
        // Only exchanges made after this call are noted, so a test that wants just the second
        // start calls it after drive("home").
        http::setInterceptor([this](const http::Request& request, http::Transport network) {
            addresses.push_back(request.url);
            // Every string ends with the empty string, so without the first check an empty
            // `failing` would cut off every exchange.
            const bool fails = !failing.empty() && request.url.ends_with(failing);
            return fails ? http::Response::failed() : network(request);
        });
    }

    // Names come in the order of the requests, with repeats and failed attempts included. An
    // address ending in "/mascot_icons.bundle" gives "mascot_icons"; one ending in "/login" has no
    // extension and is skipped.
    std::vector<std::string> bundlesFetched() const {
        std::vector<std::string> names;
        for (const std::filesystem::path address : addresses) {
            if (address.extension() == ".bundle") names.push_back(address.stem());
        }
        return names;
    }

    /// A transfer code for the account of the running app, as its settings screen asks for one.
    std::string issueTransferCode() {
        auto& client = APIConnectManager::Instance();
        std::string code;
        // The callback writes to the local `code` by reference, so this function must not return
        // before the reply has come; the wait below sees to that.
        api::post("modelChangeCode", SendModelChangeJson{FireBaseManager::Instance().identityProof(), "codeGet"},
                  {&client, [&](const std::string& reply) { code = json::read<Get_ModelChangeCode>(reply).encKey; }});
        until([&] { return !code.empty(); });
        return code;
    }

    /// Registers in a run of its own, and then makes the cache's "mascot_icons" an old version.
    void installWithAnOldBundle() {
        ASSERT_TRUE(drive("home"));
        const auto list = options.launch.data / "cache/assetbundle.csv";
        std::string aged;
        for (const auto& line : text::lines(*files::read(list))) {
            // The comma in the prefix keeps a bundle whose name merely begins the same from
            // matching. All other lines are copied as they are, so the next start finds just one
            // bundle out of date.
            aged += (line.starts_with("mascot_icons,") ? "mascot_icons,1,1" : line) + "\n";
        }
        ASSERT_TRUE(files::write(list, aged));
    }

    void passTitle() {
        untilScene("Title");
        tap("タップしてスタート");
    }

    // Ends on the form with every field set and 登録する not yet tapped, so each test decides what
    // happens to the registration itself.
    void fillInForm() {
        launch();
        passTitle();
        tap("同意する");
        typeInto("@UserName", "ひなた");
        tap("お気に入りの月を選択");
        tap("4月");
        tap("地域を選択");
        tap("北海道");
        tap("@ButtonMan");
        tap("@TalentIcon(Clone)");
        tap("はい");
        tap("@ButtonMascotte");
        tap("@MascotButtons/Varro");
        tap("@MascotIcon(Clone)");
        tap("はい");
        untilScene("FirstLogin");
    }

    // May be changed while the app runs; the next exchange already goes by the new value.
    std::string failing;
    std::vector<std::string> addresses;
};

TEST_F(Startup, ANewUserRegistersDownloadsAndIsWelcomedHome) {
    fillInForm();
    EXPECT_TRUE(sees("ひなた"));
    EXPECT_TRUE(sees("北海道"));
    tap("登録する");
    tap("はい");
    untilText(kDownloadNotice);
    tap("OK");
    untilText("100%");
    untilScene("TopMenu");
    // Two notices follow each other, each closed by its own OK: the first tap ends the tutorial,
    // the second the login bonus.
    EXPECT_FALSE(sees("ログインボーナス")) << "not before the tutorial is closed";
    tap("OK");
    untilText("ログイン1日目");
    tap("OK");
    EXPECT_TRUE(sees("2024.05.15 WED"));
    // These values follow from the taps in fillInForm(): 4月 gives month 4, and the icons tapped
    // there give the mascot and the talent. Change them together.
    EXPECT_EQ(StatusKeeper::MascotId, "28");
    EXPECT_EQ(StatusKeeper::BirthdayMonth, 4);
    EXPECT_EQ(Object::find("Talent")->get<Image>().sprite.name(), "hm_0101");
}

TEST_F(Startup, RequestsShowTheConnectingGuardFromTheTitlesFirstStep) {
    launch();
    // Stays empty if the title is never seen, so the comparison with true at the end fails for a
    // missed sample as well as for a missing guard.
    std::optional<bool> guarded;
    // The sample is taken once, after the first step that leaves a "Title" scene. Taken before
    // step() it would be a step late, when the title's components may already have set the guard
    // themselves.
    app().wrapSteps([&](auto step) {
        step();
        // The title's components start in the next step.
        if (!guarded && scenes::find("Title")) guarded = APIConnectManager::connectiong;
    });
    untilScene("Title");
    EXPECT_EQ(guarded, true);
}

TEST_F(Startup, TheFormNamesWhatIsMissingAndThePolicyCanBeDeclined) {
    launch();
    passTitle();
    tap("同意しない");
    // Declining must lead to a title that can be started again, which the second passTitle()
    // proves.
    wait(3);
    passTitle();
    tap("同意する");
    // The name is one that the form refuses and the other fields are left unset, so a single
    // notice has to carry both complaints: the four missing fields joined by commas, then the
    // name.
    typeInto("@UserName", "unkown");
    tap("登録する");
    untilText("お気に入りの月,地域,推しメン,マスコットを設定してください。使用できない名前です。");
}

TEST_F(Startup, ASecondAttemptToRegisterSendsTheSameMascot) {
    fillInForm();
    watchNetwork();
    failing = "/profileset";
    tap("登録する");
    tap("はい");
    untilText("通信環境を");
    // The fault ends before the notice is closed, so whatever the app sends from here on gets
    // through.
    failing.clear();
    tap("OK");
    passTitle();
    untilScene("FirstLogin");
    home();
    // In the test of the moved account, home() registers a blank form as こはる. Finding ひなた here
    // shows that the entries of the failed attempt were kept.
    EXPECT_EQ(StatusKeeper::UserName, "ひなた");
    EXPECT_EQ(StatusKeeper::MascotId, "28");
}

TEST_F(Startup, ARegistrationWhoseReplyIsLostIsNotAskedForAgain) {
    fillInForm();
    http::setInterceptor([](const http::Request& request, http::Transport network) {
        // Unlike watchNetwork(), this lets the request through first and only then drops the
        // reply: the server has carried out the registration, but the app is told that it failed.
        const http::Response response = network(request);
        return request.url.ends_with("/profileset") ? http::Response::failed() : response;
    });
    tap("登録する");
    tap("はい");
    untilText("通信環境を");
    tap("OK");
    passTitle();
    // Reaching the download instead of the form shows that the app went by what the server knows,
    // not by the failed exchange.
    untilScene("Loading");
}

TEST_F(Startup, ASecondStartDownloadsNothing) {
    ASSERT_TRUE(drive("home"));
    watchNetwork();
    launch();
    passTitle();
    untilScene("TopMenu");
    EXPECT_THAT(bundlesFetched(), testing::IsEmpty());
    EXPECT_TRUE(canTap("@Icons/room")) << "neither the tutorial nor the day's bonus comes twice";
}

TEST_F(Startup, AChangedBundleIsFetchedAlone) {
    installWithAnOldBundle();
    watchNetwork();
    launch();
    home();
    // Exactly one fetch is allowed: a second bundle, or the same one fetched twice, would fail the
    // match.
    EXPECT_THAT(bundlesFetched(), testing::ElementsAre("mascot_icons"));
    EXPECT_GT(bundleCache::readCachedList().at("mascot_icons"), 1);
}

TEST_F(Startup, AFailedUpdateIsTriedAgainAtTheNextStart) {
    installWithAnOldBundle();
    failing = "mascot_icons.bundle";
    watchNetwork();
    launch();
    home();
    // Home is reached in spite of the failure, but the list must keep version 1. Were the new
    // version noted without its file, the next start would take the bundle for current.
    EXPECT_EQ(bundleCache::readCachedList().at("mascot_icons"), 1);
}

TEST_F(Startup, AnInterruptedDownloadIsFinishedAtTheNextStart) {
    fillInForm();
    tap("登録する");
    tap("はい");
    untilText(kDownloadNotice);
    tap("OK");
    // Long enough for the download to be under way and short enough that it isn't finished; the
    // next check guards the latter.
    frames(10);
    EXPECT_FALSE(sees("100%"));
    // Taken before quit(), because the Loading object that holds the list goes away with the app.
    const auto wanted = bundleCache::parseRemoteList(Object::find("Loading")->get<Loading>().FireBaseText);
    quit();

    ASSERT_TRUE(drive("home"));
    // Compares the cache with the list the interrupted run was working through, so a bundle left
    // half done would show up here.
    EXPECT_THAT(bundleCache::outdated(wanted), testing::IsEmpty());
}

TEST_F(Startup, AKnownUserWhoseFirstSignInFailsIsNotSentToRegister) {
    ASSERT_TRUE(drive("home"));
    failing = "/login";
    watchNetwork();
    launch();
    untilText("通信環境を");
    failing.clear();
    tap("OK");
    passTitle();
    untilScene("TopMenu");
    // The set of visited scenes also catches one that came and went between two waits.
    EXPECT_FALSE(app().scenesVisited().contains("FirstLogin"));
}

TEST_F(Startup, TheTitleLeadsByTheFlagThatATransferClears) {
    launch();
    untilScene("Title");
    // Makes sure the flag starts out true; otherwise clearing it below would prove nothing.
    ASSERT_TRUE(StatusKeeper::FirstUser);
    // As a transfer leaves it, before any reply has told this device the account's profile.
    StatusKeeper::FirstUser = false;
    passTitle();
    tap("同意する");
    untilScene("Loading");
    EXPECT_FALSE(app().scenesVisited().contains("FirstLogin"));
}

TEST_F(Startup, AnAccountMovesToASecondDevice) {
    launch();
    home();
    auto& client = APIConnectManager::Instance();
    // Has to be asked for while this device still holds the account.
    const std::string code = issueTransferCode();

    // The placeholders are filled in order: the code, the user's ID and the download notice. The
    // last command prints the screen, which becomes the last of second.lines, and the 60 frames
    // before it give a bonus notice time to appear.
    const auto second = driveDevice("second", fmt::format(R"(
        until scene Title
        tap データ引継ぎ
        tap 引継ぐ
        until text 引継ぎコード、ユーザーIDを入力してください。
        tap OK
        tap @Code
        type {}
        tap @UserId
        type {}
        tap 引継ぐ
        until text 引継ぎ成功しました
        tap OK
        tap @TapArea
        tap 同意する
        until text {}
        tap OK
        until scene TopMenu
        tap OK
        frames 60
        see)",
                                                          code, client._userId, kDownloadNotice));
    ASSERT_TRUE(second);
    EXPECT_THAT(second.lines.back(), testing::Not(HasSubstr("ログインボーナス"))) << "the account has had today's";
    // Code and user ID together are enough to take over the account, so the code must stay out of
    // the log.
    EXPECT_THAT(second.log, testing::Not(HasSubstr(code)));
}

TEST_F(Startup, ADeviceWhoseAccountHasMovedSaysSoAndStartsAsANewUser) {
    fillInForm();
    tap("登録する");
    tap("はい");
    home();
    // A copy, because the static is emptied when the account turns out to have moved.
    const std::string account = StatusKeeper::UserID;
    ASSERT_EQ(StatusKeeper::UserName, "ひなた");
    const auto second = driveDevice("second", driver::takeOverScript(issueTransferCode(), account));
    ASSERT_TRUE(second) << second;
    const auto unregistered = [&] {
        int count = 0;
        app().server().transact([&](server::Context& context) {
            count = context.db.one<int>("SELECT count(*) FROM users WHERE registered_at IS NULL").value();
        });
        return count;
    };
    // Counted after the second device has run, so that any unregistered user it left is already
    // included and only this device's new user can change the number.
    const int halfMade = unregistered();

    tap("カレンダー");
    untilText("別の端末に引き継がれました");
    EXPECT_TRUE(sees("データ引継ぎ"));
    tap("OK");
    untilScene("Title");
    // Nothing of the old account may stay behind: not the profile in memory, not the downloaded
    // bundles, not the saved user ID.
    EXPECT_EQ(StatusKeeper::UserName, StatusKeeper::kUnknownName);
    EXPECT_EQ(StatusKeeper::CharaId, common::kNoTalent);
    EXPECT_TRUE(StatusKeeper::UserID.empty());
    EXPECT_EQ(StatusKeeper::Coin, 200);
    EXPECT_EQ(StatusKeeper::FriendCount, 0);
    EXPECT_FALSE(bundleCache::has(bundleCache::kInterfaceBundle));
    EXPECT_FALSE(SaveLoadManager::Instance().GetUserId());

    passTitle();
    untilScene("FirstLogin");
    home();
    EXPECT_NE(StatusKeeper::UserID, account);
    EXPECT_EQ(StatusKeeper::UserName, "こはる");
    EXPECT_FALSE(sees("ひなた"));
    EXPECT_EQ(unregistered(), halfMade) << "the new user is the one that registered";
    // The topics may reach the server a little after home is shown.
    wait(3);
    int topics = 0;
    app().server().transact([&](server::Context& context) {
        // push_topics knows users by their cloud uid only, so the join is needed to find them by
        // the ID that the app holds.
        topics = context.db
                     .one<int>(
                         "SELECT count(*) FROM push_topics JOIN users ON users.cloud_uid = push_topics.uid "
                         "WHERE users.id = ?",
                         std::stoi(StatusKeeper::UserID))
                     .value();
    });
    EXPECT_EQ(topics, 77) << "the new user hears the news that the switches ask for";
}

TEST_F(Startup, TheDeveloperTransferSampleMovesAnAccountWithAnIssuedCode) {
    launch();
    home();
    const std::string code = issueTransferCode();
    // The sample takes code and ID from its settings, so the file must be in the second device's
    // folder before that device starts.
    files::write(folder() / "second" / "settings.toml",
                 fmt::format("[samples]\ntransfer_code = \"{}\"\nold_user_id = \"{}\"\n", code,
                             APIConnectManager::Instance()._userId));

    // Opens the sample scene directly, without the title. The reply is printed with its quotes
    // escaped, which is why the check below looks for backslashes.
    const auto second = driveDevice("second", R"(
        until scene SignInSamples
        tap SetModelChange
        until text modelChangeCode の答え
        see)",
                                    {"--scene", "SignInSamples"});
    ASSERT_TRUE(second) << second.lines.back();
    // The reply of the transfer signs the second device in as the account.
    EXPECT_THAT(second.lines.back(), HasSubstr(fmt::format(R"(\"userid\":\"{}\")", StatusKeeper::UserID)));
    EXPECT_THAT(second.log, testing::Not(HasSubstr(code)));
}

}  // namespace
}  // namespace app
