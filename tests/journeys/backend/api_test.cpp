/*
 * Plays whole client journeys against a test server: sign-in, encrypted replies, retries,
 * refusals, maintenance and version checks. Replies are replaced by queuing fakes for an address
 * ending, then requests are posted and the frames run until things settle. The outcomes are
 * collected in order as names in the heard list, while the dialogs, scenes and stored user state
 * show what the user would be left with. Statics such as the cipher pair and the user's data are
 * shared by the requests, so the order of the calls matters.
 */
#include "app/backend/api/crypt.h"
#include "app/backend/api/request_action.h"
#include "app/backend/cloud/fire_base_manager.h"
#include "app/backend/store/purchase_connect.h"
#include "app/frame/scene/way_out.h"
#include "app/frame/sound/sound_manager.h"
#include "app/frame/state/save_load_manager.h"
#include "platform/crypto.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "tests/journeys/backend/backend_journey.h"

namespace app {
namespace {

using testing::ElementsAre;

class Api : public BackendJourney {
protected:
    // Encrypts when the request is answered, not when the fake is made, so a fake prepared before
    // the sign-in still uses the cipher pair in force at the reply.
    static Fake reply(std::string json) {
        return [=] { return http::Response{.status = 200, .body = Crypt::Encrypt(json)}; };
    }
    // The coin is there to be ignored: a refusal must not change the user's data.
    static Fake refusal() { return reply(R"({"error":7,"message":"だめです","coin":1})"); }

    // Swaps in a pair of valid lengths, 32 and 16, that the server does not share, so the next
    // request needs a new sign-in.
    static void loseCipherPair() { Crypt::setPair(std::string(32, 'k'), std::string(16, 'v')); }

    void expectAlertThenTitle() {
        EXPECT_TRUE(sees("通信環境を"));
        EXPECT_FALSE(client().loadingGurdAnime->active());
        dismiss(dialogs().AlertObj);
        untilScene("Title");
    }
};

TEST_F(Api, TheFirstRequestsSignInOnceAndEachGetsItsOwnReply) {
    std::string log;
    logs::setListener([&](logs::Level, std::string_view line) { log += line; });
    // Slow replies keep the first request waiting while the second is posted, so both have to
    // share one sign-in.
    options.latency = 3;
    boot("[app]\nenvironment = \"Debug\"\n");

    std::string first;
    api::post("staminaRecovery", {this, [&](const std::string& json) { first = json; }});
    post("home");
    settle();
    // The listener writes to a local string and must be removed before that goes out of scope.
    logs::setListener({});

    EXPECT_FALSE(json::read<GetStamina>(first).staminaTime.empty());
    // Nothing may be left behind the closing brace after decryption.
    EXPECT_TRUE(first.ends_with('}'));
    EXPECT_THAT(heard, ElementsAre("home"));
    EXPECT_EQ(timesSent("/login"), 1);
    EXPECT_THAT(StatusKeeper::UserID, testing::MatchesRegex("[0-9]{9}"));
    EXPECT_TRUE(sees("DM " + StatusKeeper::UserID));
    EXPECT_TRUE(SaveLoadManager::Instance().GetUserId());

    const auto& cloud = FireBaseManager::Instance();
    for (const std::string& secret : {Crypt::KEY(), Crypt::IV(), cloud.idToken, cloud.MessageToken}) {
        EXPECT_THAT(log, testing::Not(testing::HasSubstr(secret)));
    }
}

TEST_F(Api, ARestartKeepsTheAccountThatADirectStartRegistered) {
    // A separate run registers the account by starting straight on the title; the boot after it
    // must find that account again.
    ASSERT_EQ(drive("until scene Title", {"--scene", "Title"}).status, 0);
    bootSignedIn();
    EXPECT_EQ(StatusKeeper::UserName, "ゲスト");
    EXPECT_EQ(StatusKeeper::CharaId, "0101");
}

TEST_F(Api, OneHttpErrorOrExpiredSignInGoesUnnoticed) {
    bootSignedIn();
    const std::string user = StatusKeeper::UserID;
    // A single 500 is covered by a second try, and the foreign pair by signing in again, so both
    // requests succeed under the same user id.
    fakeNext("/home", status(500));
    post("home");
    settle();
    loseCipherPair();
    post("staminaRecovery");
    settle();

    EXPECT_THAT(heard, ElementsAre("home", "staminaRecovery"));
    EXPECT_EQ(timesSent("/login"), 1);
    EXPECT_EQ(StatusKeeper::UserID, user);
    EXPECT_FALSE(dialogs().showing());
}

TEST_F(Api, EveryOtherFailureEndsInTheAlertAndOnTheTitle) {
    const Fake expired = status(200, "error100");
    // The empty iv is padded to 16 blanks, a valid length, so that the key or the version given is
    // the only thing wrong with the node.
    const auto keyNode = [](std::string key, std::string version) {
        return status(
            200, fmt::format(R"({{"key":"{}","iv":"{:16}","ver":"{}","maintenance":0,"maintenanceMessage":""}})", key,
                             "", version));
    };
    // The fakes for one ending are used up in order, by the first try and then by the retry. "One
    // of each" shows that an HTTP error and an expired sign-in share a single retry.
    const std::map<std::string, std::vector<std::pair<std::string, Fake>>> cases{
        {"no connection", {{"/home", offline()}}},
        {"two HTTP errors", {{"/home", status(500)}, {"/home", status(404)}}},
        {"expired twice", {{"/home", expired}, {"/home", expired}}},
        {"one of each", {{"/home", status(500)}, {"/home", expired}}},
        {"not Base64", {{"/home", status(200, "<html>")}}},
        {"no object", {{"/home", reply("} {")}}},
        {"a short key", {{"/home", reply(R"({"key":"k","iv":"v"})")}}},
        {"no token", {{"/home", expired}, {"/auth/token", offline()}}},
        {"a partial node", {{"/home", expired}, {"/encript", status(200, "{}")}}},
        {"the node's short key", {{"/home", expired}, {"/encript", keyNode("k", "1.0.8")}}},
        {"a bad version", {{"/home", expired}, {"/encript", keyNode(std::string(32, 'k'), "1.x")}}},
    };
    bootSignedIn();
    for (const auto& [name, fakes] : cases) {
        SCOPED_TRACE(name);
        for (const auto& [ending, fake] : fakes) fakeNext(ending, fake);
        // Started by hand, so that finding it inactive later proves the failure stopped it.
        client().LoadingAnimeStart();
        post("home");
        // Only the first request meets the fakes of most cases, yet the one queued behind it has
        // to fail too.
        post("staminaRecovery");
        settle();
        wait(1);
        EXPECT_THAT(heard, ElementsAre("home failed", "staminaRecovery failed"));
        expectAlertThenTitle();

        // After the title a plain request must work again, so no failure may leave the client or
        // its queue stuck.
        post("home");
        settle();
        EXPECT_EQ(heard.back(), "home");
        goHome();
    }
}

TEST_F(Api, AFailedFirstSignInLeadsOffTheLogo) {
    boot();
    fakeNext("/auth/anonymous", offline());
    // The sign-in callback must stay silent on failure; the alert alone tells the user.
    client().Login(note<const std::string&>("signed in"));
    wait(1);
    EXPECT_TRUE(heard.empty());
    expectAlertThenTitle();
}

TEST_F(Api, ARefusalChangesNothingAndTheUserStays) {
    bootSignedIn();
    const int coins = StatusKeeper::Coin;
    fakeNext("/home", refusal());
    post("home");
    // Unlike a failed connection, a refusal fails only its own request: this one still gets its
    // reply, and the user stays on the scene.
    post("staminaRecovery");
    untilText("ErrorCode : 7");
    EXPECT_TRUE(sees("だめです"));
    dismiss(dialogs().ErrorObj);
    wait(3);
    EXPECT_EQ(scene(), "TopMenu");
    EXPECT_THAT(heard, ElementsAre("home failed", "staminaRecovery"));
    EXPECT_EQ(StatusKeeper::Coin, coins);
}

TEST_F(Api, AScreenThatCannotBeBuiltLeadsBackAndThenToTheTitle) {
    // The screen counts as ready only once its reply arrives, so a refusal leaves it unbuilt.
    const auto needsHome = [](BareScreen& screen) { api::post("home", {&screen, &BareScreen::ready}); };
    bootSignedIn();
    defineScreen("Calendar", needsHome);
    fakeNext("/home", refusal());
    screen().DispatchEvent(VelmorEvent::CALENDER);
    untilText("ErrorCode : 7");
    dismiss(dialogs().ErrorObj);
    untilScene("TopMenu");

    defineScreen("Calendar", [](BareScreen&) { cannotBuildScreen(); });
    // Now the screen to go back to is refused as well, which leaves the title as the last resort.
    defineScreen("TopMenu", needsHome);
    fakeNext("/home", refusal());
    screen().DispatchEvent(VelmorEvent::CALENDER);
    untilText("開けませんでした");
    dismiss(dialogs().AlertObj);
    untilText("ErrorCode : 7");
    dismiss(dialogs().ErrorObj);
    untilScene("Title");
}

TEST_F(Api, AnAccountGoneToAnotherDeviceIsToldAndTheCloudUserForgotten) {
    boot();
    client().Login({});
    settle();
    const std::string user = StatusKeeper::UserID, cloudUser = FireBaseManager::Instance().GetUserId();
    ASSERT_FALSE(cloudUser.empty());

    // This refusal comes from the sign-in itself, which means the account has moved, so the
    // waiting request fails and the stored ids are dropped.
    fakeNext("/login", reply(R"({"error":7,"message":"移りました"})"));
    client().Login(note<const std::string&>("signed in"));
    post("home");
    untilText("別の端末に引き継がれました");
    // The callback given to the sign-in is not run; "signed in" appears only after the later,
    // fresh sign-in.
    EXPECT_THAT(heard, ElementsAre("home failed"));
    EXPECT_TRUE(client()._userId.empty());
    EXPECT_EQ(StatusKeeper::UserName, StatusKeeper::kUnknownName);
    EXPECT_FALSE(SaveLoadManager::Instance().GetUserId());
    dismiss(dialogs().AlertObj);
    untilScene("Title");

    client().Login(note<const std::string&>("signed in"));
    settle();
    EXPECT_THAT(heard, ElementsAre("home failed", "signed in"));
    EXPECT_NE(FireBaseManager::Instance().GetUserId(), cloudUser) << "as on a device never seen";
    EXPECT_NE(StatusKeeper::UserID, user);
}

TEST_F(Api, ASignInAsAnotherUserIsToldUnlessATransferIsUnderWay) {
    bootSignedIn();
    const std::string user = StatusKeeper::UserID;
    // An id without a session, whose next request signs in again and comes back as the cloud user's account.
    const std::string other = "99";

    client()._userId = other;
    // Announces one change of user. The same change below, made without this call, raises the
    // alert.
    client().expectAnotherUser();
    post("home");
    settle();
    EXPECT_THAT(heard, ElementsAre("home"));
    EXPECT_FALSE(dialogs().showing());

    client()._userId = other;
    StatusKeeper::UserName = "ひかり";
    post("home");
    untilText("別の端末に引き継がれました");
    EXPECT_THAT(heard, ElementsAre("home", "home failed"));
    EXPECT_EQ(StatusKeeper::UserName, StatusKeeper::kUnknownName);
    dismiss(dialogs().AlertObj);
    untilScene("Title");
    // Here the cloud user is kept, unlike after a refused sign-in, so signing in again leads back
    // to the first account.
    post("home");
    settle();
    EXPECT_EQ(StatusKeeper::UserID, user) << "this cloud user keeps its account";
}

TEST_F(Api, TheEnvelopeCopiesOnlyWhatItCarries) {
    bootSignedIn();
    const std::string key = Crypt::KEY();
    // These values differ from the reply's, so the checks can tell a copied field from one left
    // alone.
    StatusKeeper::Dia = 5;
    StatusKeeper::BirthdayMonth = 4;
    StatusKeeper::creditPossible = true;
    StatusKeeper::loginbonus = {{.itemId = 1}};
    // A coin of 0 and an empty greeting are real values and are copied, while a dia of -1 and a
    // month of 0 count as absent. A key without its iv changes nothing, and the login bonus list
    // is not taken from this reply.
    fakeNext("/home", reply(R"({"coin":0,"dia":-1,"birthdayMonth":0,"greeting":"","creditPossible":0,"key":"alone",
                                "loginbonus":[{"itemId":2}],"credits":[{"friendId":3}]})"));
    post("home");
    settle();
    EXPECT_THAT(heard, ElementsAre("home"));
    EXPECT_EQ(std::tuple(StatusKeeper::Coin, StatusKeeper::Dia, StatusKeeper::BirthdayMonth), std::tuple(0, 5, 4));
    EXPECT_EQ(StatusKeeper::Greeting, "");
    EXPECT_FALSE(StatusKeeper::creditPossible);
    EXPECT_EQ(StatusKeeper::loginbonus.at(0).itemId, 1);
    EXPECT_EQ(StatusKeeper::credits.at(0).friendId, 3);
    EXPECT_EQ(Crypt::KEY(), key);
}

TEST_F(Api, APairTakenFromAReceiptsReplyMeanwhileLeavesTheReplyUnderWayReadable) {
    bootSignedIn();
    // The receipt's reply brings a new pair while the home request is still on its way under the
    // old one, so that reply has to be read with the pair it was sent under.
    const auto pair = crypto::CipherPair::random();
    fakeNext("/purchase", reply(fmt::format(R"({{"key":"{}","iv":"{}"}})", pair.key, pair.iv)));
    PurchaseConnect::Instance().Connect(Setting::GetServerURL() + "purchase", "{}",
                                        note<const std::string&>("receipt"));
    // Sent under the pair in force, which the server answers under, and handled after the receipt's reply.
    post("home");
    settle();
    EXPECT_THAT(heard, ElementsAre("receipt", "home"));
    EXPECT_EQ(Crypt::KEY(), pair.key);
    EXPECT_FALSE(dialogs().showing());
}

TEST_F(Api, MaintenanceStopsTheSignIn) {
    // The doubled backslash passes \n on to the settings text, where it becomes the line break
    // expected in the dialog.
    boot("[server]\nmaintenance = true\nmaintenance_message = \"一行目\\n二行目\"\n");
    post("home");
    untilText("一行目\n二行目");
    EXPECT_EQ(timesSent("/login"), 0);
    EXPECT_THAT(heard, ElementsAre("home failed"));

    // Set as if music were playing, so that the reset on the way to the title can be seen.
    SoundManager::Instance().nowBgm = SoundManager::TOP_MENU;
    dismiss(dialogs().MainteObj);
    untilScene("Title");
    EXPECT_EQ(SoundManager::Instance().nowBgm, SoundManager::NOTING);
}

TEST_F(Api, ANewerPublishedVersionSendsTheUserToTheStore) {
    // 1.0.10 counts as newer while 1.0.7 in the next test counts as older, so the parts are
    // compared as numbers; as plain text 1.0.10 would sort below 1.0.7.
    boot("[server]\napp_version = \"1.0.10\"\n");
    client().Login({});
    settle();
    EXPECT_TRUE(dialogs().StoreObj);
    EXPECT_EQ(timesSent("/login"), 0);
}

TEST_F(Api, AnOlderPublishedVersionMovesTheRequestsToStaging) {
    boot("[server]\napp_version = \"1.0.7\"\nstaging = true\n");
    // The same server under another name.
    const std::string staging = text::replaceAll(Setting::GetServerURL(), "127.0.0.1", "localhost");
    // With a different host name the list of sent addresses shows which requests went to staging,
    // the sign-in among them.
    settings().set("addresses.Staging.api", staging);
    post("home");
    settle();
    EXPECT_THAT(heard, ElementsAre("home"));
    EXPECT_THAT(sent, testing::IsSupersetOf({staging + "login", staging + "home"}));
    // Despite the field's name, it has to hold the cloud user's id.
    EXPECT_EQ(SignInChain::loginRecord().idToken, FireBaseManager::Instance().GetUserId());
}

TEST_F(Api, ATokenIsFetchedWithOneMoreTry) {
    bootSignedIn();
    FireBaseManager::Instance().AddEventListener(FireBaseEvent::GET_TOKEN, note<Object&, const std::string&>("event"));
    // One failure is made good by the retry, so the event still arrives. With a callback given,
    // the token goes to the callback and no second event is heard.
    fakeNext("/auth/token", offline());
    client().GetToken();
    settle();
    client().GetToken(note("token"));
    settle();
    // Two failures use up the first try and the retry, which leads to the failure callback and the
    // alert.
    for (int i = 0; i < 2; ++i) fakeNext("/auth/token", offline());
    client().GetToken(note("token"), note("failed"));
    wait(1);
    EXPECT_THAT(heard, ElementsAre("event", "token", "failed"));
    expectAlertThenTitle();
}

TEST_F(Api, AGraphsActionSendsOncePerEntryAndReportsFailure) {
    struct Fetch : RequestAction {
        void Set() override { post("home"); }
    };
    options.latency = 5;
    bootSignedIn();
    auto& machine = screen().object().add<graph::Machine>("List");
    // A reply moves the graph on to Done and a refusal to Failed; AGAIN enters Fetch anew from
    // whichever state the test has reached.
    machine.state("Fetch").then("Done").on(RequestAction::kFailed, "Failed").add<Fetch>();
    machine.state("Done");
    machine.state("Failed");
    machine.on("AGAIN", "Fetch");

    frames(2);
    machine.send("AGAIN");
    // By now the first entry's reply is in and the second's is not; the graph must wait for its
    // own.
    frames(7);
    EXPECT_EQ(machine.currentState(), "Fetch") << "the first entry's reply is not the second's";
    settle();
    EXPECT_EQ(machine.currentState(), "Done");
    EXPECT_EQ(timesSent("/home"), 2);

    fakeNext("/home", refusal());
    machine.send("AGAIN");
    settle();
    EXPECT_EQ(machine.currentState(), "Failed");
}

}  // namespace
}  // namespace app
