/*
 * Reads the flags, builds the app, then opens the window and the audio device and runs the main
 * loop until it returns. A standard exception from any of this after the parsing is printed and
 * becomes a failing exit code.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/boot/command_line.h"
#include "engine/audio/audio.h"
#include "engine/core/math.h"
#include "engine/loop/main_loop.h"

namespace {

void run(const app::LaunchOptions& options) {
    // The app comes first, so that wrong settings are reported without a window flashing up.
    const app::Application application(options);
    // Declared after the app, so it is destroyed before it.
    platform::Window window({.title = "Pelloran World", .screenSize = engine::kScreenSize});
    engine::audio::openDevice();
    engine::runMainLoop(window);
    engine::audio::closeDevice();
}

}  // namespace

int main(int argc, char** argv) {
    app::LaunchOptions options;
    CLI::App program("Pelloran World, a fan companion app.");
    app::addLaunchOptions(program, options);
    CLI11_PARSE(program, argc, argv);

    try {
        run(options);
    } catch (const std::exception& error) {
        std::cerr << "pelloran: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
