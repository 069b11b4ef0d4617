/*
 * Plays devices against a test server to check registration, login bonus, stamina, refusals and
 * the move of an account to another device. The tests post requests as a client would or run work
 * in a transaction, then compare replies or snapshots of the database. Time is frozen and moved by
 * hand, so days pass between two lines. A device whose session has been replaced is answered
 * error100 and has to log in again.
 */
#include <gmock/gmock.h>

#include "server/core/belongings.h"
#include "server/core/stamina.h"
#include "server/core/wallet.h"
#include "tests/support/test_server.h"

namespace server {
namespace {

using support::ApiReply;
using support::TestServer;
using support::TestUser;
using testing::ElementsAre;

void setClock(std::string_view time) { platform::clock::freeze(platform::clock::parse(time).value()); }

class Account : public testing::Test {
protected:
    // The server member is built before this body runs, but the members of a derived fixture come
    // after it, so the account that Transfer registers already sees the frozen time.
    Account() { setClock("2026-03-01 12:00:00"); }
    // The clock outlives the fixture, so the frozen time must not leak into the next test.
    ~Account() override { platform::clock::setSource({}); }

    TestServer server;
};

TEST_F(Account, AFirstStartRegistersAndARestartKeepsIt) {
    TestUser user(server);
    ApiReply first = user.login();
    EXPECT_THAT(first.get<std::string>("userid"), testing::MatchesRegex("[1-9][0-9]{8}"));
    EXPECT_EQ(first.get<std::string>("userName"), "unkownunkownunkown");
    EXPECT_NE(user.pair, user.nodePair());

    // The quote and dashes in the first field would break a statement that had the text pasted
    // into it; they must come back unchanged.
    Profile profile{"やあ'); --", "0203", "17", 1, "ひかり", 12, "東京都"};
    ASSERT_TRUE(user.post("profileset", profile).ok());
    profile.mascotId = "18";
    ASSERT_TRUE(user.post("profileset", profile).ok());
    // This replaces two values that profileset stored, so the last login expects 0101 and あかり
    // instead of 0203 and ひかり.
    ASSERT_TRUE(user.post("username", R"({"charaId":"0101","userName":"あかり"})").ok());

    server.restart();
    EXPECT_TRUE(user.post("home").ok()) << "the session outlives the server";
    ApiReply again = user.login();
    EXPECT_EQ(again.get<UserId>("userid"), first.get<UserId>("userid"));
    EXPECT_THAT(again.as<Profile>(), testing::FieldsAre("やあ'); --", "0101", "18", 1, "あかり", 12, "東京都"));
    // Choosing mascot 18 changes the profile but does not add it to the mascots owned.
    server.transact([&](Context& context) { EXPECT_THAT(belongings::mascots(context, user.id), ElementsAre(17)); });
}

TEST_F(Account, ALostLoginReplyIsMadeGoodByTheNextLogin) {
    auto user = TestUser::registered(server);
    // A copy logs in and is thrown away with its reply, so user keeps the session from before,
    // like a device that never heard the answer.
    TestUser(user).login();
    EXPECT_EQ(user.post("home").text, "error100");

    ApiReply again = user.login();
    EXPECT_TRUE(again.has("loginbonus"));
    EXPECT_EQ(again.get<int>("coin"), 300) << "announced again, but paid once";
    EXPECT_TRUE(user.post("home").ok());
}

TEST_F(Account, TheLoginBonusComesOnceADayAndMovesOn) {
    auto user = TestUser::registered(server);
    EXPECT_THAT(user.post("home").get<std::vector<std::string>>("news"), testing::Not(testing::IsEmpty()));
    setClock("2026-03-01 23:59:59");
    EXPECT_FALSE(user.login().has("loginbonus"));

    // Only twelve hours after the start, but a new date, and the date is what counts. The 300
    // coins and the bonus of 150 make 450.
    setClock("2026-03-02 00:00:00");
    ApiReply next = user.login();
    EXPECT_THAT(next.text, testing::HasSubstr(R"("loginbonus":[{"itemId":1,"itemCount":150,)"));
    EXPECT_EQ(next.get<int>("coin"), 450);

    setClock("2026-03-01 12:00:00");
    EXPECT_EQ(user.login().get<int>("coin"), 450) << "an earlier day pays nothing";
}

TEST_F(Account, ACreditReturnsAfterMoreThanTenMinutes) {
    auto user = TestUser::registered(server);
    setClock("2026-03-01 13:00:00");
    // The account starts with 5 credits, so 2 are left and the wait begins at 13:00:00.
    server.transact([&](Context& context) { stamina::spend(context, user.id, 3); });

    // At exactly ten minutes there are still 2 credits, a second later 3. The start then moves on
    // by ten minutes and not to the time of the request, so at 13:25:00 one more credit is in and
    // five minutes already count towards the next. With all 5 back, the start is simply the
    // current time.
    const std::tuple<const char*, int, const char*> steps[] = {
        {"2026-03-01 13:10:00", 2, "2026-03-01 13:00:00"},
        {"2026-03-01 13:10:01", 3, "2026-03-01 13:10:00"},
        {"2026-03-01 13:25:00", 4, "2026-03-01 13:20:00"},
        {"2026-03-05 09:00:00", 5, "2026-03-05 09:00:00"},
    };
    for (auto [now, credits, since] : steps) {
        setClock(now);
        EXPECT_THAT(user.post("staminaRecovery").as<Stamina>(), testing::FieldsAre(credits, since)) << now;
    }
}

TEST_F(Account, ARefusalUndoesWhatTheTransactionHadDone) {
    auto user = TestUser::registered(server);
    std::string before = server.snapshot();
    // These ask for more dia than the account holds, a negative amount, a sum past the 32-bit
    // range once added to the balance, and six credits out of five.
    const std::function<void(Context&)> refusals[] = {
        [&](Context& context) { wallet::spend(context, user.id, Currency::Dia, 151); },
        [&](Context& context) { wallet::spend(context, user.id, Currency::Dia, -1); },
        [&](Context& context) { wallet::earn(context, user.id, Currency::Dia, INT32_MAX); },
        [&](Context& context) { stamina::spend(context, user.id, 6); },
    };
    for (const auto& refused : refusals) {
        auto work = [&](Context& context) {
            // This succeeds first, so that there is a change to undo; without it the equal
            // snapshots would prove little.
            wallet::spend(context, user.id, Currency::Coin, 300);
            refused(context);
        };
        EXPECT_THROW(server.transact(work), Refusal);
        EXPECT_EQ(server.snapshot(), before);
    }
}

TEST_F(Account, ADatabaseOfANewerServerIsLeftAlone) {
    // A migration that the server does not know has to stop it from opening the database again.
    server.transact([](Context& context) { context.db.run("INSERT INTO migrations VALUES ('future-1')"); });
    EXPECT_THROW(server.restart(), std::runtime_error);
}

struct TransferRequest {
    std::string idToken;
    std::string kind;
    std::string changeCode;
    std::string oldId;
    RECORD(idToken, kind, changeCode, oldId)
};

// Starts with an old device that owns the account. It asks for a code, and another device enters
// that code together with the account's number.
class Transfer : public Account {
protected:
    std::string issueCode() {
        // The code and the old id stay empty here, since only setModel needs them.
        return old.post("modelChangeCode", TransferRequest{old.idToken(), "codeGet"}).get<std::string>("encKey");
    }
    // Taken by reference because a successful move changes the device: its id becomes that of the
    // account.
    ApiReply enter(TestUser& device, const std::string& code) {
        return device.post("modelChangeCode",
                           TransferRequest{device.idToken(), "setModel", code, std::to_string(account)});
    }
    // The login gives the device an account of its own, which it has until it takes over another.
    TestUser newDevice() {
        TestUser device(server);
        device.login();
        return device;
    }

    TestUser old = TestUser::registered(server, "ひかり");
    // Must stay below old, because members are initialised in the order of their declaration. It
    // keeps the number even if old changes.
    UserId account = old.id;
};

TEST_F(Transfer, MovesTheAccountAndShutsTheOldDeviceOut) {
    std::string code = issueCode();
    EXPECT_THAT(code, testing::MatchesRegex("[a-z0-9]{8}")) << "the form that the developer samples take";
    // The code itself must not be readable in the database.
    EXPECT_THAT(server.snapshot(), testing::Not(testing::HasSubstr(code)));

    TestUser device = newDevice();
    EXPECT_EQ(enter(device, code).get<std::string>("userName"), "ひかり");
    EXPECT_EQ(device.id, account);
    EXPECT_TRUE(device.post("staminaRecovery").ok());
    EXPECT_EQ(device.login().get<UserId>("userid"), account);

    EXPECT_EQ(old.post("home").text, "error100");

    TestUser third = newDevice();
    // Taken after the third device has its account, so only the refused code could make a
    // difference.
    std::string before = server.snapshot();
    EXPECT_TRUE(enter(third, code).refused(Error::NotAllowed)) << "a code works once";
    EXPECT_EQ(server.snapshot(), before);
}

TEST_F(Transfer, TheOldDeviceIsToldAndGetsNoHalfMadeAccount) {
    TestUser device = newDevice();
    ASSERT_TRUE(enter(device, issueCode()).ok());
    // Counts the rows themselves, because a half-made account would show in no reply.
    const auto users = [&] {
        int count = 0;
        server.transact([&](Context& context) { count = context.db.one<int>("SELECT count(*) FROM users").value(); });
        return count;
    };
    const int before = users();

    ASSERT_EQ(old.post("home").text, "error100");
    // The second attempt shows that the first refusal left nothing behind that a login could find.
    for (int attempt = 0; attempt < 2; ++attempt) {
        ApiReply again = old.login();
        EXPECT_TRUE(again.refused(Error::Moved)) << again.text;
        EXPECT_FALSE(again.has("userid"));
    }
    EXPECT_EQ(users(), before) << "its cloud user still signs in, but owns no account";
    EXPECT_EQ(device.login().get<UserId>("userid"), account);

    TestUser afresh(server);
    EXPECT_EQ(afresh.login().get<std::string>("userName"), "unkownunkownunkown");
    EXPECT_EQ(users(), before + 1) << "the new cloud user that the old device takes";
}

TEST_F(Transfer, SurvivesTheLossOfItsReply) {
    TestUser device = newDevice();
    // The copy sends the code and gets the reply, while device keeps its outdated session. The
    // next login must still lead it to the moved account.
    TestUser unheard = device;
    ASSERT_TRUE(enter(unheard, issueCode()).ok());
    EXPECT_EQ(device.post("staminaRecovery").text, "error100");
    EXPECT_EQ(device.login().get<UserId>("userid"), account);
}

TEST_F(Transfer, ACodeEndsByWrongTriesByAgeAndByTheNextCode) {
    TestUser device = newDevice();
    std::string locked = issueCode();
    // Five wrong tries end the code, so even the right one is refused afterwards.
    for (int i = 0; i < 5; ++i) enter(device, "WRONG");
    EXPECT_TRUE(enter(device, locked).refused(Error::NotAllowed));

    std::string expired = issueCode();
    // A month later the code is too old, though it was never tried.
    setClock("2026-04-01 12:00:00");
    EXPECT_TRUE(enter(device, expired).refused(Error::NotAllowed));

    // The second code ends the first, and the refused try with the first must leave the second
    // usable.
    std::string replaced = issueCode();
    std::string code = issueCode();
    EXPECT_TRUE(enter(device, replaced).refused(Error::NotAllowed));
    // Codes are issued in lower case, but capitals and a space in front are accepted when one is
    // entered.
    for (char& c : code) c = static_cast<char>(std::toupper(c));
    EXPECT_TRUE(enter(device, " " + code).ok());
}

TEST_F(Transfer, NeedsTheCallersOwnIdToken) {
    TestUser other = newDevice();
    // Another user's token, the caller's bare uid and an empty token: knowing who the account
    // belongs to is not enough.
    for (const std::string& token : {other.idToken(), old.identity.uid, std::string()}) {
        EXPECT_TRUE(old.post("modelChangeCode", TransferRequest{token, "codeGet"}).refused(Error::NotAllowed));
    }
}

}  // namespace
}  // namespace server
