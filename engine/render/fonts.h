#pragma once

#include "engine/render/text.h"

#include <cstdint>
#include <vector>

/// The app's typefaces: M PLUS 1, then Motoya Maruberi for what that lacks, and the Material icons.
/// A character that none of them has is drawn as a box. Throws when the font files are not installed.
/// Safe on any thread.
namespace engine::fonts {

/// How far the baseline lies below the top of the em box, in ems.
inline constexpr float kAscent = 0.88f;

/// How far a character moves the pen, in ems.
float advance(char32_t character, FontWeight weight);

/// One way of drawing a character. Lengths are whole quarters of a pixel, so that it can be a key.
struct GlyphShape {
    static constexpr float kStepsPerPixel = 4;

    char32_t character = 0;
    FontWeight weight = FontWeight::Regular;
    uint16_t size = 0;
    /// To the right of the pen.
    uint16_t shift = 0;
    /// Added all round the character.
    uint16_t spread = 0;
    uint16_t blur = 0;

    bool operator==(const GlyphShape&) const = default;
};

/// How much of each pixel a character covers, row by row from the top, with an empty margin all round.
struct GlyphBitmap {
    glm::ivec2 size{0};
    /// From the pen on the baseline, y up.
    glm::ivec2 topLeft{0};
    std::vector<uint8_t> coverage;
};

/// Empty for a character without ink.
GlyphBitmap rasterise(const GlyphShape& shape);

}  // namespace engine::fonts

namespace engine {

/// A font file loaded as an asset. Text is drawn only in the app's own typefaces, so a font from elsewhere stands for
/// the weight of theirs that comes closest to its own.
struct Font {
    std::string name;
    std::string family;
    /// From 100 (thin) to 900 (black), as the file says.
    int weightClass = 0;
    FontWeight weight = FontWeight::Regular;

    explicit operator bool() const { return weightClass != 0; }

    /// Empty for bytes that are no font.
    static Font fromFile(std::string_view file, std::string name);
};

}  // namespace engine
