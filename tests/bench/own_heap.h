#pragma once

#include <cstddef>
#include <optional>

namespace bench {

/// The bytes that the program has asked for and not given back, less those that the graphics driver asked for
/// itself: the pixels of the textures that it keeps, the rasteriser's bins and its compiled shaders. Whatever the
/// driver keeps grows and shrinks with what it was last asked to draw, and would drown what the app holds.
///
/// The program's allocator counts them once `own_heap.cpp` is linked in. Nothing when it cannot count, as under the
/// address sanitizer, which brings its own allocator.
std::optional<size_t> heapOutsideDriver();

}  // namespace bench
