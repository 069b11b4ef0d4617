#include "engine/render/text.h"

#include <gmock/gmock.h>

#include <numeric>

#include "engine/render/fonts.h"
#include "platform/files.h"
#include "platform/system_fonts.h"
#include "platform/text.h"

namespace engine {
namespace {

constexpr TextStyle kStyle{.size = 10, .lineSpacing = 2};

/// The characters that would be drawn, with "|" between lines.
std::string shown(const TextLayout& layout) {
    std::u32string text;
    for (const TextLayout::Line& line : layout.lines) {
        if (&line != layout.lines.data()) text += U'|';
        for (uint32_t i = line.firstGlyph; i < line.endGlyph; ++i) text += layout.glyphs[i].character;
    }
    return platform::text::encode(text);
}

TEST(TextLayout, BreaksLines) {
    const struct {
        const char* text;
        int maxLines;
        const char* expected;
    } cases[] = {
        {"あいうえおかき", 0, "あいうえ|おかき"},
        {"あいうえお。か", 0, "あいうえ|お。か"},
        {"あいうえ「お」", 0, "あいうえ|「お」"},
        {"あいうえちょっと", 0, "あいうえ|ちょっと"},
        {"one two three", 0, "one two |three"},
        {"あいうword", 0, "あいう|word"},
        {"！！！！！！！", 0, "！！！！！|！！"},
        {"あ\r\n\nい\n", 0, "あ||い|"},
        {"あいうえおかきくけこさ", 2, "あいうえお|かきくけ…"},
        {"あいうえおかきくけこ", 2, "あいうえお|かきくけこ"},
        {"あ\nい", 1, "あ…"},
        {"a\xff"
         "b\xe3",
         0, "a\uFFFDb\uFFFD"},
        {"", 0, ""},
    };
    for (const auto& [text, maxLines, expected] : cases) {
        const TextLayout layout = layoutText(text, kStyle, 50, TextAlign::Left, maxLines);
        EXPECT_EQ(shown(layout), expected);
        EXPECT_LE(layout.size.x, 50.1f) << text;
    }
    EXPECT_EQ(shown(layoutText("あい", kStyle, 0)), "あ|い");
    EXPECT_EQ(shown(layoutText("あいうえおかき", kStyle, 50, TextAlign::Left, 0, Wrapping::Filled)), "あいうえお|かき");
}

// Texts of the app at the size and width at which they are shown.
TEST(TextLayout, EndsParagraphsWithMoreThanAFewCharactersAndBreaksBetweenPhrases) {
    constexpr TextStyle kDialog{.size = 30, .weight = FontWeight::Medium, .lineSpacing = 1.55f};
    constexpr float kDialogWidth = 566;
    constexpr TextStyle kTile{.size = 13.5f, .weight = FontWeight::Bold, .lineSpacing = 1.05f};
    constexpr float kTileWidth = 94;
    constexpr TextStyle kEvent{.size = 24, .weight = FontWeight::Medium};
    const struct {
        const char* text;
        TextStyle style;
        float width;
        const char* expected;
    } cases[] = {
        // A lone "か？" moves down with its phrase.
        {"りらにゃを\nダイヤとコインのどちらで購入しますか？", kDialog, kDialogWidth,
         "りらにゃを|ダイヤとコインのどちらで|購入しますか？"},
        {"【公式】ペロラン事務所さんとフレンドになりました。", kDialog, kDialogWidth,
         "【公式】ペロラン事務所さんと|フレンドになりました。"},
        {"ゲストさんとのフレンド登録を解除しますか？", kDialog, kDialogWidth,
         "ゲストさんとのフレンド登録を|解除しますか？"},
        // A name stays whole, and the break after the name before it wins.
        {"登場タレント : 鉄ヶ峰 玄/夜凪沢 怜央/深水戸 湊介/ほか", kDialog, kDialogWidth,
         "登場タレント : 鉄ヶ峰 玄/夜凪沢 怜央/|深水戸 湊介/ほか"},
        // So does one whose kanji a ノ or ヶ joins.
        {"登場タレント : 鉄ヶ峰 玄/蜜野 ひまわ/森ノ瀬 悠里/ほか", kDialog, kDialogWidth,
         "登場タレント : 鉄ヶ峰 玄/蜜野 ひまわ/|森ノ瀬 悠里/ほか"},
        {"蒼い風のメロディ", kTile, kTileWidth, "蒼い風の|メロディ"},
        {"木漏れ日ワルツ", kTile, kTileWidth, "木漏れ日|ワルツ"},
        {"銀河の向こうへ", kTile, kTileWidth, "銀河の|向こうへ"},
        {"虹色トラベラー", kTile, kTileWidth, "虹色|トラベラー"},
        // An honorific stays with its word.
        {"【誕生日】柘榴井 蓮治（グリストーン）のお誕生日", kEvent, 550,
         "【誕生日】柘榴井 蓮治（グリストーン）の|お誕生日"},
        // Lines that end well are kept, and so is one where a better break would need another line.
        {"所持していません。アイテムショップに移動しますか？", kDialog, kDialogWidth,
         "所持していません。アイテムショップに|移動しますか？"},
        {"【公式】パズル部さんからパズルクレジットをプレゼントされました。", kDialog, kDialogWidth,
         "【公式】パズル部さんからパズルクレ|ジットをプレゼントされました。"},
        // Moving down keeps to the rules of where lines may start and end.
        {"あいうえおか。", kStyle, 50, "あいうえ|おか。"},
        {"あいう「えお", kStyle, 50, "あいう|「えお"},
        {"あいうえっお", kStyle, 50, "あいう|えっお"},
        // Nor does it leave a line less than a quarter full for a break between phrases.
        {"あカタカナカ", kStyle, 50, "あカタ|カナカ"},
    };
    for (const auto& [text, style, width, expected] : cases) {
        const TextLayout layout = layoutText(text, style, width + 0.01f, TextAlign::Centre);
        EXPECT_EQ(shown(layout), expected);
        EXPECT_LE(layout.size.x, width + 0.01f) << text;
    }
}

TEST(TextLayout, FitsItsOwnWidthAndMeasuresFallbackCharacters) {
    const TextStyle spaced{.size = 31, .letterSpacing = 1.3f};
    const char* text = "Pelloran World 12.3℃";
    EXPECT_EQ(layoutText(text, spaced, layoutText(text, spaced).size.x).lines.size(), 1u);
    EXPECT_FLOAT_EQ(layoutText("℃→※😀" + symbol("home"), kStyle).size.x, 50);
}

TEST(TextLayout, JoinsTheCharactersOfOneEmojiIntoOneGlyph) {
    // A skin tone, a family and a job of joined emoji, a flag, a keycap, and emoji asked for by U+FE0F.
    for (const char* emoji : {"👍🏽", "👨‍👩‍👧", "👩🏽‍💻", "❤️‍🔥", "🏳️‍🌈",
                              "🇯🇵", "#️⃣", "❤️", "©️"}) {
        const TextLayout layout = layoutText(std::string("あ") + emoji + "い", kStyle);
        ASSERT_EQ(layout.glyphs.size(), 3u) << emoji;
        EXPECT_GE(layout.glyphs[1].character, fonts::kFirstEmojiGlyph) << emoji;
        EXPECT_EQ(layout.glyphs[2].offset, 3 + std::string_view(emoji).size()) << emoji;
        EXPECT_FLOAT_EQ(layout.size.x, 30) << emoji;
    }
    // What joins nothing stays as it is, and the marks that would join it show nothing.
    for (const auto& [text, glyphs] : {std::pair{"🇯🇵🇺🇸🇯", 3u}, {"あ\u200dい", 2u}, {"©\ufe0e", 1u}, {"👍\ufe0f", 1u}}) {
        const TextLayout layout = layoutText(text, kStyle);
        EXPECT_EQ(layout.glyphs.size(), glyphs) << text;
        EXPECT_FLOAT_EQ(layout.glyphs.back().x + layout.glyphs.back().advance, layout.size.x) << text;
    }
    EXPECT_EQ(layoutText("©\ufe0e", kStyle).glyphs[0].character, U'©');
}

TEST(TextLayout, PlacesTheCaretByBytesInAlignedLines) {
    const TextLayout layout = layoutText("あいう\nえ", kStyle, kUnlimitedWidth, TextAlign::Centre);
    const std::pair<size_t, Vec2> carets[] = {{0, {0, 0}}, {3, {10, 0}}, {9, {30, 0}}, {10, {10, 20}}, {13, {20, 20}}};
    for (const auto& [offset, position] : carets) {
        EXPECT_EQ(layout.caretAt(offset), position) << offset;
        EXPECT_EQ(layout.offsetAt(position + Vec2(2, 5)), offset);
    }
}

TEST(Typefaces, DrawWhatTheyLackFromTheDesktopsFontsAndOnlyThenABox) {
    const auto bitmapOf = [](char32_t c) { return fonts::rasterise({.character = c, .size = 40 * 4}).coverage; };
    const auto box = bitmapOf(U'□');
    EXPECT_EQ(bitmapOf(U'\u0378'), box) << "no font has a character that is not assigned";
    if (platform::system_fonts::with(U'♞').empty()) GTEST_SKIP() << "no installed font has ♞";
    EXPECT_NE(bitmapOf(U'♞'), box);
    EXPECT_GT(fonts::advance(U'♞', FontWeight::Regular), 0);
}

TEST(Typefaces, SearchTheDesktopsFontsOnceForEachCharacterThatNoneHas) {
    // Nothing is assigned in this plane, so no font has any of them.
    constexpr char32_t kFirst = 0x40000, kCount = 40;
    const size_t before = platform::system_fonts::searches();
    for (int round = 0; round < 2; ++round) {
        for (const FontWeight weight : {FontWeight::Regular, FontWeight::Medium, FontWeight::Bold}) {
            for (char32_t c = kFirst; c < kFirst + kCount; ++c) EXPECT_GT(fonts::advance(c, weight), 0);
        }
    }
    EXPECT_EQ(platform::system_fonts::searches() - before, kCount);
}

/// A glyph substitution table with one ligature of two glyphs, whose first glyph is any in `ranges` of `ranges.size()`.
std::vector<uint8_t> ligatureTable(const std::vector<std::pair<uint16_t, uint16_t>>& ranges) {
    std::vector<uint8_t> bytes;
    const auto put = [&](std::initializer_list<uint16_t> values) {
        for (const uint16_t v : values) bytes.insert(bytes.end(), {uint8_t(v >> 8), uint8_t(v)});
    };
    put({1, 0, 0, 10, 24});                                // version, scripts, features at 10, lookups at 24
    put({1, 'l' << 8 | 'i', 'g' << 8 | 'a', 8, 0, 1, 0});  // one feature with lookup 0
    put({1, 4, 4, 0, 1, 8});                               // one lookup of ligatures, with its subtable 8 further on
    put({1, 18, 1, 8, 1, 4, 7, 2, 5});  // coverage 18 on; one set of one ligature: 5 after the first is 7
    put({2, static_cast<uint16_t>(ranges.size())});
    for (const auto& [first, last] : ranges) put({first, last, 0});
    return bytes;
}

TEST(Typefaces, GiveUpOnALigatureTableThatExpandsTooFar) {
    EXPECT_EQ(fonts::ligaturesIn(ligatureTable({{3, 3}})), 1);
    EXPECT_EQ(fonts::ligaturesIn(ligatureTable(std::vector<std::pair<uint16_t, uint16_t>>(100, {0, 0xffff}))), 0);
}

TEST(FontAsset, StandsForTheNearestOfOurWeights) {
    for (const auto& [file, weightClass, weight] :
         std::vector<std::tuple<std::string, int, FontWeight>>{{"Mplus1-Black", 900, FontWeight::Bold},
                                                               {"Mplus1-Medium", 500, FontWeight::Medium},
                                                               {"Mplus1-Light", 300, FontWeight::Regular}}) {
        const auto bytes = platform::files::read("/usr/share/fonts/opentype/mplus/" + file + ".otf");
        ASSERT_TRUE(bytes) << file;
        const Font font = Font::fromFile(*bytes, file);
        EXPECT_EQ(font.family, "M PLUS 1");
        EXPECT_EQ(font.weightClass, weightClass);
        EXPECT_EQ(font.weight, weight) << file;
    }
    EXPECT_FALSE(Font::fromFile("not a font", "broken"));
}

TEST(FontAsset, DrawsInAFaceOfItsOwn) {
    const auto read = [](std::string_view file) {
        return platform::files::read(fmt::format("/usr/share/fonts/opentype/mplus/{}.otf", file)).value_or("");
    };
    const Font black = Font::fromFile(read("Mplus1-Black"), "black");
    ASSERT_TRUE(black);
    EXPECT_NE(black.face, 0);
    EXPECT_EQ(Font::fromFile(read("Mplus1-Black"), "again").face, black.face) << "one face for one file";
    EXPECT_NE(Font::fromFile(read("Mplus1-Light"), "light").face, black.face);

    const auto ink = [](const fonts::GlyphShape& shape) {
        const fonts::GlyphBitmap bitmap = fonts::rasterise(shape);
        return std::accumulate(bitmap.coverage.begin(), bitmap.coverage.end(), int64_t{0});
    };
    fonts::GlyphShape ours{.character = U'あ', .weight = FontWeight::Bold, .size = 40 * 4};
    fonts::GlyphShape theirs = ours;
    theirs.face = black.face;
    EXPECT_GT(ink(theirs), ink(ours) * 11 / 10) << "black is heavier than our bold";

    // Icons stay ours, and a face that was never loaded is ours.
    const char32_t home = platform::text::decode(symbol("home")).at(0);
    for (const auto& [character, face] : {std::pair{home, black.face}, std::pair{U'A', uint16_t{60000}}}) {
        theirs.character = ours.character = character;
        theirs.face = face;
        EXPECT_EQ(fonts::advance(character, FontWeight::Bold, face), fonts::advance(character, FontWeight::Bold));
        EXPECT_EQ(fonts::rasterise(theirs).coverage, fonts::rasterise(ours).coverage);
    }
}

}  // namespace
}  // namespace engine
