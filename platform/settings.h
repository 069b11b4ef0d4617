#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

/// A settings file that cannot be used. The message names the file, the line and the key.
struct SettingsError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// One environment's addresses. All end in "/" but `web`, to which paths such as "/help.html" are appended.
struct Addresses {
    std::string api;
    std::string database;
    std::string storage;
    std::string web;
};

/// The settings, by their dotted keys such as "weather.key".
///
/// `settings.example.toml` declares each one with its type, default and meaning, so a new setting is one more line
/// there. Using a key that it lacks, or as another type, throws `std::logic_error`.
class Settings {
public:
    using Value = std::variant<bool, int, double, std::string>;

    /// The defaults.
    Settings();

    /// The defaults overlaid by `file`; without one, by `folders::settingsFile()` if that exists.
    /// Throws `SettingsError`.
    static Settings load(const std::filesystem::path& file = {});

    bool flag(std::string_view key) const;
    int integer(std::string_view key) const;
    double number(std::string_view key) const;
    const std::string& text(std::string_view key) const;

    void set(std::string_view key, Value value);

    /// Points every address of every environment at one server.
    void useServer(std::string_view url);

    /// "app.server" without a closing slash: where `/auth`, `/push` and `/store` are.
    std::string server() const;

    /// Those of "Release", "Staging", "Vusk", "Pirel" or "Oltrane". "Debug" has those of "Staging".
    Addresses addresses(std::string_view environment) const;

    /// The page that a setting names, resolved against the web host of the environment that the app starts in.
    std::string link(std::string_view key) const;

    /// Makes "app.log_level" the level of the log.
    void applyLogLevel() const;

private:
    template <class T>
    const T& get(std::string_view key) const;

    std::map<std::string, Value, std::less<>> values_;
};

/// This run's settings: the defaults until `main` assigns the loaded ones. Change them only while no other thread runs.
Settings& settings();

}  // namespace platform
