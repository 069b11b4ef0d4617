#pragma once

#include <CLI/App.hpp>

#include "app/boot/application.h"

namespace app {

/// The flags that the app and the driver share. For their `main` functions only.
inline void addLaunchOptions(CLI::App& program, LaunchOptions& options) {
    program.add_option("--data", options.data, "Keeps every file under this folder")->type_name("DIR");
    program.add_option("--config", options.config, "The settings file")->type_name("FILE");
    program.add_option("--server", options.server, "The server to use, in place of one inside the app")
        ->type_name("URL");
    program.add_option("--scene", options.scene, "The scene to start in")->type_name("NAME");
}

}  // namespace app
