/*
 * Reads and replaces whole files, and checks names and relative paths that come from elsewhere.
 * The three writing functions share replace, which fills a draft next to the target and renames it
 * over the target, so a reader finds either the old content or the new. They differ only in the
 * Way they pass: whether folders are made, and what is synced.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>

#include "platform/log.h"
#include "platform/text.h"

namespace platform::files {
namespace {

bool writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t written = ::write(file, bytes.data(), bytes.size());
        // A signal can interrupt the call before anything is written; that is no failure. The call
        // may also take only part of the bytes, hence the loop.
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return false;
        bytes.remove_prefix(written);
    }
    return true;
}

struct Way {
    bool makeFolders = true;
    bool sync = true;
    bool syncFolder = false;
};

bool writeNew(const Path& path, std::string_view bytes, Access access, bool sync) {
    // O_EXCL refuses a name that already exists, so nobody else's file is written into. The mode
    // applies from creation, so an owner-only file is at no moment open to others.
    int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, access == Access::OwnerOnly ? 0600 : 0666);
    if (file < 0) return false;
    bool written = writeAll(file, bytes) && (!sync || ::fdatasync(file) == 0);
    // The file is closed even when writing failed, and an error from closing counts as a failed
    // write.
    return ::close(file) == 0 && written;
}

// A rename changes the folder, so it is sure to survive a power cut only once the folder itself is
// synced.
bool syncFolder(const Path& folder) {
    int file = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (file < 0) return false;
    bool synced = ::fsync(file) == 0;
    return ::close(file) == 0 && synced;
}

bool replace(const Path& path, std::string_view bytes, Access access, Way way) {
    static std::atomic<unsigned> serial;
    std::error_code ignored;
    if (way.makeFolders) std::filesystem::create_directories(path.parent_path(), ignored);
    // The process ID and counter keep simultaneous writers of one path apart. The draft lies in
    // the target's folder because rename cannot cross file systems.
    Path draft = fmt::format("{}.{}-{}.tmp", path.string(), ::getpid(), serial++);
    // The data is synced before the rename; otherwise a crash could leave the final name on a file
    // whose content never reached the disk.
    if (writeNew(draft, bytes, access, way.sync) && ::rename(draft.c_str(), path.c_str()) == 0 &&
        (!way.syncFolder || syncFolder(path.parent_path()))) {
        return true;
    }
    logs::warn("Cannot write {}: {}", path.string(), std::generic_category().message(errno));
    std::filesystem::remove(draft, ignored);
    return false;
}

}  // namespace

std::optional<std::string> read(const Path& path) {
    std::error_code error;
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    // Opening a folder as a stream can succeed on Linux, so the type is checked as well. The
    // stream starts at its end, which makes tellg the size.
    if (!file || !std::filesystem::is_regular_file(path, error)) return std::nullopt;
    std::string bytes(std::max<std::streamoff>(file.tellg(), 0), '\0');
    if (!file.seekg(0).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

bool write(const Path& path, std::string_view bytes, Access access) { return replace(path, bytes, access, {}); }

bool writeUnsynced(const Path& path, std::string_view bytes, Access access) {
    return replace(path, bytes, access, {.sync = false});
}

bool writeDurably(const Path& path, std::string_view bytes, Access access) {
    return replace(path, bytes, access, {.makeFolders = false, .syncFolder = true});
}

bool exists(const Path& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

bool remove(const Path& path) {
    std::error_code error;
    // Removing a file that does not exist is no error, so that also gives true.
    std::filesystem::remove(path, error);
    return !error;
}

void keepAside(const Path& path) {
    Path aside = path.string() + ".damaged";
    std::error_code ignored;
    std::filesystem::rename(path, aside, ignored);
    logs::warn("{} is damaged; it was kept as {}", path.string(), aside.filename().string());
}

bool isSafeName(std::string_view name) {
    // The unsigned type keeps UTF-8 bytes from 0x80 up from turning negative and passing for
    // control characters.
    auto forbidden = [](unsigned char c) { return c < ' ' || c == '/' || c == '\\'; };
    return !name.empty() && name != "." && name != ".." && std::ranges::none_of(name, forbidden);
}

std::optional<std::string> safeRelativePath(std::string_view path) {
    std::string safe;
    for (const std::string& part : text::split(path, '/')) {
        // Empty parts are dropped, so "/a//b/" gives "a/b", while "a/../b" is refused as a whole.
        if (part.empty()) continue;
        if (!isSafeName(part)) return std::nullopt;
        if (!safe.empty()) safe += '/';
        safe += part;
    }
    if (safe.empty()) return std::nullopt;
    return safe;
}

std::optional<Path> inside(const Path& folder, std::string_view relative) {
    auto safe = safeRelativePath(relative);
    if (!safe) return std::nullopt;
    // The cleaned path is never absolute; an absolute one would replace the folder in this join.
    return folder / *safe;
}

}  // namespace platform::files
