#pragma once

#include "engine/render/fonts.h"
#include "engine/render/texture.h"

#include <optional>
#include <unordered_map>

namespace engine {

/// One texture that holds every glyph drawn lately, packed on shelves. Each channel of it is the glyph's coverage.
class GlyphAtlas {
public:
    struct Slot {
        /// In pixels from the pen on the baseline, y up. Empty for a glyph without ink.
        Rect bounds;
        /// Where the lower left and the upper right of `bounds` lie in the texture.
        Rect uv;
    };

    static GlyphAtlas& instance();

    /// Adds the glyph if it is new. Null when there is no room for it: draw what is waiting, `clear`, and ask again.
    const Slot* find(const fonts::GlyphShape& shape);

    /// Forgets every glyph, so that their places may be taken by others.
    void clear();
    void bind() const;

    /// New after each `clear`: what was drawn from the atlas before it may not be drawn from it again.
    uint64_t stamp() const { return stamp_; }

private:
    struct Shelf {
        int top;
        int height;
        int used;
    };

    struct Hash {
        size_t operator()(const fonts::GlyphShape& shape) const;
    };

    GlyphAtlas();
    std::optional<glm::ivec2> allocate(glm::ivec2 size);

    unsigned texture_;
    uint64_t stamp_;
    std::vector<Shelf> shelves_;
    std::unordered_map<fonts::GlyphShape, Slot, Hash> slots_;
};

}  // namespace engine
