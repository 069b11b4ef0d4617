#include "platform/line_break.h"

#include <bitset>
#include <string_view>

namespace platform {
namespace {

constexpr std::u32string_view kNeverFirst =
    U" 　、。，．・：；？！‼⁉゛゜ー〜～…‥々ゝゞヽヾ）］｝〕〉》」』】〙〗’”％℃"
    U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ｡､｣ｰﾞﾟ,.:;?!)]}%";
constexpr std::u32string_view kNeverLast = U"（［｛〔〈《「『【〘〖‘“｢￥＄([{¥$";

/// Arrows and other symbols, kana, kanji and full-width forms: whatever is not spelt in words.
bool standsAlone(char32_t c) { return c >= 0x2190; }

/// A set of characters of the basic plane that is quick to look up, as every pair of characters of a text is.
class CharacterSet {
public:
    explicit CharacterSet(std::u32string_view characters) {
        for (const char32_t c : characters) bits_.set(c);
    }
    bool contains(char32_t c) const { return c < bits_.size() && bits_.test(c); }

private:
    std::bitset<0x10000> bits_;
};

const CharacterSet& neverFirst() {
    static const CharacterSet set(kNeverFirst);
    return set;
}

const CharacterSet& neverLast() {
    static const CharacterSet set(kNeverLast);
    return set;
}

enum class Script { Hiragana, Katakana, Kanji, Latin, Other };

Script scriptOf(char32_t c) {
    if ((c >= U'ぁ' && c <= U'ゖ') || c == U'ゝ' || c == U'ゞ') return Script::Hiragana;
    if ((c >= U'ァ' && c <= U'ヺ') || (c >= U'ー' && c <= U'ヾ') || (c >= 0x31f0 && c <= 0x31ff) ||
        (c >= 0xff66 && c <= 0xff9f)) {
        return Script::Katakana;
    }
    if ((c >= 0x3400 && c <= 0x4dbf) || (c >= 0x4e00 && c <= 0x9fff) || (c >= 0xf900 && c <= 0xfaff) ||
        (c >= 0x20000 && c <= 0x3ffff) || c == U'々' || c == U'〆') {
        return Script::Kanji;
    }
    const bool ascii = (c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
    const bool fullWidth = (c >= U'０' && c <= U'９') || (c >= U'Ａ' && c <= U'Ｚ') || (c >= U'ａ' && c <= U'ｚ');
    if (ascii || fullWidth || (c >= 0xc0 && c <= 0x24f && c != 0xd7 && c != 0xf7)) return Script::Latin;
    return Script::Other;
}

/// The kind of `c` between `previous` and `next`. The ノ, ヶ or ヵ that joins two kanji, as in the names "森ノ瀬" and
/// "霧ヶ瀬", counts as a kanji.
Script scriptBetween(char32_t previous, char32_t c, char32_t next) {
    const bool joiner = c == U'ノ' || c == U'ヶ' || c == U'ヵ';
    if (joiner && scriptOf(previous) == Script::Kanji && scriptOf(next) == Script::Kanji) return Script::Kanji;
    return scriptOf(c);
}

}  // namespace

bool canBreakBetween(char32_t before, char32_t after) {
    if (neverFirst().contains(after) || neverLast().contains(before)) return false;
    const bool hyphenated = before == U'-' && !(after >= U'0' && after <= U'9');
    return before == U' ' || hyphenated || standsAlone(before) || standsAlone(after);
}

bool breaksBetweenPhrases(char32_t previous, char32_t before, char32_t after, char32_t next) {
    const auto honorific = [](char32_t c, char32_t word) {
        return (c == U'お' || c == U'ご') && scriptOf(word) == Script::Kanji;
    };
    if (honorific(before, after)) return false;
    const Script first = scriptBetween(previous, before, after);
    const Script second = scriptBetween(before, after, next);
    if (first == Script::Other || second == Script::Other) return true;
    if (first == Script::Hiragana && honorific(after, next)) return true;
    if (first == second) return false;
    switch (first) {
        case Script::Hiragana: return true;
        case Script::Katakana: return second == Script::Kanji || second == Script::Latin;
        case Script::Kanji: return second == Script::Katakana || second == Script::Latin;
        default: return false;
    }
}

}  // namespace platform
