#include "engine/render/text.h"

#include "engine/render/fonts.h"
#include "platform/line_break.h"

#include <utf8cpp/utf8.h>

#include <algorithm>
#include <span>

namespace engine {
namespace {

using Glyph = TextLayout::Glyph;

constexpr char32_t kEllipsis = U'…';
constexpr char32_t kReplacement = U'\uFFFD';

/// A text laid out again at exactly its own width must not wrap for a rounding error.
constexpr float kWidthTolerance = 0.02f;

/// A paragraph that wraps should not end in fewer characters than this.
constexpr long kShortestLastLine = 3;

/// How full a line must stay when it ends early for a better break, as a share of the width.
constexpr float kLeastFill = 0.25f;

/// Control characters, joiners, direction marks, variation selectors and tags.
bool isInvisible(char32_t c) {
    return c < U' ' || (c >= 0x7f && c < 0xa0) || (c >= 0x200b && c <= 0x200f) || (c >= 0xfe00 && c <= 0xfe0f) ||
           c == 0xfeff || (c >= 0xe0000 && c <= 0xe007f);
}

bool isSpace(const Glyph& glyph) { return glyph.character == U' ' || glyph.character == U'　'; }

/// Takes one character off the front of `text`, or one byte where no valid character starts.
char32_t takeCharacter(std::string_view& text) {
    auto next = text.begin();
    char32_t character = kReplacement;
    try {
        character = utf8::next(next, text.end());
    } catch (const utf8::exception&) {
        next = text.begin() + 1;
    }
    text.remove_prefix(next - text.begin());
    return character;
}

class Typesetter {
public:
    Typesetter(const TextStyle& style, float maxWidth, int maxLines, Wrapping wrapping)
        : maxWidth_(maxWidth + kWidthTolerance), maxLines_(maxLines), wrapping_(wrapping) {
        layout_.style = style;
    }

    TextLayout set(std::string_view text, TextAlign align) && {
        for (size_t start = 0; start <= text.size() && !layout_.truncated;) {
            const size_t end = std::min(text.find('\n', start), text.size());
            addParagraph(measure(text.substr(start, end - start), start), start, end, end == text.size());
            start = end + 1;
        }
        alignLines(align);
        return std::move(layout_);
    }

private:
    Glyph glyphFor(char32_t character, size_t offset, size_t length) const {
        return {character, static_cast<uint32_t>(offset), 0,
                fonts::advance(character, layout_.style.weight, layout_.style.face) * layout_.style.size,
                static_cast<uint32_t>(length)};
    }

    std::vector<Glyph> measure(std::string_view paragraph, size_t firstByte) const {
        std::u32string characters;
        std::vector<size_t> offsets;
        for (std::string_view rest = paragraph; !rest.empty();) {
            offsets.push_back(firstByte + paragraph.size() - rest.size());
            const char32_t character = takeCharacter(rest);
            characters.push_back(character == U'\t' ? U' ' : character);
        }
        offsets.push_back(firstByte + paragraph.size());
        std::vector<Glyph> glyphs;
        for (size_t i = 0; i < characters.size();) {
            // An emoji that several characters make is one glyph.
            const fonts::Cluster cluster = fonts::clusterAt(std::u32string_view(characters).substr(i));
            if (!isInvisible(cluster.character)) {
                glyphs.push_back(glyphFor(cluster.character, offsets[i], offsets[i + cluster.length] - offsets[i]));
            }
            i += cluster.length;
        }
        return glyphs;
    }

    /// How many glyphs fit into `width`. Spaces may hang over its end.
    size_t fitting(std::span<const Glyph> glyphs, float width) const {
        float x = 0;
        for (size_t i = 0; i < glyphs.size(); ++i) {
            if (x + glyphs[i].advance > width && !isSpace(glyphs[i])) return i;
            x += glyphs[i].advance + layout_.style.letterSpacing;
        }
        return glyphs.size();
    }

    /// How a paragraph is best set from a glyph at which a line starts.
    struct Setting {
        int lines = 0;
        /// A last line of a lone character or two, then the breaks inside words: fewer is better, in this order.
        std::pair<int, int> flaws;
        /// Where its first line ends, and where that would end if it were filled.
        size_t end = 0;
        size_t filledEnd = 0;
    };

    /// Where the lines of a paragraph end, each after the last of its glyphs.
    ///
    /// A paragraph takes as few lines as filling each as full as it goes would give it, so that a box holds just as
    /// much as before. Among the ways to set it in that many lines, it takes the one whose last line is more than a
    /// lone character or two, then the one with the fewest breaks inside words, then the one whose lines are fullest
    /// from the top. So a paragraph whose filled lines end well stays as it is. No line is left less than `kLeastFill`
    /// full to reach a better break. A paragraph that runs past the lines that are left is filled, to show the most.
    std::vector<size_t> lineEnds(std::span<const Glyph> glyphs) const {
        const size_t count = glyphs.size();
        if (fitting(glyphs, maxWidth_) == count) return {count};

        // What lies before each glyph: the width and the characters that are not spaces, and whether a line may end
        // there and, if so, inside a word.
        std::vector<float> widthBefore(count + 1, 0);
        std::vector<long> shownBefore(count + 1, 0);
        std::vector<char> breakable(count, false), inWord(count, false);
        for (size_t i = 0; i < count; ++i) {
            widthBefore[i + 1] = widthBefore[i] + glyphs[i].advance + layout_.style.letterSpacing;
            shownBefore[i + 1] = shownBefore[i] + !isSpace(glyphs[i]);
            if (i == 0) continue;
            const char32_t before = glyphs[i - 1].character, after = glyphs[i].character;
            breakable[i] = platform::canBreakBetween(before, after);
            const char32_t previous = i > 1 ? glyphs[i - 2].character : 0;
            const char32_t next = i + 1 < count ? glyphs[i + 1].character : 0;
            inWord[i] = !platform::breaksBetweenPhrases(previous, before, after, next);
        }
        // How far a line that starts at each glyph reaches, as `fitting` has it; it reaches no less from a later one.
        std::vector<size_t> reach(count);
        for (size_t start = 0, end = 0; start < count; ++start) {
            for (end = std::max(end, start); end < count; ++end) {
                const float x = widthBefore[end] - widthBefore[start];
                if (x + glyphs[end].advance > maxWidth_ && !isSpace(glyphs[end])) break;
            }
            reach[start] = end;
        }

        // The settings from each glyph on, worked out from the end.
        std::vector<Setting> settings(count + 1);
        const auto flawsEndingAt = [&](size_t end) {
            if (end == count) return settings[end].flaws;
            return std::pair(settings[end].flaws.first, settings[end].flaws.second + inWord[end]);
        };
        for (size_t start = count; start-- > 0;) {
            // Where the line would end if it were filled: at the last break that fits, or where it must.
            size_t filled = reach[start];
            while (filled < count && filled > start && !breakable[filled]) --filled;
            if (filled == start) filled = std::max(reach[start], start + 1);
            Setting& setting = settings[start];
            setting = {.lines = settings[filled].lines + 1,
                       .flaws = flawsEndingAt(filled),
                       .end = filled,
                       .filledEnd = filled};
            if (filled == count) {
                setting.flaws.first = start > 0 && shownBefore[count] - shownBefore[start] < kShortestLastLine;
                continue;
            }
            // When filling costs nothing, nothing is better.
            const size_t earliest = setting.flaws == std::pair(0, 0) ? filled : start + 1;
            const float leastWidth = widthBefore[start] + kLeastFill * maxWidth_;
            for (size_t end = filled - 1; end >= earliest && widthBefore[end] >= leastWidth; --end) {
                if (!breakable[end] || settings[end].lines + 1 != setting.lines) continue;
                if (const auto flaws = flawsEndingAt(end); flaws < setting.flaws) {
                    setting.flaws = flaws;
                    setting.end = end;
                }
            }
        }

        const bool overflows = maxLines_ > 0 && std::ssize(layout_.lines) + settings[0].lines > maxLines_;
        const bool filled = overflows || wrapping_ == Wrapping::Filled;
        std::vector<size_t> ends;
        for (size_t start = 0; start < count;) {
            start = filled ? settings[start].filledEnd : settings[start].end;
            ends.push_back(start);
        }
        return ends;
    }

    void addParagraph(std::span<const Glyph> glyphs, size_t firstByte, size_t endByte, bool lastParagraph) {
        size_t start = 0;
        for (const size_t end : lineEnds(glyphs)) {
            const bool wraps = end < glyphs.size();
            if (std::ssize(layout_.lines) + 1 == maxLines_ && (wraps || !lastParagraph)) {
                return addLastLine(glyphs.subspan(start), firstByte, endByte);
            }
            const size_t lineEnd = wraps ? glyphs[end].offset : endByte;
            addLine(glyphs.subspan(start, end - start), firstByte, lineEnd, wraps);
            firstByte = lineEnd;
            start = end;
        }
    }

    void addLastLine(std::span<const Glyph> rest, size_t firstByte, size_t endByte) {
        Glyph ellipsis = glyphFor(kEllipsis, 0, 0);
        size_t length = fitting(rest, maxWidth_ - ellipsis.advance - layout_.style.letterSpacing);
        while (length > 0 && isSpace(rest[length - 1])) --length;
        ellipsis.offset = length < rest.size() ? rest[length].offset : endByte;

        std::vector<Glyph> glyphs(rest.begin(), rest.begin() + length);
        glyphs.push_back(ellipsis);
        addLine(glyphs, firstByte, ellipsis.offset, false);
        layout_.truncated = true;
    }

    void addLine(std::span<const Glyph> glyphs, size_t firstByte, size_t endByte, bool wraps) {
        TextLayout::Line line{.firstGlyph = static_cast<uint32_t>(layout_.glyphs.size()),
                              .endGlyph = static_cast<uint32_t>(layout_.glyphs.size() + glyphs.size()),
                              .firstByte = static_cast<uint32_t>(firstByte),
                              .endByte = static_cast<uint32_t>(endByte)};
        float x = 0;
        for (Glyph glyph : glyphs) {
            glyph.x = x;
            layout_.glyphs.push_back(glyph);
            const bool hangs = isSpace(glyph) && (wraps || x + glyph.advance > maxWidth_);
            if (!hangs) line.width = x + glyph.advance;
            x += glyph.advance + layout_.style.letterSpacing;
        }
        layout_.lines.push_back(line);
        layout_.size = {std::max(layout_.size.x, line.width), layout_.lines.size() * layout_.lineHeight()};
    }

    void alignLines(TextAlign align) {
        if (align == TextAlign::Left) return;
        for (TextLayout::Line& line : layout_.lines) {
            line.x = (layout_.size.x - line.width) * (align == TextAlign::Centre ? 0.5f : 1.f);
            for (uint32_t i = line.firstGlyph; i < line.endGlyph; ++i) layout_.glyphs[i].x += line.x;
        }
    }

    float maxWidth_;
    int maxLines_;
    Wrapping wrapping_;
    TextLayout layout_;
};

}  // namespace

Vec2 TextLayout::caretAt(size_t offset) const {
    if (lines.empty()) return {0, 0};
    size_t row = 0;
    while (row + 1 < lines.size() && lines[row + 1].firstByte <= offset) ++row;

    const Line& line = lines[row];
    const float top = row * lineHeight();
    for (uint32_t i = line.firstGlyph; i < line.endGlyph; ++i) {
        if (glyphs[i].offset >= offset) return {glyphs[i].x, top};
    }
    return {line.x + line.width, top};
}

size_t TextLayout::offsetAt(Vec2 point) const {
    if (lines.empty()) return 0;
    const Line& line = lines[static_cast<size_t>(std::clamp(point.y / lineHeight(), 0.f, lines.size() - 1.f))];
    for (uint32_t i = line.firstGlyph; i < line.endGlyph; ++i) {
        if (point.x < glyphs[i].x + glyphs[i].advance / 2) return glyphs[i].offset;
    }
    return line.endByte;
}

TextLayout layoutText(std::string_view text, const TextStyle& style, float maxWidth, TextAlign align, int maxLines,
                      Wrapping wrapping) {
    return Typesetter(style, maxWidth, maxLines, wrapping).set(text, align);
}

}  // namespace engine
