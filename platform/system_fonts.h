#pragma once

#include <optional>
#include <string>

/// The fonts installed on the desktop, for characters that the app's own typefaces lack.
namespace platform::system_fonts {

struct FontFile {
    std::string path;
    /// Which face of a collection.
    int index = 0;
};

/// The installed font that the desktop would draw the character in, if any has it. Safe on any thread.
std::optional<FontFile> with(char32_t character);

}  // namespace platform::system_fonts
