#pragma once

#include <filesystem>

#include "app/prelude.h"

namespace app {

/// Stands in for a phone's share menu: a sheet over everything that shows the picture, with the text and the link if
/// there are any, and hands the file to the desktop's program for pictures. It closes itself.
void openShareSheet(std::string text, std::string link, const std::filesystem::path& image);

}  // namespace app
