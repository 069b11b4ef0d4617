#pragma once

#include <cstddef>
#include <optional>

namespace bench {

/// The bytes that the program has asked for and not given back, less those that the graphics driver asked for
/// itself, among them the pixels of the textures that it keeps. What the driver keeps rises and falls by tens of
/// megabytes from one tour of the app to the next, and would drown what the app holds.
///
/// The program's allocator counts them once `own_heap.cpp` is linked in. Nothing when it cannot count, as under the
/// address sanitizer, which brings its own allocator.
std::optional<size_t> heapOutsideDriver();

}  // namespace bench
