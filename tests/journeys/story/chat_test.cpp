/*
 * Plays chat stories and checks the bubbles they leave on the board: their number, order, margins
 * and pictures. A story counts as over when as many bubbles are shown as the teller expects, and
 * most tests then run the same check of tidiness. The tests of the controls instead compare the
 * number of bubbles before and after a wait to tell whether the story is held.
 */
#include <gmock/gmock.h>

#include "app/frame/board/board.h"
#include "app/frame/kit/kit.h"
#include "app/story/chat/init_story_teller.h"
#include "app/story/chat/story_teller.h"
#include "engine/ui/image.h"
#include "tests/journeys/story/story_journey.h"

namespace app {
namespace {

struct Chat : StoryJourney {
    // Goes by the component, because the board may have other children too. The order of siblings
    // is kept, so front() is the oldest bubble and back() the newest.
    static std::vector<Object*> shownBubbles() {
        std::vector<Object*> bubbles = Object::find("ChatBoard")->children();
        std::erase_if(bubbles, [](Object* child) { return !child->tryGet<fukidasi02>() || !child->active(); });
        return bubbles;
    }

    // The last bubble counts as soon as it is active; the extra wait lets the board come to rest
    // before positions are measured.
    void untilOver() {
        until([] { return std::ssize(shownBubbles()) == MainStoryTeller::find()._maxserifcount; });
        wait(2);
    }

    static void expectTidyBubbles() {
        // Y grows upwards, so each bubble must start below the lowest edge of the one before.
        // Infinity lets the first one pass.
        float lastBottom = std::numeric_limits<float>::infinity();
        for (const Object* bubble : shownBubbles()) {
            SCOPED_TRACE(bubble->siblingIndex());
            const Rect icon = bubble->worldRect(), body = bubble->child(0).worldRect();
            EXPECT_LT(icon.max.y, lastBottom);
            EXPECT_FALSE(body.empty() || icon.overlaps(body));
            EXPECT_GE(std::min(icon.min.x, body.min.x), 20);
            EXPECT_LE(std::max(icon.max.x, body.max.x), kScreenWidth - 20);
            EXPECT_TRUE(bubble->get<Image>().sprite);
            lastBottom = std::min(icon.min.y, body.min.y);
        }
        // The bottom of the screen is at 0; a newest bubble that ends below it hasn't been
        // scrolled into view.
        EXPECT_GT(lastBottom, 0) << "the board has not followed the newest bubble";
    }
};

TEST_F(Chat, EveryShippedStoryPlaysToItsEnd) {
    launchHub();
    ownEveryStory();
    for (const common::Story& story : common::stories()) {
        if (story.kind != common::StoryKind::Chat) continue;
        SCOPED_TRACE(story.file);
        openFromHub(story);
        untilOver();
        expectTidyBubbles();
        EXPECT_FALSE(Object::find("Writing"));
        EXPECT_EQ(canTap("@Reward"), story.file == "surprise");
        tap("@HeaderBackButton");
        untilScene("SSList");
        // The first tap back leads to the list and this one to the hub, where openFromHub()
        // expects to start.
        tap("@HeaderBackButton");
    }
    EXPECT_THAT(complaints, testing::IsEmpty());
}

TEST_F(Chat, TheViewerAndThePauseHoldTheStoryAndSkippingLeadsToTheStill) {
    launchHub();
    openFromHub(*common::storyById(common::StoryKind::Chat, 2));
    // The short wait lets a bubble that was already on its way appear before counting. After that,
    // eight seconds without a new one mean that the story stands still.
    const auto holds = [&] {
        wait(0.5f);
        const size_t before = shownBubbles().size();
        wait(8);
        return shownBubbles().size() == before;
    };
    // Needs the exact number, so it must be called before the story has gone further. It taps the
    // middle of the bubble's body, which is child 0, not its icon.
    const auto tapNewest = [&](size_t count) {
        until([&] { return shownBubbles().size() == count; });
        wait(1);
        tap(driver::Point::fromScreen(shownBubbles().back()->child(0).worldRect().centre()));
    };

    tapNewest(2);
    EXPECT_FALSE(Object::find("Canvas2/Panel")) << "a stamp opened";
    // The fifth bubble is a picture, so unlike the stamp it opens the viewer, which holds the
    // story until it is closed.
    tapNewest(5);
    EXPECT_TRUE(holds());
    EXPECT_EQ(Object::find("PickImage")->get<Image>().sprite.name(), "cake");
    tap("@Close");
    EXPECT_FALSE(holds());

    tap("@OptionButton");
    tap("@PlayAndStop");
    EXPECT_TRUE(holds());
    tap("@PlayAndStop");
    EXPECT_FALSE(holds());
    tap("@Skip");
    // Skipping brings out all the remaining bubbles, and these must be laid out as neatly as those
    // that came one by one.
    wait(4);
    ASSERT_TRUE(canTap("@Reward"));
    expectTidyBubbles();
    tap("@PlayAndStop");  // The typing indicator that it stops is gone by now.

    tap("@Reward");
    untilText("画面をタップ");
    tap(app().pointOf("画面をタップ"));
    untilText("スチル001を取得しました");
    tap("OK");
    tap("@BackButton");
    untilScene("SSList");
}

TEST_F(Chat, TheOptionButtonOpensOnAReleaseOnItAndIgnoresTapsWhileItTurns) {
    launchHub();
    openFromHub(*common::storyById(common::StoryKind::Chat, 1));
    const driver::Point option = app().pointOf("@OptionButton");
    app().press(option);
    // Slides 300 units off in both directions before letting go, so the press begins on the button
    // but the release doesn't.
    app().move({option.x - 300, option.y - 300});
    app().release();
    wait(2.5f);
    EXPECT_FALSE(canTap("@Skip")) << "a press that slid off opened it";

    tap("@OptionButton");
    // Falls in the middle of the opening turn. By the check, 2.5 seconds after the first tap, the
    // menu must be open as if the second had not happened.
    wait(1);
    tap("@OptionButton");
    wait(1.5f);
    EXPECT_TRUE(canTap("@Skip")) << "a tap while it opened closed it";
    tap("@OptionButton");
    wait(1.5f);
    EXPECT_FALSE(canTap("@Skip"));
}

TEST_F(Chat, AnUntidyScriptStillMakesTidyBubbles) {
    launch("SSList");
    // Three lines of heading come first, then the bubbles. Among them are an unknown side, a long
    // word without a break, an empty line and a negative number.
    openScript(
        "\xef\xbb\xbfheading\r\n題名,red\r\ncolumns\r\n"
        "だれか,middle,,0,0," +
        std::string(200, 'W') +
        "\r\n"
        "陽野森 奏多,Right,,0,0,あいうえおかきくけこさしす,cut\r\n"
        "\r\n"
        "broken,Left,,1\r\n"
        "陽野森 奏多,Right,,0,still001,\r\n"
        "陽野森 奏多,Left,,-1,0,\r\n"
        "陽野森 奏多,Left,,0,stamp_ok,\r\n"
        "陽野森 奏多,Right,,0,0,おわり\r\n");
    untilScene("SS");
    untilOver();
    EXPECT_EQ(shownBubbles().size(), 6u);
    // The side "middle" is not known, and the bubble is put on the left.
    EXPECT_LT(shownBubbles().front()->worldRect().max.x, kScreenWidth / 2);
    expectTidyBubbles();
    EXPECT_TRUE(sees("題名"));
    EXPECT_TRUE(complained("Line 7 "));
}

TEST_F(Chat, TheOlderBubbleTakesItsPlaceAndMovesTheBoardOnByAFifthOfItsHeight) {
    launch("SSList");
    openScript("\n\n\nA,Left,,0,0,a");
    untilScene("SS");
    untilOver();
    // A reference, so it follows the controller as it changes, while `top` keeps the value from
    // before the bubble was added.
    const float& next = Object::find("TextCon")->get<ChatController>()._fukidashiBottomPosition.y;
    const float top = next;

    Object& bubble = kit::group(*Object::find("ChatBoard"), "Older", at::topLeft({0, 0}, {300, 200}));
    bubble.add<fukidasi>().posX = 40;
    frames(4);
    EXPECT_EQ(bubble.anchoredPosition, Vec2(40, top));
    // The bubble is 200 high and a fifth of that is 40. The 40 in the line above is only its posX.
    EXPECT_FLOAT_EQ(next, top - 40);
}

// 13 characters stay whole and 14 are cut after 12; 24 make two full lines with no empty third. A
// <br> starts the count again. The emoji counts as two, so the last text has 14, and the cut moves
// before the emoji instead of splitting it.
TEST(ChatText, LinesOfFourteenOrMoreAreCutEveryTwelve) {
    const std::pair<std::string, std::string> cases[] = {
        {"あいうえおかきくけこさしす", "あいうえおかきくけこさしす"},
        {"あいうえおかきくけこさしすせ", "あいうえおかきくけこさし\nすせ"},
        {"abcdefghijklmnopqrstuvwx", "abcdefghijkl\nmnopqrstuvwx"},
        {"abcdefghijklmnopqrstuvwxy<br><br>z", "abcdefghijkl\nmnopqrstuvwx\ny\n\nz"},
        {"abcdefghijk😀z", "abcdefghijk\n😀z"},
    };
    for (const auto& [written, shown] : cases) EXPECT_EQ(InitStoryTeller::ConvertSerifText(written), shown);
}

}  // namespace
}  // namespace app
