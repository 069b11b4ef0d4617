/*
 * Reads whole entries out of a zip held in memory, through a libzip that is loaded at run time.
 * Opening gives libzip a source that points into the object's own byte string, and listing and
 * reading then work on the handle that opening left behind. A damaged archive or entry comes back
 * as null or nothing.
 */
#include "platform/zip_archive.h"

#include <zip.h>

#include "platform/library.h"

namespace platform {
namespace {

/// The archive library, opened when the first archive is.
struct Zip {
    Library library{"libzip.so.4"};
    PLATFORM_LIBRARY_FUNCTION(library, zip_source_buffer_create);
    PLATFORM_LIBRARY_FUNCTION(library, zip_open_from_source);
    PLATFORM_LIBRARY_FUNCTION(library, zip_source_free);
    PLATFORM_LIBRARY_FUNCTION(library, zip_discard);
    PLATFORM_LIBRARY_FUNCTION(library, zip_get_num_entries);
    PLATFORM_LIBRARY_FUNCTION(library, zip_get_name);
    PLATFORM_LIBRARY_FUNCTION(library, zip_stat);
    PLATFORM_LIBRARY_FUNCTION(library, zip_fopen_index);
    PLATFORM_LIBRARY_FUNCTION(library, zip_fread);
    PLATFORM_LIBRARY_FUNCTION(library, zip_fclose);
};

Zip& zip() { return functionsOf<Zip>(); }

}  // namespace

std::unique_ptr<ZipArchive> ZipArchive::open(std::string bytes) {
    // The library would take no bytes at all for an archive without entries.
    if (bytes.empty()) return nullptr;

    // The bytes move into the object before libzip sees them, because moving a short string
    // changes where its characters lie. The third argument, 0, leaves the buffer's ownership with
    // `bytes_`.
    std::unique_ptr<ZipArchive> self(new ZipArchive(std::move(bytes)));
    zip_source_t* source = zip().zip_source_buffer_create(self->bytes_.data(), self->bytes_.size(), 0, nullptr);
    if (!source) return nullptr;
    self->archive_ = zip().zip_open_from_source(source, ZIP_RDONLY, nullptr);
    if (!self->archive_) {
        // An archive that opens takes over its source; one that fails to open leaves it with the
        // caller, so it is freed only here.
        zip().zip_source_free(source);
        return nullptr;
    }
    return self;
}

ZipArchive::~ZipArchive() {
    // Discarding closes without writing anything back. It runs before `bytes_` is destroyed, which
    // the source still points into. The handle is null when opening failed.
    if (archive_) zip().zip_discard(archive_);
}

std::vector<std::string> ZipArchive::entries() const {
    std::vector<std::string> paths;
    for (zip_int64_t i = 0, count = zip().zip_get_num_entries(archive_, 0); i < count; ++i) {
        const char* path = zip().zip_get_name(archive_, i, 0);
        // Folders are entries whose names end in a slash, and are left out.
        if (path && !std::string_view(path).ends_with('/')) paths.emplace_back(path);
    }
    return paths;
}

std::optional<std::string> ZipArchive::read(const std::string& path) const {
    zip_stat_t entry;
    // The claimed size is tested before a buffer of that size is allocated.
    if (zip().zip_stat(archive_, path.c_str(), 0, &entry) != 0 || entry.size > kMaxEntrySize) return std::nullopt;
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip().zip_fopen_index(archive_, entry.index, 0),
                                                                  zip().zip_fclose);
    if (!file) return std::nullopt;

    std::string bytes(entry.size, '\0');
    // Catches a short read as well as the -1 of a failed one.
    if (zip().zip_fread(file.get(), bytes.data(), bytes.size()) != std::ssize(bytes)) return std::nullopt;
    // The checksum is compared only on reading past the end.
    char beyond;
    // Zero is the proper end, -1 a failed check, and 1 an entry longer than it claimed.
    if (zip().zip_fread(file.get(), &beyond, 1) != 0) return std::nullopt;
    return bytes;
}

}  // namespace platform
