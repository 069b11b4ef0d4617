/*
 * Drives the calendar screen from a fixed day in February 2026 and checks its grid, arrows, events
 * and memos. Most tests go through the real path of taps, requests and the test server, and read a
 * memo back from the server's database to see under which day it was stored. One replaces the
 * reply to a change of month with a refusal, and the last feeds replies straight to the screen to
 * reach layouts that a chosen month would not give.
 */
#include "app/tools/calendar/calendar.h"

#include <fmt/format.h>

#include "app/backend/api/crypt.h"
#include "app/frame/state/status_keeper.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "platform/http.h"
#include "server/core/call.h"
#include "server/server.h"
#include "tests/driver/journey.h"

namespace app {
namespace {

struct CalendarJourney : driver::Journey {
    CalendarJourney() { options.now = clock::parse("2026-02-10 10:00:00"); }

    void arrive() {
        launch("TopMenu");
        home();
        tap("カレンダー");
        untilScene("Calendar");
        tap("OK");
    }

    static std::string title() { return Object::find("month_Text")->get<Text>().text; }
    // Cells are named by row from 1 and column from 0, with Sunday first. As February 2026 begins
    // on a Sunday, "w2_6" is the 14th and "w4_1" the 23rd.
    static Ref<Object> cell(std::string_view name) { return Object::find("calender_view")->findChild(name); }
    static bool shows(std::string_view name) { return Object::find(std::string("Body/") + std::string(name)).get(); }

    void writeMemo(std::string_view cellName, std::string_view text) {
        tap(fmt::format("@{}/memo", cellName));
        typeInto("@memo_Input", text);
        tap("保存");
        // Waits until the memo view is gone by either lookup, so that the next tap does not meet a
        // view that is still closing.
        until([&] { return !shows("memo_view") && !Object::find("memo_view"); });
    }

    // The day is written as in "2026-02-14". No row gives an empty string, so a missing memo and
    // an empty one look alike, and the signed-in user's id must be a number.
    std::string storedMemo(std::string_view day) {
        std::string memo;
        app().server().transact([&](server::Context& context) {
            memo = context.db
                       .one<std::string>("SELECT memo FROM calendar_memos WHERE user_id = ? AND day = ?",
                                         std::stoi(StatusKeeper::UserID), day)
                       .value_or("");
        });
        return memo;
    }
};

TEST_F(CalendarJourney, LaysOutFiveAndSixRowMonthsAndStopsAtBothEndsOfTheArrows) {
    arrive();
    EXPECT_EQ(title(), "2026 2月");
    // February 2026 fills four rows from a Sunday; the blank fifth row is laid but hidden.
    EXPECT_EQ(cell("w1_0")->localPosition(), Vec3(-285, 360, 0));
    // Six columns of 95 lead from -285 to 285, and three rows of 180 from 360 down to -180.
    EXPECT_EQ(cell("w4_6")->localPosition(), Vec3(285, -180, 0));
    EXPECT_EQ(cell("w4_6")->child("day").get<Text>().text, "28");
    EXPECT_FALSE(cell("w5_0")->active());
    EXPECT_TRUE(cell("w4_1")->get<Day_Button>().holiday) << "the Emperor's birthday";

    tap("@n_bt");
    tap("@n_bt");
    tap("@n_bt");
    untilText("2026 5月");
    until([] { return cell("w6_0") && cell("w6_0")->active(); });
    // May 2026 begins on a Friday, column 5: -285 + 5 * 95 = 190. Its 31 days run into a sixth
    // row, whose Sunday is the 31st.
    EXPECT_EQ(cell("w1_5")->localPosition(), Vec3(190, 375, 0));
    EXPECT_EQ(cell("w6_0")->child("day").get<Text>().text, "31");
    EXPECT_EQ(cell("w2_3")->get<Image>().color, Color(1, 0, 0, 0.2f)) << "the substitute holiday on the 6th";

    // `month` counts from February 2026, so May is 3 and the 32 taps end at 35, January 2029.
    for (int month = 3; month < 35; ++month) tap("@n_bt");
    untilText("2029 1月");
    until([] { return !shows("n_bt"); });
    EXPECT_TRUE(shows("b_bt"));
    // From 35 down to -11 takes 46 taps and ends eleven months before the start, in March 2025.
    for (int month = 35; month > -11; --month) tap("@b_bt");
    untilText("2025 3月");
    until([] { return !shows("b_bt"); });
    EXPECT_TRUE(shows("n_bt"));
    tap("@n_bt");
    until([] { return shows("b_bt"); });
}

TEST_F(CalendarJourney, ShowsEventsAndKeepsAMemoOverARestart) {
    arrive();
    // The 14th has a birthday and a television programme.
    Ref<Object> day = cell("w2_6");
    EXPECT_TRUE(day->child("official/L_ima").get<Image>().sprite);
    EXPECT_TRUE(day->child("official/R_ima").get<Image>().sprite);
    tap("@w2_6/official");
    untilText("【誕生日】");
    EXPECT_EQ(Object::find("official_day")->get<Text>().text, "02月14日");
    tap("閉じる");

    writeMemo("w2_6", "バレンタイン配信");
    // The cell shows the first four characters, counted as characters and not bytes, while the
    // server keeps all eight.
    EXPECT_EQ(cell("w2_6")->child("memo/memo_bg/m_Text").get<Text>().text, "バレンタ");
    EXPECT_EQ(storedMemo("2026-02-14"), "バレンタイン配信");
    quit();

    // The second run is a process of its own, so the memo can only come from what was stored, not
    // from the memory of the first.
    const auto restarted = drive("until scene Calendar\nsee", {"--scene", "Calendar", "--now", "2026-02-10 10:00:00"});
    ASSERT_TRUE(restarted) << restarted;
    EXPECT_THAT(restarted.lines.back(), testing::HasSubstr("\"バレンタ\""));
}

TEST_F(CalendarJourney, AnEventThatWrapsKeepsItsWordsWhole) {
    arrive();
    tap("@n_bt");
    tap("@n_bt");
    untilText("2026 4月");
    tap("@w2_6/official");
    untilText("柘榴井 蓮治");
    // Compares whole lines as they are laid out: a break inside the word would leave no line equal
    // to it.
    EXPECT_THAT(driver::sight::lines("柘榴井 蓮治"), testing::Contains("お誕生日"));
}

TEST_F(CalendarJourney, AFailedChangeOfMonthLeavesTitleAndMemosWithTheGrid) {
    arrive();
    // The server turns the change of month down.
    http::setInterceptor([](const http::Request& request, http::Transport network) {
        if (!request.url.ends_with("/calender")) return network(request);
        // The refusal comes encrypted and with status 200, so it is the error field in the reply,
        // not HTTP, that turns the change down.
        return http::Response{.status = 200, .body = Crypt::Encrypt(R"({"error":1,"message":"混み合っています"})")};
    });
    tap("@n_bt");
    untilText("混み合っています");
    // Removed before the memo is written and the month changed again, so that both reach the
    // server.
    http::setInterceptor({});
    EXPECT_EQ(title(), "2026 2月");
    EXPECT_TRUE(shows("b_bt") && shows("n_bt"));
    tap("OK");

    // March 2026 begins on a Sunday too, so this cell is the 5th in either month. A screen that
    // had moved its month on without the grid would store the memo under March.
    writeMemo("w1_4", "2月のメモ");
    EXPECT_EQ(storedMemo("2026-02-05"), "2月のメモ");
    EXPECT_EQ(storedMemo("2026-03-05"), "");
    tap("@n_bt");
    untilText("2026 3月");
}

TEST_F(CalendarJourney, PlacesTheIconsOfTheFirstTwoCategoriesAndShowsTheRowsThatThereAre) {
    arrive();
    auto& calendar = Object::find("Calendar")->get<Calendar>();
    const std::string day =
        R"({"day":9,"memo":"abcdef","official":{"BIRTHDAY":["a"],"CD":["b"],"TICKET":["c"]},"holiday":false})";
    const std::string ticket = R"({"day":10,"memo":"abcd","official":{"TICKET":["t"]},"holiday":true})";
    const std::string blank = R"({"day":0})";
    // One given day and six blank ones make up the seven cells of a week.
    const auto week = [&](const std::string& first) {
        return fmt::format("[{0},{1},{1},{1},{1},{1},{1}]", first, blank);
    };

    for (const int rows : {4, 5, 6, 7}) {
        SCOPED_TRACE(rows);
        std::string reply = "{";
        // A count of 7 is sent with only six weeks, to show that the grid stops at the sixth row.
        for (int row = 1; row <= std::min(rows, 6); ++row) {
            reply += fmt::format(R"("week{}":{},)", row, week(row == 1 ? day : row == 2 ? ticket : blank));
        }
        calendar.GetJson(reply + fmt::format(R"("weekCount":{}}})", rows));
        frames(1);
        const auto cells = Object::find("calender_view")->children();
        // Blank days are laid out as well, only hidden, so the counts are 28, 35, 42 and 42.
        EXPECT_EQ(std::ranges::count(cells, "Day_tag", &Object::tag), std::min(rows, 6) * 7);

        Object& first = *cell("w1_0");
        EXPECT_EQ(first.child("day").get<Text>().text, "9 +");
        // Three categories meet two places for icons: the first two get one each, while the third
        // appears only in the text of the day, checked below.
        EXPECT_EQ(first.child("official/L_ima").get<Image>().sprite, calendar.i_1);
        EXPECT_EQ(first.child("official/R_ima").get<Image>().sprite, calendar.i_2);
        EXPECT_EQ(first.child("memo/memo_bg/m_Text").get<Text>().text, "abcd");
        EXPECT_EQ(first.child("official").get<Official_Cal>().off1_d,
                  "a\n\r----------------------------------------------------\n\r"
                  "b\n\r----------------------------------------------------\n\r"
                  "c\n\r----------------------------------------------------\n\r");
        Object& second = *cell("w2_0");
        EXPECT_EQ(second.child("official/L_ima").get<Image>().sprite, calendar.i_7) << "a ticket shows the event icon";
        EXPECT_FALSE(second.child("official/R_ima").get<Image>().sprite);
        // Five rows keep the step of 180 from 360. The other counts share 228, which is 147 below
        // the 375 of the six-row month seen above.
        EXPECT_EQ(second.localPosition().y, rows == 5 ? 180 : 228);
        EXPECT_FALSE(cell("w1_1")->active());
    }
    // The grid of the last round is still up, so the tenth has the memo from the reply, and the
    // view must open with that text although the server never stored it.
    tap("@w2_0/memo");
    untilText("2月10日");
    EXPECT_EQ(Object::find("memo_Input")->get<InputField>().text(), "abcd");
}

}  // namespace
}  // namespace app
