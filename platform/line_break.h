#pragma once

namespace platform {

/// Whether a line may end between two characters: after a space or a hyphen, and next to a Japanese character,
/// but never before closing punctuation or a small kana, nor after opening punctuation.
bool canBreakBetween(char32_t before, char32_t after);

}  // namespace platform
