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
    Typesetter(const TextStyle& style, float maxWidth, int maxLines)
        : maxWidth_(maxWidth + kWidthTolerance), maxLines_(maxLines) {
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
    Glyph glyphFor(char32_t character, size_t offset) const {
        return {character, static_cast<uint32_t>(offset), 0,
                fonts::advance(character, layout_.style.weight, layout_.style.face) * layout_.style.size};
    }

    std::vector<Glyph> measure(std::string_view paragraph, size_t firstByte) const {
        std::u32string characters;
        std::vector<size_t> offsets;
        for (std::string_view rest = paragraph; !rest.empty();) {
            offsets.push_back(firstByte + paragraph.size() - rest.size());
            const char32_t character = takeCharacter(rest);
            characters.push_back(character == U'\t' ? U' ' : character);
        }
        std::vector<Glyph> glyphs;
        for (size_t i = 0; i < characters.size();) {
            // An emoji that several characters make is one glyph.
            const fonts::Cluster cluster = fonts::clusterAt(std::u32string_view(characters).substr(i));
            if (!isInvisible(cluster.character)) glyphs.push_back(glyphFor(cluster.character, offsets[i]));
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

    size_t nextLineLength(std::span<const Glyph> glyphs) const {
        const size_t room = fitting(glyphs, maxWidth_);
        if (room == glyphs.size()) return room;
        for (size_t length = room; length > 0; --length) {
            if (platform::canBreakBetween(glyphs[length - 1].character, glyphs[length].character)) return length;
        }
        return std::max<size_t>(room, 1);
    }

    void addParagraph(std::span<const Glyph> rest, size_t firstByte, size_t endByte, bool lastParagraph) {
        do {
            const size_t length = nextLineLength(rest);
            const bool wraps = length < rest.size();
            if (std::ssize(layout_.lines) + 1 == maxLines_ && (wraps || !lastParagraph)) {
                return addLastLine(rest, firstByte, endByte);
            }
            const size_t lineEnd = wraps ? rest[length].offset : endByte;
            addLine(rest.first(length), firstByte, lineEnd, wraps);
            firstByte = lineEnd;
            rest = rest.subspan(length);
        } while (!rest.empty());
    }

    void addLastLine(std::span<const Glyph> rest, size_t firstByte, size_t endByte) {
        Glyph ellipsis = glyphFor(kEllipsis, 0);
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

TextLayout layoutText(std::string_view text, const TextStyle& style, float maxWidth, TextAlign align, int maxLines) {
    return Typesetter(style, maxWidth, maxLines).set(text, align);
}

}  // namespace engine
