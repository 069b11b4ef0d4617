#pragma once

#include "engine/render/fonts.h"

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

    void clear();
    void bind() const;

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
    std::vector<Shelf> shelves_;
    std::unordered_map<fonts::GlyphShape, Slot, Hash> slots_;
};

}  // namespace engine
