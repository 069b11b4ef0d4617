#include "engine/render/fonts.h"

#include "platform/icon_names.h"
#include "platform/log.h"
#include "platform/text.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include FT_TRUETYPE_TABLES_H

#include <array>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace engine {
namespace fonts {
namespace {

/// The first three are in the order of `FontWeight`. Faces loaded from font files follow the last.
enum Typeface { kRegular, kMedium, kBold, kFallback, kIcons, kTypefaceCount };

constexpr std::array<const char*, kTypefaceCount> kFiles = {
    "/usr/share/fonts/opentype/mplus/Mplus1-Regular.otf",
    "/usr/share/fonts/opentype/mplus/Mplus1-Medium.otf",
    "/usr/share/fonts/opentype/mplus/Mplus1-Bold.otf",
    "/usr/share/fonts/truetype/motoya-l-maruberi/MTLmr3m.ttf",
    "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf",
};

constexpr char32_t kMissingBox = U'□';
constexpr FT_Pos kUnitsPerStep = 64 / static_cast<int>(GlyphShape::kStepsPerPixel);

/// Guards FreeType, the loaded faces and the table of known glyphs.
std::mutex mutex;

struct Glyph {
    int typeface;
    FT_UInt index;
    float advance;
};

/// A face read from a font file, which FreeType reads from the file's bytes for as long as the face is open.
struct LoadedFace {
    std::string file;
    FT_Face face = nullptr;
};

/// `Font::face` n is entry n - 1. Never shrinks, so that a face number always means the same face.
std::vector<std::unique_ptr<LoadedFace>> loaded;

FT_Library library() {
    static const FT_Library instance = [] {
        FT_Library created = nullptr;
        if (FT_Init_FreeType(&created) != 0) throw std::runtime_error("cannot start FreeType");
        return created;
    }();
    return instance;
}

FT_Face face(int typeface) {
    if (typeface >= kTypefaceCount) return loaded[typeface - kTypefaceCount]->face;
    static std::array<FT_Face, kTypefaceCount> faces{};
    if (!faces[typeface] && FT_New_Face(library(), kFiles[typeface], 0, &faces[typeface]) != 0) {
        throw std::runtime_error(fmt::format("cannot open the font {}", kFiles[typeface]));
    }
    return faces[typeface];
}

bool isPrivateUse(char32_t c) { return (c >= 0xe000 && c <= 0xf8ff) || c >= 0xf0000; }

Glyph glyphIn(int typeface, char32_t character) {
    const FT_UInt index = FT_Get_Char_Index(face(typeface), character);
    FT_Fixed advance = 0;
    FT_Get_Advance(face(typeface), index, FT_LOAD_NO_SCALE, &advance);
    return {typeface, index, static_cast<float>(advance) / face(typeface)->units_per_EM};
}

Glyph lookUp(char32_t character, FontWeight weight, uint16_t loadedFace) {
    // Icons always come from the icon font, whatever a loaded face puts at their code points.
    if (loadedFace > 0 && loadedFace <= loaded.size() && !isPrivateUse(character)) {
        const Glyph glyph = glyphIn(kTypefaceCount + loadedFace - 1, character);
        if (glyph.index) return glyph;
    }
    Glyph glyph = glyphIn(isPrivateUse(character) ? kIcons : static_cast<Typeface>(weight), character);
    if (!glyph.index) glyph = glyphIn(kFallback, character);
    return glyph.index ? glyph : glyphIn(kFallback, kMissingBox);
}

const Glyph& glyphOf(char32_t character, FontWeight weight, uint16_t loadedFace) {
    static std::map<std::pair<uint16_t, FontWeight>, std::unordered_map<char32_t, Glyph>> known;
    auto& glyphs = known[{loadedFace, weight}];
    const auto found = glyphs.find(character);
    return found != glyphs.end() ? found->second
                                 : glyphs.emplace(character, lookUp(character, weight, loadedFace)).first->second;
}

/// The face for that file, opened once; null for bytes that are no font.
FT_Face loadedFaceFor(std::string_view file, uint16_t& number) {
    for (size_t i = 0; i < loaded.size(); ++i) {
        if (loaded[i]->file == file) {
            number = static_cast<uint16_t>(i + 1);
            return loaded[i]->face;
        }
    }
    if (loaded.size() >= std::numeric_limits<uint16_t>::max()) return nullptr;
    auto entry = std::make_unique<LoadedFace>(LoadedFace{.file = std::string(file)});
    if (FT_New_Memory_Face(library(), reinterpret_cast<const FT_Byte*>(entry->file.data()),
                           static_cast<FT_Long>(entry->file.size()), 0, &entry->face) != 0) {
        return nullptr;
    }
    loaded.push_back(std::move(entry));
    number = static_cast<uint16_t>(loaded.size());
    return loaded.back()->face;
}

/// Null when the font cannot draw it.
FT_Glyph loadOutline(const GlyphShape& shape) {
    const Glyph& glyph = glyphOf(shape.character, shape.weight, shape.face);
    const FT_Face source = face(glyph.typeface);
    const FT_Pos size = shape.size * kUnitsPerStep;
    if (FT_Set_Char_Size(source, 0, size, 72, 72) != 0) return nullptr;
    if (FT_Load_Glyph(source, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return nullptr;

    // Icons stand on the baseline and fill a whole em above it, where text reaches below.
    const FT_Pos drop = glyph.typeface == kIcons ? std::lround(size * (1 - kAscent)) : 0;
    FT_Outline_Translate(&source->glyph->outline, shape.shift * kUnitsPerStep, -drop);
    FT_Glyph outline = nullptr;
    FT_Get_Glyph(source->glyph, &outline);
    return outline;
}

void spread(FT_Glyph& outline, FT_Pos distance) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library(), &stroker) != 0) return;
    FT_Stroker_Set(stroker, distance, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&outline, stroker, false, true);
    FT_Stroker_Done(stroker);
}

GlyphBitmap withMargin(const FT_BitmapGlyphRec& glyph, int margin) {
    const FT_Bitmap& source = glyph.bitmap;
    if (source.width == 0 || source.rows == 0) return {};
    GlyphBitmap bitmap{.size = glm::ivec2(source.width, source.rows) + 2 * margin,
                       .topLeft = {glyph.left - margin, glyph.top + margin}};
    bitmap.coverage.resize(bitmap.size.x * bitmap.size.y);
    for (unsigned y = 0; y < source.rows; ++y) {
        std::copy_n(source.buffer + y * source.pitch, source.width,
                    &bitmap.coverage[(y + margin) * bitmap.size.x + margin]);
    }
    return bitmap;
}

/// Averages each pixel with its neighbours along `stride`. The margin keeps one row from running into the next.
void boxBlur(std::vector<uint8_t>& pixels, int stride, int radius) {
    const std::vector<uint8_t> source = pixels;
    const int count = std::ssize(source);
    for (int i = 0; i < count; ++i) {
        int sum = 0;
        for (int at = i - radius * stride; at <= i + radius * stride; at += stride) {
            if (at >= 0 && at < count) sum += source[at];
        }
        pixels[i] = sum / (2 * radius + 1);
    }
}

}  // namespace

float advance(char32_t character, FontWeight weight, uint16_t face) {
    const std::scoped_lock lock(mutex);
    return glyphOf(character, weight, face).advance;
}

GlyphBitmap rasterise(const GlyphShape& shape) {
    const std::scoped_lock lock(mutex);
    FT_Glyph glyph = loadOutline(shape);
    if (!glyph) return {};
    if (shape.spread) spread(glyph, shape.spread * kUnitsPerStep);

    // Two box blurs of half the reach each come close to a bell curve.
    constexpr int kBlurPasses = 2;
    const int blurRadius = std::ceil(shape.blur / GlyphShape::kStepsPerPixel / kBlurPasses);
    GlyphBitmap bitmap;
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        bitmap = withMargin(*reinterpret_cast<FT_BitmapGlyph>(glyph), 1 + blurRadius * kBlurPasses);
    }
    FT_Done_Glyph(glyph);

    for (int pass = 0; pass < kBlurPasses && blurRadius > 0; ++pass) {
        boxBlur(bitmap.coverage, 1, blurRadius);
        boxBlur(bitmap.coverage, bitmap.size.x, blurRadius);
    }
    return bitmap;
}

}  // namespace fonts

Font Font::fromFile(std::string_view file, std::string name) {
    const std::scoped_lock lock(fonts::mutex);
    uint16_t number = 0;
    const FT_Face face = fonts::loadedFaceFor(file, number);
    if (!face) return {};
    const auto* table = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    Font font{.name = std::move(name),
              .family = face->family_name ? face->family_name : "",
              .weightClass = table ? table->usWeightClass : (face->style_flags & FT_STYLE_FLAG_BOLD ? 700 : 400),
              .face = number};
    // Ours are 400, 500 and 700.
    font.weight = font.weightClass >= 600   ? FontWeight::Bold
                  : font.weightClass >= 500 ? FontWeight::Medium
                                            : FontWeight::Regular;
    return font;
}

std::string symbol(std::string_view name) {
    const auto character = platform::iconNamed(name);
    if (!character) {
        platform::logs::warn("There is no symbol \"{}\"", name);
        return "\uFFFD";
    }
    return platform::text::encode({&*character, 1});
}

}  // namespace engine
