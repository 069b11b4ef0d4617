#pragma once

#include "engine/render/fonts.h"
#include "engine/render/texture.h"

#include <array>
#include <optional>
#include <unordered_map>

namespace engine {

/// Where a glyph is kept: with the coverage of text, which takes the colour it is drawn in, or with glyphs of their
/// own colour (emoji), which have a page of their own so that however many of them are drawn, they never take the
/// room of text.
enum class GlyphPage : uint8_t { Coverage, Colour };

/// Two textures that hold every glyph drawn lately, packed on shelves. On the coverage page each channel is the
/// glyph's coverage; on the colour page a texel is the glyph's colour, multiplied by its opacity.
class GlyphAtlas {
public:
    struct Slot {
        /// In pixels from the pen on the baseline, y up. Empty for a glyph without ink.
        Rect bounds;
        /// Where the lower left and the upper right of `bounds` lie in the texture.
        Rect uv;
        GlyphPage page = GlyphPage::Coverage;
    };

    static GlyphAtlas& instance();

    /// Adds the glyph if it is new. Null when its page has no room for it: draw what is waiting, `clearFull`, and ask
    /// again.
    const Slot* find(const fonts::GlyphShape& shape);

    /// Forgets every glyph of the page that the last `find` found full, so that their places may be taken by others.
    void clearFull();
    /// Forgets every glyph of both pages.
    void clear();
    void bind(GlyphPage page) const;

    /// New after each clearing of that page: what was drawn from it before may not be drawn from it again.
    uint64_t stamp(GlyphPage page) const { return pages_[index(page)].stamp; }
    /// Counts the clearings of either page.
    uint64_t clearings() const { return clearings_; }

private:
    struct Shelf {
        int top;
        int height;
        int used;
    };

    struct Page {
        int side;
        unsigned texture;
        uint64_t stamp;
        std::vector<Shelf> shelves;
        /// Whether the texture has its storage. A page is made when it is first used, as it costs megabytes: many
        /// screens show no emoji at all.
        mutable bool made = false;
    };

    struct Hash {
        size_t operator()(const fonts::GlyphShape& shape) const;
    };

    static size_t index(GlyphPage page) { return static_cast<size_t>(page); }

    GlyphAtlas();
    /// Gives the page its storage, blank, if it has none yet.
    void makeRoom(GlyphPage page) const;
    void clear(GlyphPage page);
    static std::optional<glm::ivec2> allocate(Page& page, glm::ivec2 size);

    std::array<Page, 2> pages_;
    GlyphPage full_ = GlyphPage::Coverage;
    uint64_t clearings_ = 0;
    std::unordered_map<fonts::GlyphShape, Slot, Hash> slots_;
};

}  // namespace engine
