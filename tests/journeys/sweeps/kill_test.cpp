// The app is killed at a random moment of its work. PELLORAN_ROUNDS says how often.

#include <sys/mman.h>

#include <atomic>
#include <csignal>
#include <random>
#include <thread>

#include "app/backend/bundles/bundle_cache.h"
#include "app/prelude.h"
#include "common/credits.h"
#include "common/items.h"
#include "common/profile_limits.h"
#include "common/puzzle.h"
#include "common/shop.h"
#include "common/stories.h"
#include "common/wardrobe.h"
#include "engine/assets/bundle.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/prefs.h"
#include "server/core/belongings.h"
#include "server/core/bookshelf.h"
#include "server/core/stamina.h"
#include "tests/driver/journey.h"
#include "tests/support/forked.h"
#include "tests/support/test_server.h"

namespace app {
namespace {

using driver::Driver;
using driver::Error;
using support::Forked;
using Killed = driver::Journey;

// The delay is drawn before the thread starts and depends on the seed alone: 50'000 gives 0 to
// 49'999 microseconds. The bound must not be zero, as it is a divisor. SIGKILL cannot be caught,
// so no destructor runs and nothing is flushed; the thread is detached because nobody will be left
// to join it.
void dieWithin(int microseconds, unsigned seed) {
    std::thread([delay = std::chrono::microseconds(std::mt19937(seed)() % microseconds)] {
        std::this_thread::sleep_for(delay);
        std::raise(SIGKILL);
    }).detach();
}

TEST_F(Killed, DuringTheDownloadTheNextStartFinishesIt) {
    // Has no way to return: if the app gets home before the kill, it goes on drawing frames until
    // the signal comes. The return type is spelled out because no return statement tells it.
    const auto download = [&](unsigned seed) -> std::string {
        Driver app(options);
        app.wrapSteps([&, armed = false](auto step) mutable {
            step();
            // Armed once, at the first step that shows a percentage on the loading screen, so that
            // the kill falls after the download has begun and not during the launch.
            if (!armed && app.scene() == "Loading" && app.sees("%")) dieWithin(50'000, seed), armed = true;
        });
        goHome(app);
        while (true) app.frames(1);
    };
    // Starts on the data folder that the killed app left. Passing through the first login again
    // would mean that the user had been forgotten.
    const auto restart = [&] {
        Driver app(options);
        goHome(app);
        if (app.scenesVisited().contains("FirstLogin")) throw Error("the registration was lost");
        // The list on disk says what should be there. Each bundle must have a file of the listed
        // size that also opens, since a file cut short could exist under the right name.
        const auto list = files::read(folders::content() / "storage" / bundleCache::kRemoteList);
        for (const auto& entry : bundleCache::parseRemoteList(*list)) {
            const auto bytes = files::read(*bundleCache::fileOf(entry.name));
            if (!bytes || bytes->size() != entry.size || !Bundle::open(*bytes))
                throw Error(entry.name + " is not whole");
        }
        return faults::last();
    };

    for (int round = 0; round < support::rounds(2); ++round) {
        std::filesystem::remove_all(options.launch.data);
        // The exact text matters: a child that failed by an exception instead of the kill would
        // end with other words, and the round would prove nothing.
        ASSERT_EQ(Forked([&] { return download(round); }).wait().text, "ended by signal 9");
        const auto result = Forked(restart).wait();
        ASSERT_TRUE(result.succeeded && result.text.empty()) << "round " << round << ": " << result.text;
    }
}

TEST_F(Killed, WhileItSavesPreferencesNothingSavedIsLost) {
    // A forked child gets its own copy of ordinary memory, so its counting would be lost with it.
    // A shared mapping keeps what the child wrote, even after a kill.
    void* shared = mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    auto& saved = *new (shared) std::atomic<int>(0);
    prefs::setString("user_p", "こはる");

    for (int round = 0; round < support::rounds(10); ++round) {
        Forked([&]() -> std::string {
            dieWithin(20'000, round);
            // The counter moves only after `setInt` has returned, so it never runs ahead of the
            // preferences. A kill during the write of 8 leaves `saved` at 7 and the stored count
            // at 7 or 8.
            for (;; ++saved) prefs::setInt("count", saved + 1);
        }).wait();
        // This process still holds the preferences as it knew them before the child wrote; without
        // reading them again the comparison would be with old values.
        prefs::reload();
        ASSERT_THAT(prefs::getInt("count") - saved, testing::AnyOf(0, 1)) << "round " << round;
        ASSERT_EQ(prefs::getString("user_p"), "こはる");
        // Takes over a write that was stored but not yet counted, so that the next round starts
        // with both numbers equal.
        saved = prefs::getInt("count");
    }
    EXPECT_GT(saved, 0);
    munmap(shared, sizeof saved);
}

/// Counts shared with a child that may die at any moment.
template <class T>
T& sharedWithChildren() {
    // Must be called before the fork, or the child will not share the memory. The mapping is left
    // to the end of the process, and T must hold nothing that points into one process's own
    // memory.
    return *new (mmap(nullptr, sizeof(T), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) T();
}

/// A kind of purchase that a server may die in: how a round sets the user up, how it buys the next one, and what is
/// stored afterwards: how many were bought, and whether what was paid is exactly their price.
struct Purchase {
    const char* name;
    std::function<void(server::Context&, server::UserId)> reset;
    // `next` is the number of purchases acknowledged so far in the round, and so the index of the
    // one to buy. False ends the buying; it has to come at some point, because the undisturbed run
    // has nothing else to stop it.
    std::function<bool(support::TestUser&, int next)> buy;
    std::function<std::pair<int, bool>(server::Context&, server::UserId)> stored;
};

/// Things bought in order, so what is owned must be the first so many: how many, and their price, which is -1 when a
/// later one is owned too.
std::pair<int, int> firstOwned(int count, const std::function<bool(int)>& owns, const std::function<int(int)>& price) {
    int bought = 0, paid = 0;
    while (bought < count && owns(bought)) paid += price(bought++);
    // With things 0, 1 and 3 owned, the count stops at 2 and this loop finds 3, so the result is
    // {2, -1}. Such a gap means that a purchase was lost although a later one was kept.
    for (int later = bought; later < count; ++later) {
        if (owns(later)) return {bought, -1};
    }
    return {bought, paid};
}

/// Buying the items of those kinds that nobody starts with, one after another, with coins or else with diamonds.
Purchase itemsFor(const char* name, std::initializer_list<common::ItemKind> kinds, bool coins) {
    // The balance is set to this at the start of a round, so whatever is missing from it
    // afterwards was paid.
    constexpr int kBudget = 100'000;
    const char* column = coins ? "coin" : "dia";
    // Points into the lists of `common::items`, which have to outlive the purchase; the functions
    // below each copy the pointers, not the items.
    std::vector<const common::Item*> items;
    for (const auto kind : kinds) {
        for (const common::Item& item : common::items(kind)) {
            if ((coins ? item.coin : item.dia) > 0 && !item.starter) items.push_back(&item);
        }
    }
    const auto priceOf = [coins](const common::Item& item) { return coins ? item.coin : item.dia; };
    return {
        name,
        [=](server::Context& context, server::UserId user) {
            context.db.run("UPDATE users SET coin = ?, dia = ? WHERE id = ?", kBudget, kBudget, user);
            // Takes back what earlier rounds bought. Anything left over would be counted by
            // `firstOwned` without having been paid for from the new balance.
            for (const auto* item : items) {
                context.db.run("DELETE FROM belongings WHERE user_id = ? AND item_id = ?", user, item->id);
            }
        },
        [=](support::TestUser& user, int next) {
            if (next >= std::ssize(items)) return false;
            // The column's name, "coin" or "dia", is also the word by which the request says how
            // to pay.
            const common::shop::ShopBuyJson body{std::string(common::kindWord(items[next]->kind)), items[next]->id,
                                                 column};
            const auto reply = user.post("shoppayment", body);
            // A refusal can come in a reply that is otherwise in order, so both error fields are
            // looked at before the purchase counts as acknowledged.
            return reply.ok() && reply.get<int>("coinError") == 0 && reply.get<int>("diaError") == 0;
        },
        [=](server::Context& context, server::UserId user) {
            const auto [bought, paid] = firstOwned(
                std::ssize(items), [&](int i) { return server::belongings::owns(context, user, items[i]->id); },
                [&](int i) { return priceOf(*items[i]); });
            const int left = *context.db.one<int>("SELECT iif(?, coin, dia) FROM users WHERE id = ?", coins, user);
            // For two items at 50 and 80, `paid` is 130 and the balance must be 99'870. The test
            // for a negative price keeps a gap from passing as paid.
            return std::pair(bought, paid >= 0 && kBudget - left == paid);
        },
    };
}

/// The stories for sale, bought one after another with coins.
Purchase stories() {
    constexpr int kBudget = 100'000;
    std::vector<const common::Story*> forSale;
    for (const common::Story& story : common::stories()) {
        // Free stories are left out, as owning one would say nothing about a payment.
        if (story.coin > 0) forSale.push_back(&story);
    }
    return {
        "stories for coins",
        [=](server::Context& context, server::UserId user) {
            context.db.run("UPDATE users SET coin = ? WHERE id = ?", kBudget, user);
            context.db.run("DELETE FROM owned_stories WHERE user_id = ?", user);
        },
        [=](support::TestUser& user, int next) {
            if (next >= std::ssize(forSale)) return false;
            const common::Story& story = *forSale[next];
            // Chats and the other stories are bought by different requests, each with its own name
            // for the id.
            const bool chat = story.kind == common::StoryKind::Chat;
            const auto reply =
                user.post(chat ? "sspayment" : "eventpayment",
                          fmt::format(R"({{"{}":{},"kind":"coin"}})", chat ? "ssid" : "eventId", story.id));
            return reply.ok() && reply.get<int>("coinError") == 0;
        },
        [=](server::Context& context, server::UserId user) {
            const auto [bought, paid] = firstOwned(
                std::ssize(forSale), [&](int i) { return server::bookshelf::owns(context, user, *forSale[i]); },
                [&](int i) { return forSale[i]->coin; });
            const int left = *context.db.one<int>("SELECT coin FROM users WHERE id = ?", user);
            return std::pair(bought, paid >= 0 && kBudget - left == paid);
        },
    };
}

/// Something paid for again and again that leaves nothing else to count: what was spent tells how often.
Purchase paidWithCoins(const char* name, const char* request, std::string body, int price,
                       std::function<void(server::Context&, server::UserId)> setUp = {}) {
    constexpr int kBudget = 100'000, kMost = 60;
    return {
        name,
        [=](server::Context& context, server::UserId user) {
            context.db.run("UPDATE users SET coin = ? WHERE id = ?", kBudget, user);
            // Comes after the balance is set, within the same transaction, so a round sees either
            // both or neither.
            if (setUp) setUp(context, user);
        },
        [=](support::TestUser& user, int next) { return next < kMost && user.post(request, body).ok(); },
        [=](server::Context& context, server::UserId user) {
            const int spent = kBudget - *context.db.one<int>("SELECT coin FROM users WHERE id = ?", user);
            // At a price of 30, 90 spent means three purchases. 100 spent would also count as
            // three, but leaves 10 over, and the false tells that some payment was not whole.
            return std::pair(spent / price, spent % price == 0);
        },
    };
}

/// Diamond packs from the sandbox store, each receipt sent twice as an unconfirmed purchase is: credited once.
Purchase receipts() {
    constexpr int kMost = 40;
    const auto pack = common::shop::diamondPacks()[1];
    return {
        "diamond packs' receipts",
        [](server::Context& context, server::UserId user) {
            context.db.run("UPDATE users SET dia = 0 WHERE id = ?", user);
            // `stored` counts the rows of this table, so those of earlier rounds have to go along
            // with the diamonds they brought.
            context.db.run("DELETE FROM receipts WHERE user_id = ?", user);
        },
        [=](support::TestUser& user, int next) {
            if (next >= kMost) return false;
            // Each purchase gets a receipt of its own from the store. Only handing it in below is
            // to bring diamonds.
            const auto sold = user.send("POST", "/store/buy", fmt::format(R"({{"productId":"{}"}})", pack.productId));
            if (sold.status != 200) return false;
            const auto receipt = platform::json::read<common::shop::SandboxReceipt>(sold.body);
            const common::shop::PurchaseParam param{.ssid = receipt.productId,
                                                    .ProductId = receipt.productId,
                                                    .StoreId = receipt.storeId,
                                                    .Receipt = receipt.receipt,
                                                    .TransactionId = receipt.transactionId};
            // Acknowledged only when both sendings are answered. A death between the two leaves a
            // receipt stored and not counted, which is the one purchase in doubt that the test
            // allows.
            return user.post("purchase", param).ok() && user.post("purchase", param).ok();
        },
        [=](server::Context& context, server::UserId user) {
            const int bought = *context.db.one<int>("SELECT count(*) FROM receipts WHERE user_id = ?", user);
            const int dia = *context.db.one<int>("SELECT dia FROM users WHERE id = ?", user);
            // Ties the balance to the number of receipts. If a pack held 50 diamonds, three
            // receipts must give 150; a receipt credited twice would make it 200.
            return std::pair(bought, dia == bought * pack.diamonds);
        },
    };
}

// The rows run in this order for one user on one data folder, and each finds what the previous
// ones left. So every `reset` has to set all that its own `stored` reckons with.
std::vector<Purchase> purchases() {
    constexpr int kDiamonds = 1000, kPlaces = 10;
    using common::ItemKind;
    return {
        {"friend places for diamonds",
         [=](server::Context& context, server::UserId user) {
             context.db.run("UPDATE users SET dia = ? WHERE id = ?", kDiamonds, user);
             // Sets the places to a known number whether or not the user had a row. The buying
             // that follows does not look at `next`: it goes on until the server refuses.
             context.db.run("REPLACE INTO friend_places VALUES (?, ?)", user, kPlaces);
         },
         [](support::TestUser& user, int) { return user.post("friendplus", R"({"kind":"dia"})").ok(); },
         [=](server::Context& context, server::UserId user) {
             const int added =
                 *context.db.one<int>("SELECT places FROM friend_places WHERE user_id = ?", user) - kPlaces;
             const int bought = added / common::kFriendPlacesSold;
             const int left = *context.db.one<int>("SELECT dia FROM users WHERE id = ?", user);
             // Both sides must come out even. If places were sold by fives, 25 places would be 15
             // added, so three purchases, and the missing diamonds must be three times the price.
             return std::pair(bought, kDiamonds - left == bought * common::kFriendPlacesPrice &&
                                          added % common::kFriendPlacesSold == 0);
         }},
        itemsFor("accessories for coins", {ItemKind::Head, ItemKind::Face, ItemKind::Body}, true),
        itemsFor("room items and mascots for diamonds", {ItemKind::Poster, ItemKind::BodyType}, false),
        stories(),
        receipts(),
        {"coin packs for diamonds",
         [=](server::Context& context, server::UserId user) {
             // Starting from no coins, the whole balance at the end comes from packs, and dividing
             // it by the size of one gives their number.
             context.db.run("UPDATE users SET coin = 0, dia = ? WHERE id = ?", kDiamonds, user);
         },
         [](support::TestUser& user, int next) {
             return next < 60 && user.post("chargecoin", R"({"id":1})").get<int>("diaError") == 0;
         },
         [=](server::Context& context, server::UserId user) {
             // The request above asks for the pack with id 1, and this takes the first in the
             // list; the two must be the same pack for the sums to hold.
             const auto pack = common::shop::coinPacks()[0];
             const int coins = *context.db.one<int>("SELECT coin FROM users WHERE id = ?", user);
             const int left = *context.db.one<int>("SELECT dia FROM users WHERE id = ?", user);
             const int bought = coins / pack.coins;
             return std::pair(bought, coins % pack.coins == 0 && kDiamonds - left == bought * pack.diamonds);
         }},
        {"puzzle credits for diamonds",
         [=](server::Context& context, server::UserId user) {
             context.db.run("UPDATE users SET dia = ? WHERE id = ?", kDiamonds, user);
             const int held = server::stamina::current(context, user).stamina;
             // Spends what the user holds, so that counting starts at zero and every credit found
             // later belongs to a recovery that was bought.
             if (held > 0) server::stamina::spend(context, user, held);
         },
         [](support::TestUser& user, int) { return user.post("useStaminaItem", R"({"kind":"dia"})").ok(); },
         [=](server::Context& context, server::UserId user) {
             using namespace common::credits;
             const int credits = server::stamina::current(context, user).stamina;
             const int left = *context.db.one<int>("SELECT dia FROM users WHERE id = ?", user);
             const int bought = credits / kPerRecovery;
             return std::pair(bought, credits % kPerRecovery == 0 && kDiamonds - left == bought * kRecoveryDiamonds);
         }},
        paidWithCoins("puzzle continues", "coinSub", "{}", common::puzzle::kContinueCoins,
                      [](server::Context& context, server::UserId user) {
                          // Replaces the row instead of only adding one, so each round starts from
                          // the same game whatever the last one did to it.
                          context.db.run("INSERT OR REPLACE INTO puzzle_games VALUES (?, 1, 100, 0)", user);
                      }),
        // The rows before may have taken every mascot back, and a form needs a mascot's doll to reset.
        paidWithCoins("form resets", "scaleinit", platform::json::write(common::ScaleInitJson{}), common::kFormPrice,
                      [](server::Context& context, server::UserId user) {
                          server::belongings::grant(context, user, common::items(common::ItemKind::BodyType)[0].id);
                      }),
    };
}

TEST(KilledServer, DuringPurchasesKeepsWhatItAcknowledgedAndStaysWhole) {
    support::TempFolder folder;
    // All the servers of this test work on this folder, but one at a time: each lives in a child
    // that is waited for before the next one starts.
    const auto data = folder / "server";
    // Written by the child that buys and read here after its death, hence atomic and in shared
    // memory.
    struct Counts {
        std::atomic<int> acknowledged, microseconds;
    };
    Counts& counts = sharedWithChildren<Counts>();

    // The user is registered in a child too, and the identity comes back as JSON, the child's text
    // being what it hands over. Every later child signs in with it.
    const auto registration = Forked([&] {
                                  support::TestServer server(data);
                                  return platform::json::write(support::TestUser::registered(server).identity);
                              }).wait();
    ASSERT_TRUE(registration.succeeded) << registration.text;
    const auto signedIn = [&](support::TestServer& server) {
        support::TestUser user(server);
        user.identity = platform::json::read<platform::cloud::Identity>(registration.text);
        if (!user.login().ok()) throw Error("no login");
        return user;
    };

    for (const Purchase& purchase : purchases()) {
        SCOPED_TRACE(purchase.name);
        // Gives the function that a child will run. The seed is captured by value because that
        // function is used after this call has returned; no seed means a run without a kill.
        const auto buyUntilKilled = [&](std::optional<unsigned> seed) {
            return [&, seed]() -> std::string {
                // The server and its user live in the same child, so the signal ends both at once,
                // wherever the request happens to be.
                support::TestServer server(data);
                support::TestUser user = signedIn(server);
                server.transact([&](server::Context& context) { purchase.reset(context, user.id); });
                counts.acknowledged = 0;
                // Armed only after the sign-in and the reset, so a kill falls among the purchases
                // and not into the setting up. The counter is already back at zero, or the parent
                // could read the last round's number.
                if (seed) dieWithin(counts.microseconds, *seed);
                const auto began = std::chrono::steady_clock::now();
                while (purchase.buy(user, counts.acknowledged)) ++counts.acknowledged;
                const auto spent = std::chrono::steady_clock::now() - began;
                // Reached only by a child that was not killed. It gives the next rounds the span
                // from which they draw their moment; a killed child leaves the earlier span as it
                // was.
                counts.microseconds = std::chrono::duration_cast<std::chrono::microseconds>(spent).count();
                return "";
            };
        };
        // Looks through a new server at what the dead one left on disk, in a child of its own, and
        // answers with a text such as "3 paid".
        const auto stored = [&] {
            return Forked([&] {
                       support::TestServer server(data);
                       support::TestUser user = signedIn(server);
                       std::pair<int, bool> found;
                       server.transact([&](server::Context& context) { found = purchase.stored(context, user.id); });
                       return fmt::format("{} {}", found.first, found.second ? "paid" : "NOT PAID AS BOUGHT");
                   })
                .wait();
        };

        // An undisturbed run shows how long the purchases take, within which the kills then fall.
        const auto whole = Forked(buyUntilKilled({})).wait();
        ASSERT_TRUE(whole.succeeded) << whole.text;
        // With fewer purchases there would hardly be a moment between two of them for a kill to
        // fall into.
        ASSERT_GE(counts.acknowledged, 3);
        int killedWhileBuying = 0, inDoubt = 0;
        const int rounds = support::rounds(5);
        for (int round = 0; round < rounds; ++round) {
            const auto killed = Forked(buyUntilKilled(round)).wait();
            // Adds one for a child that did not end normally. A round may also finish its
            // purchases before its delay is over, and then adds nothing.
            killedWhileBuying += !killed.succeeded;
            const auto after = stored();
            ASSERT_TRUE(after.succeeded) << "round " << round << ": " << after.text;
            // Reads the leading number and stops at the space: "3 paid" gives 3.
            const int bought = std::stoi(after.text);
            EXPECT_THAT(after.text, testing::EndsWith(" paid")) << "round " << round;
            // The one purchase under way when the server died may have been stored without its answer.
            EXPECT_THAT(bought, testing::AnyOf(counts.acknowledged.load(), counts.acknowledged + 1))
                << "round " << round;
            // After four acknowledged purchases, four or five may be stored. Five means that the
            // server had committed the last one before it could answer.
            inDoubt += bought != counts.acknowledged;
        }
        // If every round had outrun its kill, the checks above would have passed without testing
        // anything.
        EXPECT_GT(killedWhileBuying, 0);
        fmt::print("{}: {} rounds, {} killed while buying, {} with a purchase stored and not answered\n", purchase.name,
                   rounds, killedWhileBuying, inDoubt);
    }
}

}  // namespace
}  // namespace app
