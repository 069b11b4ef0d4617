// Fixing, releasing and resetting a mascot's form.

#include "app/dressup/form/form_controls.h"
#include "app/room/mascot/mascot_data_load.h"
#include "tests/journeys/dressup/dress_up_journey.h"

namespace app {
namespace {

// Gives each test two mascots on the form screen, the second already stretched, with helpers to
// read the server's side and to answer the sheet's questions.
struct Form : DressUpJourney {
    void arrive() {
        arriveHome();
        grantMascot(66);
        onServer([](server::Context& context, int user) {
            // The grant above has to come first, since at(1) throws while there is one doll.
            // Changing a copy of the stored doll keeps its other values as they are.
            auto second = server::rooms::dolls(context, user).at(1);
            second.scalex = second.scalez = 1.1f;
            second.scaley = 0.9f;
            server::rooms::saveDoll(context, user, 1, second);
        });
        open("フォルム", "DollDressUp");
        // This text appears once the server has told the state, and until then the lock button
        // does not react.
        untilText("へんか中");
    }

    bool fixed(int index) {
        bool found = false;
        // A mascot without a row in the table counts as not fixed.
        onServer([&](server::Context& context, int user) {
            found = context.db.one<bool>("SELECT fixed FROM forms WHERE user_id = ? AND number = ?", user, index)
                        .value_or(false);
        });
        return found;
    }

    /// Taps a button of the sheet, and yes.
    void buy(std::string_view button, std::string_view question) {
        tap(button);
        // Part of the question is enough, so callers may leave out the price.
        untilText(question);
        tap("はい");
    }

    static Object& mascot(int index) { return *Object::findWithTag(rig::tagOf(index)); }
};

TEST_F(Form, WithoutTheCoinsNothingChangesAndNoLeavesAsItWas) {
    arrive();
    const int coins = StatusKeeper::Coin;
    // The refusals below depend on a new user having less than the price.
    ASSERT_LT(coins, common::kFormPrice);
    buy("@CharaFixed", "コイン1000枚を消費して現在の状態を維持しますか？");
    untilText("コインが足りません");
    tap("OK");
    buy("@InitCharaForm", "コイン1000枚を消費して現在の状態を初期化しますか？");
    untilText("コインが足りません");
    tap("OK");
    EXPECT_FALSE(fixed(0));
    EXPECT_EQ(StatusKeeper::Coin, coins);
    EXPECT_TRUE(sees("へんか中"));

    // With enough coins now, the answer no is all that can stop the purchase.
    earn(common::kFormPrice);
    tap("@CharaFixed");
    tap("いいえ");
    wait(1);
    EXPECT_FALSE(fixed(0));
    EXPECT_EQ(dolls().at(1).scaley, 0.9f);
}

TEST_F(Form, EachMascotIsFixedReleasedAndResetForItsCoins) {
    arrive();
    earn(3 * common::kFormPrice);
    // The coins were earned on the server alone and the app still holds the old balance, so the
    // expected sum is worked out here.
    const int coins = StatusKeeper::Coin + 3 * common::kFormPrice;

    tap("@Tabs/Tab2");
    EXPECT_TRUE(mascot(1).activeInHierarchy() && !Object::findWithTag(rig::tagOf(0)));
    EXPECT_TRUE(sees("90%") && sees("110%"));
    buy("@CharaFixed", "現在の状態を維持しますか？");
    untilText("購入が完了しました");
    tap("OK");
    untilText("固定中");
    EXPECT_TRUE(fixed(1));
    EXPECT_FALSE(fixed(0));
    EXPECT_EQ(StatusKeeper::Coin, coins - common::kFormPrice);

    buy("@InitCharaForm", "現在の状態を初期化しますか？");
    untilText("購入が完了しました");
    tap("OK");
    until([&] { return glm::distance(mascot(1).localScale, Vec3(7)) < 0.001f; });
    const server::rooms::Doll reset = dolls().at(1);
    EXPECT_THAT((std::array{reset.scalex, reset.scaley, reset.scalez}), testing::Each(1.f));
    EXPECT_TRUE(fixed(1)) << "a fixed form stays fixed at its new size";

    // The same button releases a fixed form, and asks a different question for it.
    buy("@CharaFixed", "コイン1000枚を消費して固定を解除しますか？");
    untilText("購入が完了しました");
    tap("OK");
    untilText("へんか中");
    EXPECT_FALSE(fixed(1));
    // Fixing, resetting and releasing have used up exactly what was earned. The rest is below the
    // price, so the purchase for the first mascot fails.
    EXPECT_EQ(StatusKeeper::Coin, coins - 3 * common::kFormPrice);

    tap("@Tabs/Tab1");
    EXPECT_TRUE(mascot(0).activeInHierarchy());
    buy("@CharaFixed", "現在の状態を維持しますか？");
    untilText("コインが足りません");
    tap("OK");
    EXPECT_FALSE(fixed(0));
}

TEST_F(Form, TheLockButtonWaitsUntilTheServerHasToldTheState) {
    // Set before the launch, so that the answer is slow enough to catch the screen while it still
    // waits.
    options.latency = 40;
    arriveHome();
    open("フォルム", "DollDressUp");
    ASSERT_TRUE(sees("確認中"));
    tap("@CharaFixed");
    wait(0.5f);
    EXPECT_FALSE(sees("コイン1000枚"));
    untilText("へんか中");
    tap("@CharaFixed");
    untilText("コイン1000枚を消費して現在の状態を維持しますか？");
}

}  // namespace
}  // namespace app
