/*
 * Holds the app's settings as typed values under dotted keys and checks what a TOML file puts
 * there. The constructor fills `values_` from the defaults compiled into the program, which fixes
 * the known keys and the type of each. `load` lays a file over them by way of `valueOf` and
 * `brokenRule`, and throws at the first entry that does not fit. Reads, and the check in `set`, go
 * through `get`. Server addresses and links are worked out anew at each call, so a change to the
 * stored values shows in the next one.
 */
#include "platform/settings.h"

#include <toml++/toml.h>

#include <regex>

#include "platform/files.h"
#include "platform/folders.h"
#include "platform/log.h"
#include "platform/text.h"

namespace platform {
namespace {

constexpr std::string_view kDefaults =
#include "default_settings.inc"
    ;

/// What a setting must look like beyond its type. Both columns are regular expressions.
struct Rule {
    // Must match the whole dotted key. A "." here stands for any character, so "addresses.*web"
    // covers "addresses.Staging.web".
    const char* key;
    // Must match the whole value, written out as text. A leading "|" is an empty alternative,
    // which lets the setting be blank.
    const char* value;
    const char* expected;
};

constexpr Rule kRules[] = {
    {"app.server|addresses.*web|weather.address", "|https?://.+", "an address that starts with https:// or http://"},
    {"addresses.*(api|database|storage)", "|https?://.+/", "an address that ends in \"/\""},
    {"app.environment", "Release|Staging|Debug|Vusk|Pirel|Oltrane", "Release, Staging, Debug, Vusk, Pirel or Oltrane"},
    {"app.log_level", "debug|info|warning|error", "debug, info, warning or error"},
    {"app.bundle_extension", "[\\w.-]*", "a file extension"},
    {"cipher.key", "[[:alnum:]]{32}", "32 letters and digits"},
    {"cipher.iv", "[[:alnum:]]{16}", "16 letters and digits"},
    {"server.port", "[1-5]?\\d{1,4}|6[0-4]\\d{3}|65[0-4]\\d\\d|655[0-2]\\d|6553[0-5]", "a port from 0 to 65535"},
    {"server.app_version", "\\d+\\.\\d+\\.\\d+", "a version such as \"1.0.8\""},
    {"server.token_minutes|server.transfer_code_days", "[1-9]\\d*", "1 or more"},
};

// Indexed by `Settings::Value::index()`, so the order must stay that of the variant's types: bool,
// int, double, string.
constexpr const char* kTypeNames[] = {"true or false", "a whole number", "a number", "a text in quotes"};

using Visit = std::function<void(const std::string& key, const toml::node&)>;

void forEachSetting(const toml::table& table, const Visit& visit, const std::string& prefix = {}) {
    for (const auto& [name, node] : table) {
        std::string key = prefix + std::string(name.str());
        if (node.is_table()) {
            forEachSetting(*node.as_table(), visit, key + '.');
        } else {
            visit(key, node);
        }
    }
}

std::optional<Settings::Value> valueOf(const toml::node& node) {
    if (node.is_boolean()) return *node.value<bool>();
    if (node.is_string()) return *node.value<std::string>();
    if (node.is_floating_point()) return *node.value<double>();
    if (auto whole = node.value<int>()) return *whole;
    return std::nullopt;
}

/// What `value` should have been, if it breaks a rule.
const char* brokenRule(const std::string& key, const Settings::Value& value) {
    // As text, one table of patterns serves all four types: port 65535 is matched as "65535" and
    // passes, while 65536 fits none of the alternatives.
    std::string written = std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
    for (const Rule& rule : kRules) {
        if (std::regex_match(key, std::regex(rule.key)) && !std::regex_match(written, std::regex(rule.value))) {
            return rule.expected;
        }
    }
    return nullptr;
}

toml::table parseFile(const files::Path& file) {
    auto source = files::read(file);
    if (!source) throw SettingsError(fmt::format("{}: cannot be read", file.string()));
    try {
        return toml::parse(*source);
    } catch (const toml::parse_error& error) {
        // Only the key is quoted: the rest of the line may be a secret.
        std::size_t line = error.source().begin.line;
        auto lines = text::lines(*source);
        // toml++ counts lines from 1. A line of 0 would wrap round to a huge index, fail the size
        // check and give an empty key. `front()` is valid because `split` returns at least one
        // piece.
        std::string key = line - 1 < lines.size() ? text::trim(text::split(lines[line - 1], '=').front()) : "";
        throw SettingsError(fmt::format("{}:{}: {}: {}", file.string(), line, key, error.description()));
    }
}

}  // namespace

Settings::Settings() {
    // `value()` throws if a default has none of the four types, so such an entry stops
    // construction.
    forEachSetting(toml::parse(kDefaults),
                   [&](const std::string& key, const toml::node& node) { values_[key] = valueOf(node).value(); });
}

Settings Settings::load(const std::filesystem::path& named) {
    Settings loaded;
    files::Path file = named.empty() ? folders::settingsFile() : named;
    // Only the standard file may be absent. A file that the caller named goes on to `parseFile`,
    // which throws if it cannot be read.
    if (named.empty() && !files::exists(file)) return loaded;

    forEachSetting(parseFile(file), [&](const std::string& key, const toml::node& node) {
        auto failure = [&](const std::string& problem) {
            return SettingsError(fmt::format("{}:{}: {}: {}", file.string(), node.source().begin.line, key, problem));
        };
        auto known = loaded.values_.find(key);
        if (known == loaded.values_.end()) throw failure("there is no such setting");
        Value& setting = known->second;

        auto value = valueOf(node);
        // Lets a file write 2 where the default is 2.0. The reverse is refused: 2.0 for an `int`
        // setting has the wrong type.
        if (value && node.is_integer() && std::holds_alternative<double>(setting)) value = *node.value<double>();
        bool rightType = value && value->index() == setting.index();
        // `brokenRule` runs only when the type is right, which also guarantees that `value` holds
        // something to dereference.
        if (const char* expected = rightType ? brokenRule(key, *value) : kTypeNames[setting.index()]) {
            throw failure(fmt::format("must be {}", expected));
        }
        setting = std::move(*value);
    });
    return loaded;
}

template <class T>
const T& Settings::get(std::string_view key) const {
    auto found = values_.find(key);
    const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
    if (!value) throw std::logic_error(fmt::format("There is no setting {} of that type", key));
    return *value;
}

bool Settings::flag(std::string_view key) const { return get<bool>(key); }
int Settings::integer(std::string_view key) const { return get<int>(key); }
double Settings::number(std::string_view key) const { return get<double>(key); }
// The reference points into `values_`, so a later `set` or `useServer` can change the string
// behind it.
const std::string& Settings::text(std::string_view key) const { return get<std::string>(key); }

void Settings::set(std::string_view key, Value value) {
    // Called only for its exception: it rejects an unknown key or another type before anything is
    // written, so the `find` below cannot miss. The patterns in `kRules` are not applied here.
    std::visit([&]<class T>(const T&) { get<T>(key); }, value);
    values_.find(key)->second = std::move(value);
}

void Settings::useServer(std::string_view url) {
    set("app.server", std::string(url));
    for (auto& [key, value] : values_) {
        // A blank address makes `addresses` derive it from "app.server", which was set just above.
        if (key.starts_with("addresses.")) value = std::string();
    }
}

std::string Settings::server() const {
    const std::string& url = text("app.server");
    // With nothing but slashes, or no text, the search gives `npos`, and adding 1 wraps to 0, so
    // the result is empty.
    return url.substr(0, url.find_last_not_of('/') + 1);
}

Addresses Settings::addresses(std::string_view environment) const {
    if (environment == "Debug") environment = "Staging";
    auto address = [&](const char* name, const char* route) {
        const std::string& own = text(fmt::format("addresses.{}.{}", environment, name));
        // An address of its own wins over one on the common server. An environment without such
        // keys makes `text` throw.
        return own.empty() ? server() + route : own;
    };
    return {address("api", "/api/"), address("database", "/db/"), address("storage", "/storage/"),
            address("web", "/web")};
}

std::string Settings::link(std::string_view key) const {
    const std::string& page = text(key);
    // "/help.html" is appended to the web address, which therefore has no closing slash; any other
    // value is returned unchanged.
    return page.starts_with('/') ? addresses(text("app.environment")).web + page : page;
}

void Settings::applyLogLevel() const {
    using enum logs::Level;
    const std::string& name = text("app.log_level");
    logs::setLevel(name == "debug" ? Debug : name == "warning" ? Warning : name == "error" ? Error : Info);
}

Settings& settings() {
    static Settings current;
    return current;
}

}  // namespace platform
