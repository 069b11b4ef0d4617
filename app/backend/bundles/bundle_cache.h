#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

/// Where bundles lie in the storage and in the cache, and the list that says which there are.
namespace app::bundleCache {

inline constexpr std::string_view kStorageFolder = "android/";
inline constexpr std::string_view kRemoteList = "android/assetbundle.csv";
/// The name under which the favourite talent's interface bundle is cached, whoever that is.
inline constexpr std::string_view kInterfaceBundle = "uitalent";

/// The name with the bundles' file extension. Nothing for a name that would leave its folder.
std::optional<std::string> fileName(std::string_view bundle);

/// Where that bundle is, or would be, in the cache.
std::optional<std::filesystem::path> fileOf(std::string_view bundle);

bool has(std::string_view bundle);

/// A cached bundle's file as it is now, to be put back if what replaces it is not wanted after all.
class Kept {
public:
    explicit Kept(std::string_view bundle);

    /// Writes the kept file back; a bundle that was not cached is removed again.
    void putBack() const;

private:
    std::string bundle_;
    std::optional<std::string> bytes_;
};

/// One line of the list.
struct Entry {
    std::string name;
    int version = 0;
    /// In bytes.
    float size = 0;
};

/// The storage's list, in the order of downloading. Lines that are short, unreadable, repeated or unsafe are skipped.
std::vector<Entry> parseRemoteList(std::string_view text);

/// The versions in the cache, by name. The list counts up to its first damaged line.
std::map<std::string, int> readCachedList();

/// Those of `remote` that the cache lacks or holds in an older version.
std::vector<Entry> outdated(const std::vector<Entry>& remote);

/// Makes `remoteText` the cached list after a download run. A bundle in `failed` keeps the version it had, so that the
/// next run fetches it again.
bool writeCachedList(std::string_view remoteText, const std::set<std::string>& failed = {});

}  // namespace app::bundleCache
