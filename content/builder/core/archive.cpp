#include "content/builder/core/archive.h"

#include <zip.h>

#include <ctime>
#include <memory>
#include <mutex>

#include "content/builder/core/error.h"

namespace content {
namespace {

/// Zip files record local time, so noon by the local clock is the same bytes in every time zone.
time_t fixedTime() {
    std::tm noon{.tm_hour = 12, .tm_mday = 1, .tm_year = 100, .tm_isdst = -1};
    return std::mktime(&noon);
}

bool isCompressedAlready(std::string_view name) {
    return name.ends_with(".png") || name.ends_with(".jpg") || name.ends_with(".ogg");
}

/// libzip fills a table without a lock when it first opens an archive; a thread that sees it half filled is refused.
zip_t* startArchive(zip_source_t* buffer) {
    static std::mutex mutex;
    const std::lock_guard lock(mutex);
    return zip_open_from_source(buffer, ZIP_TRUNCATE, nullptr);
}

void addEntry(zip_t* archive, const std::string& name, const std::string& bytes) {
    zip_source_t* data = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    const zip_int64_t index = zip_file_add(archive, name.c_str(), data, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(data);
        fail("{}: {}", name, zip_strerror(archive));
    }
    zip_set_file_compression(archive, index, isCompressedAlready(name) ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
    zip_file_set_mtime(archive, index, fixedTime(), 0);
}

std::string contentsOf(zip_source_t* buffer) {
    zip_stat_t status;
    if (zip_source_stat(buffer, &status) != 0 || zip_source_open(buffer) != 0) fail("cannot read the zip file back");
    std::string bytes(status.size, '\0');
    zip_source_read(buffer, bytes.data(), bytes.size());
    zip_source_close(buffer);
    return bytes;
}

}  // namespace

std::string zipArchive(const std::map<std::string, std::string>& entries) {
    const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> buffer(
        zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    std::unique_ptr<zip_t, decltype(&zip_discard)> archive(startArchive(buffer.get()), zip_discard);
    if (!archive) fail("cannot start a zip file");
    zip_source_keep(buffer.get());

    for (const auto& [name, bytes] : entries) addEntry(archive.get(), name, bytes);
    if (zip_close(archive.get()) != 0) fail("{}", zip_strerror(archive.get()));
    archive.release();  // Closing has freed it.
    return contentsOf(buffer.get());
}

}  // namespace content
