#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct zip;

namespace platform {

/// Reads a zip archive held in memory. For one thread at a time.
class ZipArchive {
public:
    /// Entries that claim to be larger than this are treated as damaged.
    static constexpr size_t kMaxEntrySize = 64 << 20;

    /// Null when the bytes are no sound archive.
    static std::unique_ptr<ZipArchive> open(std::string bytes);

    ZipArchive(const ZipArchive&) = delete;
    ~ZipArchive();

    /// The paths of its files, in the archive's order.
    std::vector<std::string> entries() const;

    /// Nothing when the entry is missing or fails its checksum.
    std::optional<std::string> read(const std::string& path) const;

private:
    explicit ZipArchive(std::string bytes) : bytes_(std::move(bytes)) {}

    std::string bytes_;
    zip* archive_ = nullptr;
};

}  // namespace platform
