/*
 * Checks how text is decoded, counted, cut and parsed, where a line may break between characters,
 * and which dates are accepted. Numbers and dates that are malformed have to give an empty result,
 * while decoding and percent-decoding carry on past what they cannot read.
 */
#include "platform/text.h"

#include <gmock/gmock.h>

#include "platform/clock.h"
#include "platform/line_break.h"

namespace platform {
namespace {

TEST(Text, CountsUtf16UnitsAndNeverCutsACharacter) {
    // The emoji is a surrogate pair in UTF-16, so the count is 1 + 1 + 2 = 4. A cut at 3 would
    // split the pair, and the emoji is left out whole.
    EXPECT_EQ(text::utf16Length("aあ😀"), 4u);
    EXPECT_EQ(text::truncateUtf16("aあ😀b", 3), "aあ");
    EXPECT_EQ(text::truncateUtf16("aあ😀b", 4), "aあ😀");
    // The stray byte and the character cut short give one U+FFFD each. The literal is in two parts
    // because the a would otherwise be read as a further digit of \xff.
    EXPECT_EQ(text::decode("\xff"
                           "a\xe3\x81"),
              U"\uFFFDa\uFFFD");
}

TEST(Text, ReadsLinesNumbersAndEscapesFromOutside) {
    // The byte order mark is dropped, an empty line in the middle stays, and the last line end
    // opens no further line.
    EXPECT_THAT(text::lines("\xEF\xBB\xBFx\r\n\ny\n"), testing::ElementsAre("x", "", "y"));
    EXPECT_EQ(text::parseInt("　+012 "), 12);
    // 2147483648 is one past the largest 32-bit int.
    for (auto broken : {"", "1x", "+-1", "1.5", "2147483648"}) EXPECT_FALSE(text::parseInt(broken)) << broken;
    EXPECT_FALSE(text::parseFloat("nan"));
    EXPECT_EQ(text::percentEncode("a+b/あ", "/"), "a%2Bb/%E3%81%82");
    // A % without two hex digits after it stays as it is.
    EXPECT_EQ(text::percentDecode("%zz%E3%81%82%4"), "%zzあ%4");
}

TEST(LineBreak, TakesAnEmojiForASymbolAndARareKanjiForAKanji) {
    // A joined emoji reaches the rules as one value past the last code point.
    constexpr char32_t kJoinedEmoji = 0x110000;
    // The question is about the gap between the second and third arguments; the outer two are
    // their neighbours, or 0 where there is none.
    EXPECT_TRUE(breaksBetweenPhrases(0, U'湊', kJoinedEmoji, 0));
    EXPECT_TRUE(breaksBetweenPhrases(0, kJoinedEmoji, kJoinedEmoji + 1, 0));
    EXPECT_TRUE(breaksBetweenPhrases(0, U'湊', U'🎀', 0));
    // This kanji lies beyond U+FFFF as the emoji does, so its size alone must not make it a
    // symbol.
    EXPECT_FALSE(breaksBetweenPhrases(0, U'\U00020B9F', U'責', 0));
}

TEST(LineBreak, KeepsTheKanaThatJoinsTheKanjiOfANameInside) {
    for (const std::u32string_view name : {U"森ノ瀬", U"湖ノ宮", U"霧ヶ瀬", U"椿ヵ谷"}) {
        EXPECT_FALSE(breaksBetweenPhrases(0, name[0], name[1], name[2])) << text::encode(name);
        EXPECT_FALSE(breaksBetweenPhrases(name[0], name[1], name[2], 0)) << text::encode(name);
    }
    // Between kana or at the edge of a name it is katakana as ever.
    EXPECT_TRUE(breaksBetweenPhrases(0, U'森', U'ノ', U'ア'));
    EXPECT_TRUE(breaksBetweenPhrases(U'ア', U'ノ', U'瀬', 0));
}

TEST(Clock, ParsesOnlyDatesThatExist) {
    // The last field is the weekday, 4 for a Thursday.
    EXPECT_THAT(clock::local(clock::parse("2024-02-29 23:59:58").value()),
                testing::FieldsAre(2024, 2, 29, 23, 59, 58, 4));
    for (auto broken : {"", "2023-02-29 00:00:00", "2024-01-01", "2024-01-01 00:00:00x", "9999-01-01 00:00:00"}) {
        EXPECT_FALSE(clock::parse(broken)) << broken;
    }
    // Unlike parse, toTime carries a day that does not exist over: 32 December becomes 1 January.
    EXPECT_EQ(clock::format(clock::toTime({2023, 12, 32})), "2024-01-01 00:00:00");
}

}  // namespace
}  // namespace platform
