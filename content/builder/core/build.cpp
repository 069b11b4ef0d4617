/*
 * Compares the plan with a ledger of what the output folder holds, and makes only what differs.
 * Each planned bundle and file becomes an output with a key and a way to make its bytes. Those
 * whose key stands in the ledger and whose file exists are dropped; the rest are written by
 * several threads, which share the cache. The ledger is saved before and after the writing, so
 * that the next build notices one that was cut short. The bundle list comes last, from the
 * versions in the ledger and the sizes on disk.
 */
#include "content/builder/core/build.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <sstream>
#include <thread>

#include "content/builder/core/archive.h"
#include "content/builder/core/cache.h"
#include "content/builder/core/error.h"
#include "platform/files.h"
#include "platform/folders.h"

namespace content {
namespace {

namespace fs = std::filesystem;

constexpr size_t kMaxBundleBytes = 7 << 20;  // The app refuses larger downloads.
constexpr auto kBundleList = "storage/android/assetbundle.csv";
constexpr auto kLedgerFile = ".ledger";
// Stands in for the key while a file is being written. It equals no digest, so such a file is made
// again, and it is not empty, as an empty word would shift the fields of its ledger line.
constexpr auto kUnfinished = "-";

/// What the output folder holds, by path.
struct LedgerEntry {
    std::string key;
    int version = 0;
};
using Ledger = std::map<std::string, LedgerEntry>;

/// One file of the output folder.
struct Output {
    std::string path;
    std::string key;
    std::function<std::string()> make;
};

void writeFile(const fs::path& path, std::string_view bytes) {
    if (!platform::files::write(path, bytes)) fail("cannot write {}", path.string());
}

Ledger readLedger(const fs::path& folder) {
    std::istringstream text(platform::files::read(folder / kLedgerFile).value_or(""));
    Ledger ledger;
    LedgerEntry entry;
    // The path comes last and takes the rest of the line, so it may hold spaces. Without a ledger
    // the result is empty and every output gets written.
    for (std::string path; text >> entry.key >> entry.version >> std::ws && std::getline(text, path);) {
        ledger[path] = entry;
    }
    return ledger;
}

void writeLedger(const fs::path& folder, const Ledger& ledger) {
    std::string text;
    for (const auto& [path, entry] : ledger) text += fmt::format("{} {} {}\n", entry.key, entry.version, path);
    writeFile(folder / kLedgerFile, text);
}

/// Counted from 2020, so that it fits the app's 32-bit versions until 2088.
int versionAt(std::chrono::system_clock::time_point time) {
    using namespace std::chrono;
    return static_cast<int>(duration_cast<seconds>(time - sys_days(2020y / January / 1)).count());
}

std::string bundlePath(const std::string& name) { return fmt::format("storage/android/{}.bundle", name); }

std::string pack(const Plan::Assets& assets, Cache& cache) {
    std::map<std::string, std::string> entries;
    for (const auto& entry : assets) {
        entries[entry.first] = within(entry.first, [&] { return cache.fetch(entry.second); });
    }
    std::string bytes = zipArchive(entries);
    if (bytes.size() > kMaxBundleBytes) fail("{} bytes are more than a bundle may have", bytes.size());
    return bytes;
}

/// Bundles come first: they take longest, and no core should be left alone with one at the end.
std::vector<Output> outputsOf(const Plan& plan, Cache& cache) {
    std::vector<Output> outputs;
    for (const auto& [name, assets] : plan.bundles()) {
        std::string contents;
        // Entry names count as well as keys, so renaming an entry also remakes the bundle.
        for (const auto& [entry, asset] : assets) contents += entry + asset.key;
        // The closures refer to the plan and the cache, so both must outlive the outputs.
        outputs.push_back({bundlePath(name), digest(contents), [&cache, &all = assets] { return pack(all, cache); }});
    }
    for (const auto& [path, asset] : plan.files()) {
        outputs.push_back({path, asset.key, [&cache, &one = asset] { return cache.fetch(one); }});
    }
    return outputs;
}

// Deletes only paths that the ledger knows; other files in the folder stay. A file that is already
// gone is no error and still counts as removed.
int removeUnplanned(const fs::path& folder, Ledger& ledger, const std::vector<Output>& outputs) {
    std::set<std::string_view> planned;
    for (const Output& output : outputs) planned.insert(output.path);
    return static_cast<int>(std::erase_if(ledger, [&](const auto& entry) {
        if (planned.contains(entry.first)) return false;
        fs::remove(folder / entry.first);
        return true;
    }));
}

void writeInParallel(const fs::path& folder, const std::vector<Output>& outputs) {
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t index = next++; index < outputs.size(); index = next++) {
            const Output& output = outputs[index];
            writeFile(folder / output.path, within(output.path, output.make));
        }
    };
    // The number of cores may be reported as 0. The futures are declared after `next` and `work`,
    // so when a `get` throws, their destructors wait for the other threads while both still exist.
    std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (auto& worker : workers) worker = std::async(std::launch::async, work);
    for (auto& worker : workers) worker.get();
}

void listBundles(const Plan& plan, const fs::path& folder, const Ledger& ledger) {
    std::string list;
    for (const auto& [name, assets] : plan.bundles()) {
        if (!plan.isListed(name)) continue;
        const std::string path = bundlePath(name);
        list += fmt::format("{},{},{}\n", name, ledger.at(path).version, fs::file_size(folder / path));
    }
    if (platform::files::read(folder / kBundleList) != list) writeFile(folder / kBundleList, list);
}

}  // namespace

fs::path defaultCacheFolder() { return platform::folders::cache() / "builder"; }

BuildReport build(const Plan& plan, const BuildFolders& folders, std::chrono::system_clock::time_point now) {
    Cache cache(folders.cache);
    Ledger ledger = readLedger(folders.output);
    std::vector<Output> outputs = outputsOf(plan, cache);
    const int removed = removeUnplanned(folders.output, ledger, outputs);
    std::erase_if(outputs, [&](const Output& output) {
        return ledger[output.path].key == output.key && fs::exists(folders.output / output.path);
    });

    if (!outputs.empty() || removed > 0) {
        // Should this build be interrupted, the next must not take a file for what it held before.
        for (const Output& output : outputs) {
            LedgerEntry& entry = ledger[output.path];
            // With version 100 in the ledger and a clock that gives 90, the new version is 101.
            entry = {kUnfinished, std::max(entry.version + 1, versionAt(now))};
        }
        writeLedger(folders.output, ledger);
        writeInParallel(folders.output, outputs);
        for (const Output& output : outputs) ledger[output.path].key = output.key;
        writeLedger(folders.output, ledger);
        cache.prune();
    }
    // Runs even when nothing was written, since leaving a bundle unlisted changes no output.
    listBundles(plan, folders.output, ledger);
    return {static_cast<int>(outputs.size()), removed, cache.made()};
}

}  // namespace content
