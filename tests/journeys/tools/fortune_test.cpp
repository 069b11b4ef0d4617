/*
 * Plays through the fortune screen from the top menu and checks what shows at each moment:
 * curtain, result, tutorial, coin dialog. The fixture answers the oracle request through the HTTP
 * interceptor, so a test sets the reply before it calls visit. The second test clears the
 * interceptor halfway and goes on against the server itself, so its later checks compare with what
 * that server sent and not with fixed values.
 */
#include "app/backend/api/crypt.h"
#include "app/frame/state/save_load_manager.h"
#include "app/frame/state/status_keeper.h"
#include "app/tools/fortune/uranai.h"
#include "platform/http.h"
#include "tests/driver/journey.h"

namespace app {
namespace {

struct FortuneJourney : driver::Journey {
    // The interceptor is set through a free function and is not held by the fixture, so it is
    // taken out here even when a test ends early.
    ~FortuneJourney() override { http::setInterceptor({}); }

    void visit() {
        if (scene() != "TopMenu") home();
        tap("占い");
        untilScene("Uranai");
    }

    /// Makes the server's fortunes read `reply`.
    static void answerWith(std::string reply) {
        // The reply is captured by value because the interceptor outlives this call; other
        // requests still reach the network.
        http::setInterceptor([reply](const http::Request& request, http::Transport network) {
            if (!request.url.ends_with("/oracle")) return network(request);
            return http::Response{.status = 200, .body = Crypt::Encrypt(reply)};
        });
    }

    static Uranai& screen() { return Object::find("Uranai")->get<Uranai>(); }
    static bool showsResult() { return screen().oracleCanvas->active(); }
};

TEST_F(FortuneJourney, AFirstVisitOpensTheCurtainThenShowsTheTutorialAndTheCoinThatStays) {
    launch("TopMenu");
    home();
    answerWith(R"({"todayFirst":true,"divination":{"lucky":"3","unlucky":"13"},"luckyCoin":true})");
    visit();
    EXPECT_FALSE(showsResult());
    wait(1.2f);
    EXPECT_TRUE(screen().swfClipControllerCurtain->playing() && screen().swfClipController->playing());
    EXPECT_FALSE(sees("ラッキーコイン"));

    frames(500);
    untilText("あそびかた");
    EXPECT_TRUE(showsResult());
    EXPECT_FALSE(screen().swfClip->active() || screen().swfClipCurtain->active());
    // The coin dialog waits until the tutorial is closed.
    EXPECT_FALSE(sees("ラッキーコインを見つけました"));
    // The month is the index itself, with no shift by one.
    EXPECT_EQ(screen().dispLucky->sprite, screen().sprList[3]);
    EXPECT_FALSE(screen().dispUnlucky->sprite) << "a month out of range has no picture";

    tap("@PopUpTutorial(Clone)/Button");
    untilText("ラッキーコインを見つけました");
    wait(2);
    EXPECT_TRUE(sees("おめでとう"));
    tap("OK");
    wait(1);
    EXPECT_FALSE(sees("おめでとう"));
    tap("@OkayButton");
    untilScene("TopMenu");
}

TEST_F(FortuneJourney, WithoutACoinTheResultOpensWithNoDialogAndALaterVisitShowsItAtOnce) {
    launch("TopMenu");
    home();
    SaveLoadManager::Instance().Tutorial_h1 = 0;
    // The canned reply pays no coin, so only the server's draw can change this number.
    const int coins = StatusKeeper::Coin;
    answerWith(R"({"todayFirst":true,"divination":{"lucky":"12","unlucky":"1"},"luckyCoin":false})");
    visit();
    wait(12);
    EXPECT_TRUE(showsResult());
    EXPECT_FALSE(sees("おめでとう"));
    EXPECT_FALSE(screen().fadeImage->object().active()) << "the cover has faded out";
    EXPECT_EQ(Object::find("Lucky/Caption")->get<Text>().text, "12月");
    http::setInterceptor({});
    tap("@HeaderBackButton");
    untilScene("TopMenu");

    // The real server: the day's first draw, then the same one at once.
    visit();
    wait(12);
    // Copied, because the screen it comes from is left before the comparison.
    const std::string lucky = screen().luckyUnlucky.divination.lucky;
    if (sees("おめでとう")) tap("OK");
    const bool paid = screen().luckyUnlucky.luckyCoin;
    tap("@OkayButton");
    untilScene("TopMenu");
    visit();
    EXPECT_TRUE(showsResult()) << "no curtain the second time";
    EXPECT_FALSE(screen().swfClip->active());
    EXPECT_FALSE(screen().luckyUnlucky.todayFirst);
    EXPECT_EQ(screen().luckyUnlucky.divination.lucky, lucky);
    // Long enough for a late dialog to have opened.
    wait(10);
    EXPECT_FALSE(sees("おめでとう"));
    EXPECT_EQ(StatusKeeper::Coin, coins + (paid ? common::fortune::kLuckyCoinValue : 0));
}

}  // namespace
}  // namespace app
