/*
 * Makes a uniquely named folder on construction and deletes it on destruction.
 */
#include "tests/support/temp_folder.h"

#include <cstdlib>

namespace support {

TempFolder::TempFolder() {
    std::string name = std::filesystem::temp_directory_path() / "pelloran-XXXXXX";
    // mkdtemp fills in the X's in place.
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
    path_ = name;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace support
