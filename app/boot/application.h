#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace server {
class Server;
}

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
    /// A `seed` makes the luck of the app and of its own server repeatable.
    explicit Application(const LaunchOptions& options, std::optional<uint64_t> seed = {});
    Application(const Application&) = delete;
    ~Application();

    /// The name of the screen that is showing or loading; empty before the first.
    std::string scene() const;

    /// Whether that screen is ready and its guard is gone.
    bool sceneSettled() const;

    /// The server inside the app; null when another is configured.
    server::Server* ownServer() const { return server_.get(); }

private:
    std::unique_ptr<server::Server> server_;
};

}  // namespace app
