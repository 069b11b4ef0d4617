#include "platform/prefs.h"

#include <pthread.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <map>
#include <mutex>
#include <thread>

#include "platform/files.h"
#include "platform/folders.h"
#include "platform/json.h"
#include "platform/log.h"

// A change goes at once, whole but unsynced, into the side file `preferences.json.new`, which outlives a killed
// process. A writer thread of its own later copies the side file over `preferences.json` with a sync, and drops the
// side file if nothing newer came meanwhile. So the main file is always whole and durable, the side file, where there
// is one, is newer, and a power loss costs at most the changes of the last moments.
namespace platform::prefs {
namespace {

using namespace std::chrono_literals;

/// How long the writer lets changes gather before it syncs: a burst of them costs one sync.
constexpr auto kGathering = 10ms;

// `mutex` guards the values in memory. `filing` guards the side files and what follows, and is taken after `mutex`
// or `syncing`, never before: so the writer's work on the files never holds up a reader. `syncing` is held while a
// main file is replaced, so that an older copy never lands last.
std::mutex mutex;
files::Path loadedFrom;
json::Value loaded;

std::mutex syncing;
std::mutex filing;
/// The main files whose side file is newer, with the number of the change that wrote it last.
std::map<files::Path, unsigned long> unsynced;
unsigned long changes = 0;
bool ending = false;
bool writing = false;
// Pointers, so that the copy of the process that `fork` makes can leave the parent's thread and waiters behind.
std::thread* writer = nullptr;
std::condition_variable* gathering = new std::condition_variable;

files::Path sideOf(const files::Path& path) { return path.string() + ".new"; }

std::optional<json::Value> parseObject(std::string_view text) {
    auto read = json::Value::parse(text);
    if (read && read->kind == json::Value::Kind::Object) return read;
    return std::nullopt;
}

/// Replaces `path` durably with its side file, and drops the side file unless a newer change came meanwhile. Needs
/// `syncing`, not `filing`.
void makeDurable(const files::Path& path, unsigned long change) {
    const files::Path side = sideOf(path);
    const auto text = files::read(side);
    const bool durable = text && parseObject(*text) && files::writeDurably(path, *text);
    std::lock_guard lock(filing);
    const auto entry = unsynced.find(path);
    if (entry == unsynced.end() || entry->second != change) return;
    unsynced.erase(entry);
    // Another process on the same folder may have written it since.
    if (durable && files::read(side) == text) files::remove(side);
}

/// The writer thread: until nothing is left unsynced.
void writeUnsynced() {
    std::unique_lock lock(filing);
    while (!unsynced.empty()) {
        gathering->wait_for(lock, kGathering, [] { return ending; });
        // A fork may have synced it all meanwhile.
        if (unsynced.empty()) break;
        const auto [path, change] = *unsynced.begin();
        lock.unlock();
        {
            std::lock_guard hold(syncing);
            makeDurable(path, change);
        }
        lock.lock();
    }
    writing = false;
}

/// Needs `filing`.
void startWriter() {
    if (writing || ending) return;
    if (writer) writer->join();
    delete writer;
    writing = true;
    writer = new std::thread(writeUnsynced);
}

/// At the normal end of the program: what is left is synced before it ends.
void finish() {
    std::unique_lock lock(filing);
    ending = true;
    gathering->notify_all();
    std::thread* last = std::exchange(writer, nullptr);
    lock.unlock();
    if (last) last->join();
    delete last;
    writeUnsynced();
}

// A copy made by `fork` starts with nothing unsynced and with every lock free.
void beforeFork() {
    mutex.lock();
    syncing.lock();
    filing.lock();
    while (!unsynced.empty()) {
        const auto [path, change] = *unsynced.begin();
        filing.unlock();
        makeDurable(path, change);
        filing.lock();
    }
}

void unlockAll() {
    filing.unlock();
    syncing.unlock();
    mutex.unlock();
}

void afterForkInParent() { unlockAll(); }

void afterForkInChild() {
    // Only this thread came along.
    writer = nullptr;
    writing = false;
    gathering = new std::condition_variable;
    unlockAll();
}

[[maybe_unused]] const bool registered = [] {
    std::atexit(finish);
    return pthread_atfork(beforeFork, afterForkInParent, afterForkInChild) == 0;
}();

/// Needs `mutex`.
json::Value load(const files::Path& path) {
    const files::Path side = sideOf(path);
    std::lock_guard lock(filing);
    if (auto text = files::read(side)) {
        if (auto read = parseObject(*text)) {
            unsynced[path] = ++changes;
            startWriter();
            return std::move(*read);
        }
        // Cut short by a power loss: the main file holds the changes before it.
        logs::warn("{} is not whole; {} is read instead", side.filename().string(), path.filename().string());
        files::remove(side);
    }
    if (auto text = files::read(path)) {
        if (auto read = parseObject(*text)) return std::move(*read);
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

/// Needs `mutex`.
void save() {
    std::lock_guard lock(filing);
    if (!files::writeUnsynced(sideOf(loadedFrom), loaded.dump())) return;
    unsynced[loadedFrom] = ++changes;
    startWriter();
}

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
