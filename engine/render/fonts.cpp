#include "engine/render/fonts.h"

#include "platform/icon_names.h"
#include "platform/log.h"
#include "platform/system_fonts.h"
#include "platform/text.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

#include <array>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <unordered_map>

namespace engine {
namespace fonts {
namespace {

/// The first three are in the order of `FontWeight`. Faces loaded from font files follow the last, and after those
/// the desktop's fonts from `kFirstSystemFace` on.
enum Typeface { kRegular, kMedium, kBold, kFallback, kIcons, kEmoji, kTypefaceCount };
constexpr int kFirstSystemFace = kTypefaceCount + std::numeric_limits<uint16_t>::max() + 1;

/// Only the emoji may be missing.
constexpr Typeface kFirstOptional = kEmoji;

constexpr std::array<const char*, kTypefaceCount> kFiles = {
    "/usr/share/fonts/opentype/mplus/Mplus1-Regular.otf",
    "/usr/share/fonts/opentype/mplus/Mplus1-Medium.otf",
    "/usr/share/fonts/opentype/mplus/Mplus1-Bold.otf",
    "/usr/share/fonts/truetype/motoya-l-maruberi/MTLmr3m.ttf",
    "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf",
    "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf",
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

/// An installed font, typeface `kFirstSystemFace` + its place. Null where it would not open.
struct SystemFace {
    platform::system_fonts::FontFile file;
    FT_Face face = nullptr;
};
std::vector<SystemFace> systemFaces;

FT_Library library() {
    static const FT_Library instance = [] {
        FT_Library created = nullptr;
        if (FT_Init_FreeType(&created) != 0) throw std::runtime_error("cannot start FreeType");
        return created;
    }();
    return instance;
}

/// A face of fixed sizes (colour emoji are such) is set to its largest, from which each glyph is scaled.
void chooseLargestStrike(FT_Face face) {
    if (FT_IS_SCALABLE(face) || face->num_fixed_sizes == 0) return;
    int largest = 0;
    for (int i = 1; i < face->num_fixed_sizes; ++i) {
        if (face->available_sizes[i].y_ppem > face->available_sizes[largest].y_ppem) largest = i;
    }
    FT_Select_Size(face, largest);
}

/// Null for a face of fixed sizes without colour, which could be drawn at those sizes alone.
FT_Face usable(FT_Face face) {
    if (face && !FT_IS_SCALABLE(face) && !(FT_HAS_COLOR(face) && face->num_fixed_sizes > 0)) {
        FT_Done_Face(face);
        return nullptr;
    }
    if (face) chooseLargestStrike(face);
    return face;
}

/// Null for an optional face that is not installed.
FT_Face face(int typeface) {
    if (typeface >= kFirstSystemFace) return systemFaces[typeface - kFirstSystemFace].face;
    if (typeface >= kTypefaceCount) return loaded[typeface - kTypefaceCount]->face;
    static std::array<FT_Face, kTypefaceCount> faces{};
    static std::array<bool, kTypefaceCount> missing{};
    if (!faces[typeface] && !missing[typeface]) {
        FT_Face opened = nullptr;
        if (FT_New_Face(library(), kFiles[typeface], 0, &opened) != 0) opened = nullptr;
        faces[typeface] = usable(opened);
        if (!faces[typeface] && typeface < kFirstOptional) {
            throw std::runtime_error(fmt::format("cannot open the font {}", kFiles[typeface]));
        }
        if (!faces[typeface]) {
            missing[typeface] = true;
            platform::logs::warn("Without the font {}, its characters are drawn as boxes", kFiles[typeface]);
        }
    }
    return faces[typeface];
}

/// The height of the line of a face of fixed sizes at its chosen size, in pixels.
float strikeHeight(FT_Face face) {
    return static_cast<float>(face->size->metrics.ascender - face->size->metrics.descender) / 64;
}

/// What stands for the em of a face of fixed sizes, in pixels: its line, or its widest glyph if that is wider, so that
/// its glyphs are no wider than the full-width characters beside them.
float strikeEm(FT_Face face) {
    return std::max(strikeHeight(face), static_cast<float>(face->size->metrics.max_advance) / 64);
}

bool isPrivateUse(char32_t c) { return (c >= 0xe000 && c <= 0xf8ff) || (c >= 0xf0000 && c < kFirstEmojiGlyph); }

Glyph glyphAt(int typeface, FT_UInt index) {
    const FT_Face source = face(typeface);
    if (!source || !index || index >= static_cast<FT_UInt>(source->num_glyphs)) return {typeface, 0, 0};
    FT_Fixed advance = 0;
    if (FT_IS_SCALABLE(source)) {
        FT_Get_Advance(source, index, FT_LOAD_NO_SCALE, &advance);
        return {typeface, index, static_cast<float>(advance) / source->units_per_EM};
    }
    // In 1/65536 pixels of the chosen size.
    const float em = strikeEm(source);
    if (em <= 0) return {typeface, 0, 0};
    FT_Get_Advance(source, index, FT_LOAD_COLOR, &advance);
    return {typeface, index, static_cast<float>(advance) / 65536 / em};
}

Glyph glyphIn(int typeface, char32_t character) {
    const FT_Face source = face(typeface);
    return glyphAt(typeface, source ? FT_Get_Char_Index(source, character) : 0);
}

/// Reads a font's tables, which are big-endian; zero beyond the end.
struct TableReader {
    std::span<const uint8_t> bytes;

    uint16_t u16(size_t at) const { return at + 2 <= bytes.size() ? bytes[at] << 8 | bytes[at + 1] : 0; }
    uint32_t u32(size_t at) const { return uint32_t{u16(at)} << 16 | u16(at + 2); }
};

/// The emoji font's ligatures, which join a sequence of its glyphs into one: an emoji and its skin tone, emoji joined
/// by zero-width joiners, two regional indicators into a flag, a digit into a keycap. Read from the substitutions
/// that the font asks to be made always.
class Ligatures {
public:
    explicit Ligatures(FT_Face face) {
        FT_ULong length = 0;
        if (!face || FT_Load_Sfnt_Table(face, TTAG_GSUB, 0, nullptr, &length) != 0) return;
        std::vector<uint8_t> table(length);
        if (FT_Load_Sfnt_Table(face, TTAG_GSUB, 0, table.data(), &length) != 0) return;
        read(table);
    }

    /// From a glyph substitution table. One that would expand to more than a font needs is given up on whole.
    explicit Ligatures(std::span<const uint8_t> table) { read(table); }

    size_t count() const {
        size_t total = 0;
        for (const Lookup& lookup : lookups_) {
            for (const auto& [first, ligatures] : lookup) total += ligatures.size();
        }
        return total;
    }

private:
    /// The most glyphs, ligatures and their parts that one table may hold: far more than any font has, and little
    /// enough to read at once.
    static constexpr size_t kMostEntries = 300'000;
    struct TooLarge {};

    size_t left_ = kMostEntries;

    void spend() {
        if (left_ == 0) throw TooLarge{};
        --left_;
    }

    void read(std::span<const uint8_t> table) {
        try {
            readAll(TableReader{table});
        } catch (const TooLarge&) {
            lookups_.clear();
        }
    }

    void readAll(const TableReader& in) {
        // Lookups apply in the order of the list, whichever feature names them.
        std::vector<uint16_t> wanted;
        const size_t features = in.u16(6);
        for (uint16_t i = 0, count = in.u16(features); i < count; ++i) {
            const size_t record = features + 2 + i * 6;
            const uint32_t tag = in.u32(record);
            if (tag != FT_MAKE_TAG('c', 'c', 'm', 'p') && tag != FT_MAKE_TAG('l', 'i', 'g', 'a')) continue;
            const size_t feature = features + in.u16(record + 4);
            for (uint16_t k = 0, lookups = in.u16(feature + 2); k < lookups; ++k) {
                spend();
                wanted.push_back(in.u16(feature + 4 + k * 2));
            }
        }
        std::ranges::sort(wanted);
        const auto [last, end] = std::ranges::unique(wanted);
        wanted.erase(last, end);

        const size_t lookups = in.u16(8);
        for (const uint16_t index : wanted) {
            if (index >= in.u16(lookups)) continue;
            const size_t lookup = lookups + in.u16(lookups + 2 + index * 2);
            Lookup& joins = lookups_.emplace_back();
            for (uint16_t k = 0, count = in.u16(lookup + 4); k < count; ++k) {
                size_t table = lookup + in.u16(lookup + 6 + k * 2);
                uint16_t type = in.u16(lookup);
                // An extension holds a subtable further away.
                if (type == 7 && in.u16(table) == 1) {
                    type = in.u16(table + 2);
                    table += in.u32(table + 4);
                }
                if (type == 4 && in.u16(table) == 1) readLigatures(in, table, joins);
            }
        }
    }

public:
    /// Joins what it can at the start of `glyphs`: how many of them were joined, and the glyph that they became.
    std::pair<size_t, FT_UInt> join(std::span<const FT_UInt> glyphs) const {
        std::vector<FT_UInt> run(glyphs.begin(), glyphs.end());
        size_t taken = 1;
        for (const Lookup& lookup : lookups_) {
            const auto found = lookup.find(run[0]);
            if (found == lookup.end()) continue;
            for (const Ligature& ligature : found->second) {
                if (ligature.rest.size() >= run.size() ||
                    !std::equal(ligature.rest.begin(), ligature.rest.end(), run.begin() + 1)) {
                    continue;
                }
                run[0] = ligature.glyph;
                run.erase(run.begin() + 1, run.begin() + 1 + std::ssize(ligature.rest));
                taken += ligature.rest.size();
                break;
            }
        }
        return {taken, taken > 1 ? run[0] : 0};
    }

private:
    struct Ligature {
        std::vector<FT_UInt> rest;
        FT_UInt glyph;
    };
    /// By the first glyph, in the font's order of preference.
    using Lookup = std::unordered_map<FT_UInt, std::vector<Ligature>>;

    std::vector<FT_UInt> covered(const TableReader& in, size_t coverage) {
        std::vector<FT_UInt> glyphs;
        if (in.u16(coverage) == 1) {
            for (uint16_t i = 0, count = in.u16(coverage + 2); i < count; ++i) {
                spend();
                glyphs.push_back(in.u16(coverage + 4 + i * 2));
            }
        } else if (in.u16(coverage) == 2) {
            for (uint16_t i = 0, count = in.u16(coverage + 2); i < count; ++i) {
                const size_t range = coverage + 4 + i * 6;
                for (FT_UInt glyph = in.u16(range); glyph <= in.u16(range + 2); ++glyph) {
                    spend();
                    glyphs.push_back(glyph);
                }
            }
        }
        return glyphs;
    }

    void readLigatures(const TableReader& in, size_t table, Lookup& joins) {
        const std::vector<FT_UInt> firsts = covered(in, table + in.u16(table + 2));
        const uint16_t sets = in.u16(table + 4);
        for (size_t i = 0; i < firsts.size() && i < sets; ++i) {
            const size_t set = table + in.u16(table + 6 + i * 2);
            auto& ligatures = joins[firsts[i]];
            for (uint16_t k = 0, count = in.u16(set); k < count; ++k) {
                const size_t ligature = set + in.u16(set + 2 + k * 2);
                spend();
                Ligature& joined = ligatures.emplace_back(Ligature{{}, in.u16(ligature)});
                for (uint16_t c = 1, components = in.u16(ligature + 2); c < components; ++c) {
                    spend();
                    joined.rest.push_back(in.u16(ligature + 4 + (c - 1) * 2));
                }
            }
        }
    }

    std::vector<Lookup> lookups_;
};

}  // namespace

size_t ligaturesIn(std::span<const uint8_t> table) { return Ligatures(table).count(); }

namespace {

const Ligatures& emojiLigatures() {
    static const Ligatures ligatures(face(kEmoji));
    return ligatures;
}

/// Whether a character may join the one before it into one emoji.
bool joinsOn(char32_t c) {
    return c == 0x200d || c == 0xfe0f || c == 0x20e3 || (c >= 0x1f3fb && c <= 0x1f3ff) ||
           (c >= 0xe0020 && c <= 0xe007f);
}

bool isRegionalIndicator(char32_t c) { return c >= 0x1f1e6 && c <= 0x1f1ff; }

/// The character in the first installed font, in the desktop's order, that has it and can draw it at any size; each
/// font opened once.
Glyph systemGlyph(char32_t character) {
    for (const platform::system_fonts::FontFile& file : platform::system_fonts::with(character)) {
        auto known = std::ranges::find_if(systemFaces, [&](const SystemFace& face) {
            return face.file.path == file.path && face.file.index == file.index;
        });
        if (known == systemFaces.end()) {
            FT_Face opened = nullptr;
            if (FT_New_Face(library(), file.path.c_str(), file.index, &opened) != 0) opened = nullptr;
            systemFaces.push_back({file, usable(opened)});
            known = systemFaces.end() - 1;
        }
        if (!known->face) continue;
        const Glyph glyph = glyphIn(kFirstSystemFace + static_cast<int>(known - systemFaces.begin()), character);
        if (glyph.index) return glyph;
    }
    return {kFallback, 0, 0};
}

Glyph lookUp(char32_t character, FontWeight weight, uint16_t loadedFace) {
    if (character >= kFirstEmojiGlyph) {
        const Glyph glyph = glyphAt(kEmoji, character - kFirstEmojiGlyph);
        return glyph.index ? glyph : glyphIn(kFallback, kMissingBox);
    }
    // Icons always come from the icon font, whatever a loaded face puts at their code points.
    if (loadedFace > 0 && loadedFace <= loaded.size() && !isPrivateUse(character)) {
        const Glyph glyph = glyphIn(kTypefaceCount + loadedFace - 1, character);
        if (glyph.index) return glyph;
    }
    Glyph glyph = glyphIn(isPrivateUse(character) ? kIcons : static_cast<Typeface>(weight), character);
    if (!glyph.index) glyph = glyphIn(kFallback, character);
    if (!glyph.index) glyph = glyphIn(kEmoji, character);
    if (!glyph.index) glyph = systemGlyph(character);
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
    chooseLargestStrike(entry->face);
    loaded.push_back(std::move(entry));
    number = static_cast<uint16_t>(loaded.size());
    return loaded.back()->face;
}

/// Null when the font cannot draw it.
FT_Glyph loadOutline(const GlyphShape& shape, const Glyph& glyph) {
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

/// Blurs and spreads a coverage bitmap, whose margin leaves room for both.
void soften(GlyphBitmap& bitmap, int blurRadius, int blurPasses) {
    for (int pass = 0; pass < blurPasses && blurRadius > 0; ++pass) {
        boxBlur(bitmap.coverage, 1, blurRadius);
        boxBlur(bitmap.coverage, bitmap.size.x, blurRadius);
    }
}

/// Makes each pixel as covered as the most covered within `radius` of it, which grows the shape as a stroke would.
void dilate(GlyphBitmap& bitmap, float radius) {
    const int reach = static_cast<int>(std::ceil(radius));
    if (reach <= 0) return;
    const std::vector<uint8_t> source = bitmap.coverage;
    for (int y = 0; y < bitmap.size.y; ++y) {
        for (int x = 0; x < bitmap.size.x; ++x) {
            float most = 0;
            for (int dy = -reach; dy <= reach; ++dy) {
                for (int dx = -reach; dx <= reach; ++dx) {
                    const int sx = x + dx, sy = y + dy;
                    if (sx < 0 || sy < 0 || sx >= bitmap.size.x || sy >= bitmap.size.y) continue;
                    // The disc's rim covers a pixel in part, for a smooth edge.
                    const float within = std::clamp(radius + 0.5f - std::hypot(float(dx), float(dy)), 0.f, 1.f);
                    most = std::max(most, within * source[sy * bitmap.size.x + sx]);
                }
            }
            bitmap.coverage[y * bitmap.size.x + x] = static_cast<uint8_t>(std::lround(most));
        }
    }
}

/// For each pixel of a row of `to` pixels starting at `start` (in pixels of the source, which are `scale` times
/// larger): the source pixels that it reads and their weights, which sum to 1. Spreads over more of the source
/// where it shrinks it, so that no source pixel is skipped.
struct Taps {
    int first = 0;
    std::vector<float> weights;
};

std::vector<Taps> tapsFor(int to, int from, float start, float scale) {
    const float radius = std::max(1.f, 1 / scale);
    std::vector<Taps> taps(to);
    for (int i = 0; i < to; ++i) {
        const float centre = start + (i + 0.5f) / scale - 0.5f;
        // Pixels beyond the source's edge count as clear, so they weigh in the total but are not read.
        float total = 0;
        taps[i].first = std::max(0, static_cast<int>(std::ceil(centre - radius)));
        for (int at = static_cast<int>(std::ceil(centre - radius)); at <= centre + radius; ++at) {
            const float weight = std::max(0.f, 1 - std::abs(at - centre) / radius);
            total += weight;
            if (at >= 0 && at < from) taps[i].weights.push_back(weight);
        }
        for (float& weight : taps[i].weights) weight /= std::max(total, 1e-6f);
    }
    return taps;
}

/// Scales premultiplied colour pixels, `channels` to the pixel, into `to`; `offset` is where the first pixel of
/// `to` starts in the source, in pixels of the result.
std::vector<uint8_t> resample(const uint8_t* source, glm::ivec2 from, int pitch, glm::ivec2 to, Vec2 offset,
                              float scale) {
    constexpr int kChannels = 4;
    const std::vector<Taps> across = tapsFor(to.x, from.x, offset.x / scale, scale);
    const std::vector<Taps> down = tapsFor(to.y, from.y, offset.y / scale, scale);
    std::vector<float> rows(static_cast<size_t>(to.x) * from.y * kChannels);
    for (int y = 0; y < from.y; ++y) {
        for (int x = 0; x < to.x; ++x) {
            float* out = &rows[(y * to.x + x) * kChannels];
            for (size_t k = 0; k < across[x].weights.size(); ++k) {
                const uint8_t* in = source + y * pitch + (across[x].first + k) * kChannels;
                for (int c = 0; c < kChannels; ++c) out[c] += across[x].weights[k] * in[c];
            }
        }
    }
    std::vector<uint8_t> pixels(static_cast<size_t>(to.x) * to.y * kChannels);
    for (int y = 0; y < to.y; ++y) {
        for (int x = 0; x < to.x; ++x) {
            for (int c = 0; c < kChannels; ++c) {
                float sum = 0;
                for (size_t k = 0; k < down[y].weights.size(); ++k) {
                    sum += down[y].weights[k] * rows[((down[y].first + k) * to.x + x) * kChannels + c];
                }
                pixels[(y * to.x + x) * kChannels + c] = static_cast<uint8_t>(std::clamp(std::lround(sum), 0L, 255L));
            }
        }
    }
    return pixels;
}

/// The most pixels to the em that an emoji is kept at.
constexpr float kMostEmojiEm = 72;

/// A glyph of a face of fixed sizes, in colour, scaled to the em and with the face's line in the middle of the em box.
/// As a silhouette, its opacity alone, spread and blurred, in all four channels.
GlyphBitmap rasteriseScaled(const GlyphShape& shape, const Glyph& glyph) {
    const FT_Face source = face(glyph.typeface);
    // Larger than this, the font's bitmap would only be scaled up, which the drawing does as well; kept smaller, many
    // more emoji fit on their page.
    const float most = std::min(kMostEmojiEm, std::ceil(strikeEm(source)));
    if (const float em = shape.size / GlyphShape::kStepsPerPixel; em > most) {
        const float shrink = most / em;
        const auto steps = [&](uint16_t length) { return static_cast<uint16_t>(std::lround(length * shrink)); };
        GlyphShape smaller = shape;
        smaller.size = static_cast<uint16_t>(most * GlyphShape::kStepsPerPixel);
        smaller.shift = steps(shape.shift);
        smaller.spread = steps(shape.spread);
        smaller.blur = steps(shape.blur);
        GlyphBitmap result = rasteriseScaled(smaller, glyph);
        result.scale = static_cast<float>(shape.size) / smaller.size;
        return result;
    }
    if (FT_Load_Glyph(source, glyph.index, FT_LOAD_COLOR) != 0) return {};
    const FT_Bitmap& bitmap = source->glyph->bitmap;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_BGRA || bitmap.width == 0 || bitmap.rows == 0) return {};

    const float em = shape.size / GlyphShape::kStepsPerPixel;
    const float scale = em / strikeEm(source);
    const float ascent = static_cast<float>(source->size->metrics.ascender) / 64;
    const float lineTop = (kAscent - (1 - strikeHeight(source) / strikeEm(source)) / 2) * em;
    // The source's top left, in pixels from the pen on the baseline, y up.
    const Vec2 topLeft{shape.shift / GlyphShape::kStepsPerPixel + source->glyph->bitmap_left * scale,
                       lineTop + (source->glyph->bitmap_top - ascent) * scale};
    const float spread = shape.silhouette ? shape.spread / GlyphShape::kStepsPerPixel : 0;
    constexpr int kBlurPasses = 2;
    const int blurRadius =
        shape.silhouette ? static_cast<int>(std::ceil(shape.blur / GlyphShape::kStepsPerPixel / kBlurPasses)) : 0;
    const int margin = 1 + static_cast<int>(std::ceil(spread)) + blurRadius * kBlurPasses;

    // Whole pixels, with the scaled source lying inside the margin.
    const glm::ivec2 corner{static_cast<int>(std::floor(topLeft.x)), static_cast<int>(std::ceil(topLeft.y))};
    const Vec2 offset{corner.x - topLeft.x, topLeft.y - corner.y};
    const glm::ivec2 inner = glm::ivec2(glm::ceil(Vec2(bitmap.width, bitmap.rows) * scale - offset)) + 1;
    GlyphBitmap result{.size = inner + 2 * margin, .topLeft = corner + glm::ivec2(-margin, margin)};

    // FreeType's colour comes premultiplied, in the order blue, green, red.
    std::vector<uint8_t> rgba(bitmap.width * bitmap.rows * 4);
    for (unsigned y = 0; y < bitmap.rows; ++y) {
        const uint8_t* in = bitmap.buffer + y * bitmap.pitch;
        uint8_t* out = &rgba[y * bitmap.width * 4];
        for (unsigned x = 0; x < bitmap.width; ++x, in += 4, out += 4) {
            out[0] = in[2], out[1] = in[1], out[2] = in[0], out[3] = in[3];
        }
    }
    const std::vector<uint8_t> scaled =
        resample(rgba.data(), {bitmap.width, bitmap.rows}, bitmap.width * 4, inner, offset, scale);

    const int channels = shape.silhouette ? 1 : 4;
    result.colour = !shape.silhouette;
    result.coverage.assign(static_cast<size_t>(result.size.x) * result.size.y * channels, 0);
    for (int y = 0; y < inner.y; ++y) {
        for (int x = 0; x < inner.x; ++x) {
            const uint8_t* in = &scaled[(y * inner.x + x) * 4];
            uint8_t* out = &result.coverage[((y + margin) * result.size.x + x + margin) * channels];
            if (shape.silhouette) {
                out[0] = in[3];
            } else {
                std::copy_n(in, 4, out);
            }
        }
    }
    if (shape.silhouette) {
        dilate(result, spread);
        soften(result, blurRadius, kBlurPasses);
        std::vector<uint8_t> rgba(result.coverage.size() * 4);
        for (size_t i = 0; i < result.coverage.size(); ++i) std::fill_n(&rgba[i * 4], 4, result.coverage[i]);
        result.coverage = std::move(rgba);
        result.colour = true;
    }
    return result;
}

}  // namespace

Cluster clusterAt(std::u32string_view text) {
    if (text.empty()) return {0, 0};
    const Cluster alone{text[0], 1};
    if (text.size() < 2 || !(joinsOn(text[1]) || (isRegionalIndicator(text[0]) && isRegionalIndicator(text[1])))) {
        return alone;
    }
    const std::scoped_lock lock(mutex);
    const FT_Face emoji = face(kEmoji);
    if (!emoji) return alone;

    // The glyphs of the run that might join, and after how many characters each ends. Variation selectors have
    // none: they only ask for an emoji rather than text.
    std::vector<FT_UInt> glyphs;
    std::vector<size_t> ends;
    for (size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        const bool continues = i == 0 || joinsOn(c) || text[i - 1] == 0x200d ||
                               (i == 1 && isRegionalIndicator(text[0]) && isRegionalIndicator(c));
        if (!continues) break;
        if (c == 0xfe0f || c == 0xfe0e) {
            if (!ends.empty()) ends.back() = i + 1;
            continue;
        }
        const FT_UInt glyph = FT_Get_Char_Index(emoji, c);
        if (!glyph) break;
        glyphs.push_back(glyph);
        ends.push_back(i + 1);
    }
    if (glyphs.empty()) return alone;
    const auto [joined, glyph] = emojiLigatures().join(glyphs);
    if (glyph) return {kFirstEmojiGlyph + glyph, ends[joined - 1]};
    // A character followed by U+FE0F is drawn as an emoji even where a face of text has it.
    if (text[1] == 0xfe0f) return {kFirstEmojiGlyph + glyphs[0], 2};
    return alone;
}

float advance(char32_t character, FontWeight weight, uint16_t face) {
    const std::scoped_lock lock(mutex);
    return glyphOf(character, weight, face).advance;
}

GlyphBitmap rasterise(const GlyphShape& shape) {
    const std::scoped_lock lock(mutex);
    const Glyph& known = glyphOf(shape.character, shape.weight, shape.face);
    if (!FT_IS_SCALABLE(face(known.typeface))) return rasteriseScaled(shape, known);
    FT_Glyph glyph = loadOutline(shape, known);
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
    soften(bitmap, blurRadius, kBlurPasses);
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
