/*
 * Keeps each finished asset in a file named by its key, and renews the file's time on each hit, so
 * that pruning goes by last use.
 */
#include "content/builder/core/cache.h"

#include <chrono>

#include "platform/files.h"

namespace content {

namespace fs = std::filesystem;

std::string Cache::fetch(const Asset& asset) {
    const fs::path path = folder_ / asset.key;
    if (auto kept = platform::files::read(path)) {
        std::error_code ignored;
        fs::last_write_time(path, fs::file_time_type::clock::now(), ignored);
        return std::move(*kept);
    }
    // No lock is held: two threads that miss the same key both make it and both count.
    std::string bytes = asset.make();
    ++made_;
    platform::files::write(path, bytes);
    return bytes;
}

void Cache::prune() const {
    const auto oldest = fs::file_time_type::clock::now() - std::chrono::weeks(2);
    const size_t keyLength = digest("").size();
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(folder_, ignored)) {
        // Files with names of another length than a digest are left alone.
        const bool ours = entry.path().filename().string().size() == keyLength;
        if (ours && entry.last_write_time(ignored) < oldest) fs::remove(entry, ignored);
    }
}

}  // namespace content
