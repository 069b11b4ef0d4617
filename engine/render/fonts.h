#pragma once

#include "engine/render/text.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

/// The app's typefaces: M PLUS 1, then Motoya Maruberi for what that lacks, and the Material icons; and in front of
/// them, for a text that asks for it, a face loaded from a font file (`Font`). Emoji that none of them has come in
/// colour from the colour emoji font, and any other character from whichever installed font the desktop would take
/// for it. Only a character that no font has is drawn as a box. Throws when the app's own font files are not
/// installed; without the emoji font, emoji are boxes. Safe on any thread.
namespace engine::fonts {

/// How far the baseline lies below the top of the em box, in ems.
inline constexpr float kAscent = 0.88f;

/// Characters from here on stand for glyphs of the emoji font that no one character has, such as an emoji joined with
/// its skin tone; they are never text.
inline constexpr char32_t kFirstEmojiGlyph = 0x110000;

/// The characters at the start of a text that are drawn as one, and what stands for them.
struct Cluster {
    char32_t character;
    size_t length;
};

/// An emoji with its skin tone, emoji joined by zero-width joiners, a flag of two regional indicators, a keycap, and a
/// character with U+FE0F after it are each drawn as one emoji, where the emoji font has that; anything else is one
/// character alone.
Cluster clusterAt(std::u32string_view text);

/// How many ligatures a font's glyph substitution table holds for joining emoji; none for a table that would expand
/// to far more than any font needs.
size_t ligaturesIn(std::span<const uint8_t> table);

/// How far a character moves the pen, in ems. `face` is a `Font::face`, or 0 for none.
float advance(char32_t character, FontWeight weight, uint16_t face = 0);

/// One way of drawing a character. Lengths are whole quarters of a pixel, so that it can be a key.
struct GlyphShape {
    static constexpr float kStepsPerPixel = 4;

    char32_t character = 0;
    FontWeight weight = FontWeight::Regular;
    /// A `Font::face`, or 0 for none, so that glyphs of different faces never stand for each other.
    uint16_t face = 0;
    uint16_t size = 0;
    /// To the right of the pen.
    uint16_t shift = 0;
    /// Added all round the character.
    uint16_t spread = 0;
    uint16_t blur = 0;
    /// Only the character's shape, as coverage, even where it is drawn in colour: for its outline and its shadow.
    bool silhouette = false;

    bool operator==(const GlyphShape&) const = default;
};

/// How much of each pixel a character covers, row by row from the top, with an empty margin all round; or for a
/// colour glyph, its colour.
struct GlyphBitmap {
    glm::ivec2 size{0};
    /// From the pen on the baseline, y up.
    glm::ivec2 topLeft{0};
    /// Four bytes to the pixel, red, green, blue and opacity, with the colour multiplied by the opacity; else one. An
    /// emoji's silhouette has four too, each its coverage, so that it is kept with the emoji rather than with text.
    bool colour = false;
    /// How many pixels of the drawn glyph each of these stands for, in each direction: emoji are kept no larger than
    /// their font's own bitmaps, and scaled up as they are drawn. `size` and `topLeft` are in these pixels.
    float scale = 1;
    std::vector<uint8_t> coverage;
};

/// Empty for a character without ink.
GlyphBitmap rasterise(const GlyphShape& shape);

}  // namespace engine::fonts

namespace engine {

/// A font file loaded as an asset. A text draws in it when its style names its `face`; what the font lacks comes from
/// the app's own typefaces in the weight that is closest to the font's.
struct Font {
    std::string name;
    std::string family;
    /// From 100 (thin) to 900 (black), as the file says.
    int weightClass = 0;
    FontWeight weight = FontWeight::Regular;
    /// For `TextStyle::face`. The same file loaded again gets the same face, and a face stays for as long as the app
    /// runs, so that nothing drawn in it can outlive it.
    uint16_t face = 0;

    explicit operator bool() const { return weightClass != 0; }

    /// Empty for bytes that are no font.
    static Font fromFile(std::string_view file, std::string name);
};

}  // namespace engine
