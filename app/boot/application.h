#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace app {

/// What the command line says. Whatever is empty keeps its default.
struct LaunchOptions {
    std::filesystem::path data;
    std::filesystem::path config;
    std::string server;
    std::string scene;
};

/// One run of the app, with or without a window: its folders, its settings, its server and its boot scene.
/// Whoever makes it steps the world. One to a process.
class Application {
public:
    /// Throws, with a message for the user, when the settings or the options are wrong.
    explicit Application(const LaunchOptions& options);
    Application(const Application&) = delete;
    ~Application();

    /// The name of the screen that is showing or loading; empty before the first.
    std::string scene() const;

    /// Whether that screen is ready and its guard is gone.
    bool sceneSettled() const;
};

}  // namespace app
