#include "platform/line_break.h"

#include <string_view>

namespace platform {
namespace {

constexpr std::u32string_view kNeverFirst =
    U" 　、。，．・：；？！‼⁉゛゜ー〜～…‥々ゝゞヽヾ）］｝〕〉》」』】〙〗’”％℃"
    U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ｡､｣ｰﾞﾟ,.:;?!)]}%";
constexpr std::u32string_view kNeverLast = U"（［｛〔〈《「『【〘〖‘“｢￥＄([{¥$";

/// Arrows and other symbols, kana, kanji and full-width forms: whatever is not spelt in words.
bool standsAlone(char32_t c) { return c >= 0x2190; }

bool contains(std::u32string_view set, char32_t c) { return set.find(c) != set.npos; }

}  // namespace

bool canBreakBetween(char32_t before, char32_t after) {
    if (contains(kNeverFirst, after) || contains(kNeverLast, before)) return false;
    const bool hyphenated = before == U'-' && !(after >= U'0' && after <= U'9');
    return before == U' ' || hyphenated || standsAlone(before) || standsAlone(after);
}

}  // namespace platform
