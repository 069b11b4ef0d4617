#pragma once

#include "engine/core/math.h"

#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class FontWeight { Regular, Medium, Bold };
enum class TextAlign { Left, Centre, Right };

struct TextStyle {
    /// The height of the em box, which is also the width of a full-width character.
    float size = 30;
    FontWeight weight = FontWeight::Regular;
    /// The height of a line as a multiple of `size`. The em box lies in the middle of its line.
    float lineSpacing = 1.4f;
    /// Added between characters, in screen units.
    float letterSpacing = 0;
    /// A font file's face to draw in (`Font::face`), or 0 for the app's own; what it lacks is drawn in `weight`.
    uint16_t face = 0;

    bool operator==(const TextStyle&) const = default;
};

/// Text broken into lines and placed. Positions count from the top left of its box, with y running downward.
struct TextLayout {
    struct Glyph {
        char32_t character = 0;
        /// Where the character starts in the source text, in bytes.
        uint32_t offset = 0;
        float x = 0;
        float advance = 0;
        /// How many bytes of the source text it stands for: more than one character's for a joined emoji, and none
        /// for the ellipsis of a truncated text.
        uint32_t length = 0;
    };

    struct Line {
        /// Its glyphs are `glyphs[firstGlyph]` up to but not including `glyphs[endGlyph]`.
        uint32_t firstGlyph = 0;
        uint32_t endGlyph = 0;
        /// Its bytes in the source text, without the line feed.
        uint32_t firstByte = 0;
        uint32_t endByte = 0;
        float x = 0;
        float width = 0;
    };

    TextStyle style;
    /// The box: as wide as the widest line, within which the others are aligned, and as high as all lines.
    Vec2 size{0};
    /// At least one, even for an empty text.
    std::vector<Line> lines;
    std::vector<Glyph> glyphs;
    /// Whether text was left out for want of lines.
    bool truncated = false;

    float lineHeight() const { return style.size * style.lineSpacing; }

    /// The top of a caret that stands before the byte at `offset`; it is `lineHeight()` tall.
    Vec2 caretAt(size_t offset) const;

    /// The byte offset of the caret position nearest to `point`.
    size_t offsetAt(Vec2 point) const;
};

inline constexpr float kUnlimitedWidth = std::numeric_limits<float>::infinity();

/// How a paragraph that wraps is broken into lines.
enum class Wrapping {
    Chosen,  ///< Where it reads best, as `layoutText` says.
    Filled,  ///< Each line as full as it goes, so that what is typed at the end never moves an earlier line.
};

/// Lays out UTF-8 text; invalid bytes become U+FFFD. Needs no graphics context. Safe on any thread.
///
/// Lines break at line feeds and to keep within `maxWidth`: between Latin words, and between Japanese characters
/// except before closing and after opening punctuation. A paragraph that wraps takes as few lines as filling them
/// would; within those it keeps more than a character or two on its last line, and then breaks between phrases rather
/// than inside words where it can. With `maxLines` above 0 a longer text ends in an ellipsis.
TextLayout layoutText(std::string_view text, const TextStyle& style, float maxWidth = kUnlimitedWidth,
                      TextAlign align = TextAlign::Left, int maxLines = 0, Wrapping wrapping = Wrapping::Chosen);

/// The text that shows the Material icon of that name ("home", "arrow_back"), filling the em box.
/// An unknown name is logged and gives a replacement character.
std::string symbol(std::string_view name);

}  // namespace engine
