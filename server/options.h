#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/folders.h"
#include "platform/settings.h"

namespace server {

/// How a server is run. The defaults are those of the one inside the app.
struct Options {
    std::filesystem::path data = platform::folders::server();
    std::filesystem::path content = platform::folders::content();
    platform::Settings settings = platform::settings();
    std::string host = "127.0.0.1";
    int port = 0;                       ///< 0 takes a free one
    std::optional<std::uint64_t> seed;  ///< of the game's luck and the user ids; never of keys or codes
    bool insideApp = true;
};

}  // namespace server
