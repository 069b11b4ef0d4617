#pragma once

#include <cstddef>
#include <string>
#include <vector>

/// The fonts installed on the desktop, for characters that the app's own typefaces lack.
namespace platform::system_fonts {

struct FontFile {
    std::string path;
    /// Which face of a collection.
    int index = 0;
};

/// The installed fonts that have the character, in the order in which the desktop would take them; empty when none
/// has it. Each character is looked up once, whether found or not. Safe on any thread.
const std::vector<FontFile>& with(char32_t character);

/// How many times the desktop's fonts have been searched, which is slow: one for each new character.
size_t searches();

}  // namespace platform::system_fonts
