#include "platform/prefs.h"

#include <mutex>

#include "platform/files.h"
#include "platform/folders.h"
#include "platform/json.h"

namespace platform::prefs {
namespace {

std::mutex mutex;
files::Path loadedFrom;
json::Value loaded;

json::Value load(const files::Path& path) {
    if (auto text = files::read(path)) {
        auto read = json::Value::parse(*text);
        if (read && read->kind == json::Value::Kind::Object) return std::move(*read);
        files::keepAside(path);
    }
    return {json::Value::Kind::Object};
}

json::Value& values() {
    files::Path path = folders::data() / "preferences.json";
    if (path != loadedFrom) {
        loaded = load(path);
        loadedFrom = path;
    }
    return loaded;
}

void save() { files::write(loadedFrom, loaded.dump()); }

template <class T>
T get(std::string_view key, T value) {
    std::lock_guard lock(mutex);
    if (const json::Value* stored = values().find(key)) json::fromValue(*stored, value, json::Types::Strict);
    return value;
}

void set(std::string_view key, json::Value value) {
    std::lock_guard lock(mutex);
    const json::Value* stored = values().find(key);
    if (stored && stored->kind == value.kind && stored->text == value.text) return;
    values().set(key, std::move(value));
    save();
}

}  // namespace

bool has(std::string_view key) {
    std::lock_guard lock(mutex);
    return values().find(key) != nullptr;
}

int getInt(std::string_view key, int fallback) { return get(key, fallback); }
float getFloat(std::string_view key, float fallback) { return get(key, fallback); }
std::string getString(std::string_view key, std::string_view fallback) { return get(key, std::string(fallback)); }

void setInt(std::string_view key, int value) { set(key, json::toValue(value)); }
void setFloat(std::string_view key, float value) { set(key, json::toValue(value)); }
void setString(std::string_view key, std::string_view value) { set(key, json::toValue(std::string(value))); }

void remove(std::string_view key) {
    std::lock_guard lock(mutex);
    if (values().erase(key)) save();
}

void reload() {
    std::lock_guard lock(mutex);
    loadedFrom.clear();
}

}  // namespace platform::prefs
