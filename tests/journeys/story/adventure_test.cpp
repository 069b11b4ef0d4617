/*
 * Plays adventure stories, both the shipped ones and scripts made up here, and checks what the
 * stage shows row by row. The tests follow two values of Adv: advCount, the number of rows begun,
 * and touchAction, which is true while a line is being typed. Time is passed by waiting on these
 * rather than by fixed delays, except where a test shows that nothing moves.
 */
#include <gmock/gmock.h>

#include "app/story/adventure/adv.h"
#include "tests/driver/sight.h"
#include "tests/journeys/story/story_journey.h"

namespace app {
namespace {

// A tap here goes to the story itself: it completes the line being typed or moves on from a
// finished one.
constexpr driver::Point kStage{375, 600};

struct Adventure : StoryJourney {
    // Looked up anew at each call, so no reference is kept from a scene that has been left.
    static Adv& adv() { return Object::find("Adv")->get<Adv>(); }
    static const std::string& line() { return adv().charaText->text; }
    static SpriteRenderer& picture(const Ref<Object>& slot) { return slot->get<SpriteRenderer>(); }

    // While row n is on show advCount is n and its data is advDataList[n - 1]. The match is exact,
    // so a story already past the row never meets it.
    void untilRow(int number) {
        until([&] { return adv().advCount == number; });
    }

    // Leaves the menu open, since AutoOff, the log and the skip button are tapped there.
    void openEncore() {
        launch("EventList");
        tap("屋上のアンコール");
        untilScene("Adv");
        tap("@MenuButton");
    }
};

TEST_F(Adventure, EveryShippedStoryPlaysToItsEnd) {
    launchHub();
    ownEveryStory();
    for (const common::Story& story : common::stories()) {
        if (story.kind != common::StoryKind::Adventure) continue;
        SCOPED_TRACE(story.file);
        openFromHub(story);
        // A copy, because the loop must outlast the scene, which closes by itself after the last
        // row.
        const auto rows = adv().advDataList;
        for (int number = 0; const AdvData& row : rows) {
            // Waits until the next row has begun and its line is typed out. For the first row
            // `number` is 0, so advCount has to reach 1.
            until([&] { return adv().advCount > number && !adv().touchAction; });
            ++number;
            EXPECT_EQ(picture(adv().BG).sprite.name(), row.bg);
            // The layout picks a smaller size when a text doesn't fit, so equal sizes mean that
            // the line fits as written.
            EXPECT_EQ(adv().charaText->layout().style.size, adv().charaText->style.size) << line() << " is too long";
        }
        untilScene("EventList");
        tap("@HeaderBackButton");
    }
    EXPECT_THAT(complaints, testing::IsEmpty());
}

TEST_F(Adventure, WithoutAutoATapCompletesTheLineAndTheNextGoesOn) {
    openEncore();
    tap("AutoOff");
    until([] { return !adv().touchAction; });
    // Noted only once the line is complete; from there nothing but a tap may raise it.
    const int row = adv().advCount;
    wait(10);
    EXPECT_EQ(adv().advCount, row);

    tap(kStage);
    untilRow(row + 1);
    // This tap comes while the new line is still being typed and must complete it, not skip it.
    // With `row` at 3, the fourth row is on show and its data has index 3.
    tap(kStage);
    EXPECT_EQ(line(), withLineBreaks(adv().advDataList[row].word));
    tap(kStage);
    untilRow(row + 2);
}

TEST_F(Adventure, TheLogAndTheQuestionHoldTheStoryEvenWhenOpenedDuringAFade) {
    openEncore();
    for (const auto& [open, close] : {std::pair{"@ButtonLog", "@Close"}, std::pair{"@ButtonSkip", "いいえ"}}) {
        // Picks a moment when the centre character is partly transparent, so that the panel opens
        // in the middle of a fade.
        until([] { return adv().advCount > 0 && picture(adv().CharaCenter).color.a < 1; });
        tap(open);
        wait(2);
        // The pair holds its own copy of the line; a reference would follow the text and always
        // compare equal.
        const auto held = std::pair(adv().advCount, line());
        wait(20);
        EXPECT_EQ(std::pair(adv().advCount, line()), held);
        tap(close);
        until([&] { return line() != held.second; });
    }

    untilRow(12);
    tap("@ButtonLog");
    const Object& log = *Object::find("LogPanel/Log");
    EXPECT_THAT(log.get<Text>().text,
                testing::EndsWith("[緋田川 烈]\nツアー初日、大成功！\n聞いたかよ、あの歓声！\n\n"));
    const float top = log.localPosition().y;
    // Drags well past the end on purpose: the log must stop where its last line meets the bottom
    // of the view, having moved by its height less the view's.
    for (int i = 0; i < 3; ++i) drag({375, 1100}, {375, 200});
    EXPECT_NEAR(log.localPosition().y, top + log.size().y - ScrollPanel::kViewHeight, 0.01);

    tap("@ButtonSkip");
    tap("はい");
    untilScene("EventList");
}

TEST_F(Adventure, TheMenuIgnoresASecondTapWithinASecond) {
    launch("EventList");
    tap("屋上のアンコール");
    untilScene("Adv");
    // In the first round the menu opens and in the second it closes. If the tap after half a
    // second counted, each round would end the other way round.
    for (const bool shown : {true, false}) {
        tap("@MenuButton");
        wait(0.5f);
        tap("@MenuButton");
        wait(1);
        EXPECT_EQ(canTap("@ButtonLog"), shown);
    }
}

TEST_F(Adventure, ATypedCharacterStandsWhereItWillInTheWholeLine) {
    // Where each character shown is drawn: the lines wrap and are laid out anew as it is typed.
    const auto places = [] {
        const TextLayout& layout = adv().charaText->layout();
        std::vector<Vec2> found;
        for (size_t row = 0; row < layout.lines.size(); ++row) {
            for (uint32_t i = layout.lines[row].firstGlyph; i < layout.lines[row].endGlyph; ++i) {
                found.push_back(adv().charaText->topLeft() + Vec2(layout.glyphs[i].x, -layout.lineHeight() * row));
            }
        }
        return found;
    };
    launch("EventList");
    // It wraps, and ends in a family that joined emoji make.
    const std::string words =
        "……ここの花火師ね、あたしのおじいちゃんなんだ。今年で引退するの。\U0001F468\u200D\U0001F469\u200D\U0001F467";
    openScript("a\nb\n,,,,,,,,,,,,,,,," + words);
    untilScene("Adv");
    std::vector<std::vector<Vec2>> typed;
    // The condition runs again and again while waiting, so it also collects the places seen during
    // typing. It ends at the first look after typing has stopped.
    until([&] {
        if (adv().touchAction) typed.push_back(places());
        return !typed.empty() && !adv().touchAction;
    });
    const std::vector<Vec2> whole = places();
    ASSERT_GT(adv().charaText->layout().lines.size(), 1u);
    std::string read;
    for (const std::string& shown : driver::sight::lines("花火師")) read += shown;
    EXPECT_EQ(read, words);
    // More samples than characters, so the typing was watched closely enough to notice a character
    // that jumps to another line.
    ASSERT_GT(typed.size(), whole.size());
    for (const std::vector<Vec2>& shown : typed) {
        // std::equal reads as many places from `whole` as were typed, so the length has to be
        // checked first.
        ASSERT_LE(shown.size(), whole.size());
        EXPECT_TRUE(std::equal(shown.begin(), shown.end(), whole.begin())) << shown.size() << " characters typed";
    }
}

TEST_F(Adventure, AnUntidyScriptPlaysAsFarAsItMakesSense) {
    launch("EventList");
    // Mixes a byte order mark, Windows line ends, capitals in the keywords, a row that is too
    // short and names that don't exist.
    openScript(
        "\xef\xbb\xbfheading\r\ncolumns\r\n"
        "bg_hill,st0301_usual_wave,LEFT,HEART,Pyon,st0101_sad_rest,right,heart,,,,,,A,,st0101_sad_rest,一行目です\r\n"
        "too,few\r\n"
        "bg_nowhere,,center,,,st0301_usual_wave,right,no_such_mark,,st,left,,,B,no_voice,ALL,二行目\r\n"
        ",st0101_sad_rest,left,star,,st0301_usual_wave,left,sun,,,,,,,,,三行目\r\n");
    untilScene("Adv");
    EXPECT_TRUE(complained("Line 4 "));
    untilRow(1);
    // The last column but one names the picture on the right, so that one keeps its full colour
    // and the other is dimmed.
    EXPECT_EQ(picture(adv().CharaLeft).color, Color::grey(0.5f));
    EXPECT_EQ(picture(adv().CharaRight).color, Color::white());
    EXPECT_EQ(adv().CharaLeft->child(0).localPosition(), Vec3(-0.66f, 2.72f, 0));
    EXPECT_EQ(adv().CharaRight->child(0).localPosition(), Vec3(-0.66f, 3.19f, 0));

    untilRow(2);
    // A background that doesn't exist leaves the earlier one standing, and an unknown mark adds no
    // child to its character.
    EXPECT_EQ(picture(adv().BG).sprite.name(), "bg_hill");
    EXPECT_EQ(picture(adv().CharaRight).sprite.name(), "st0301_usual_wave");
    EXPECT_EQ(adv().CharaRight->childCount(), 0);
    EXPECT_TRUE(complained("2行のChara1のデータが不整合です"));

    untilRow(3);
    frames(1);
    // Two characters claim the left side in this row, each with a mark; only one mark may be left
    // there.
    EXPECT_EQ(adv().CharaLeft->childCount(), 1);
    untilScene("EventList");

    openScript("a\nb\n,,,,,,,,,,,,,,,,文字だけ");
    untilText("文字だけ");
    untilScene("EventList");
}

}  // namespace
}  // namespace app
