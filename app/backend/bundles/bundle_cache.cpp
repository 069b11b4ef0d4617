/*
 * Turns bundle names into cache paths and keeps a text list of the versions that the cache holds.
 * The functions fit together in this order: `parseRemoteList` reads the storage's list, `outdated`
 * compares it with the cached list and the files, and `writeCachedList` records how the downloads
 * went. Paths to bundles are built through `fileName`, which turns away names that would leave the
 * folder.
 */
#include "app/backend/bundles/bundle_cache.h"

#include <cmath>

#include "platform/files.h"
#include "platform/folders.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "platform/text.h"

namespace app::bundleCache {
namespace {

using namespace platform;

files::Path cachedListFile() { return folders::cache() / "assetbundle.csv"; }

}  // namespace

std::optional<std::string> fileName(std::string_view bundle) {
    if (!files::isSafeName(bundle)) return std::nullopt;
    return std::string(bundle) + settings().text("app.bundle_extension");
}

std::optional<files::Path> fileOf(std::string_view bundle) {
    const auto name = fileName(bundle);
    return name ? files::inside(folders::cache(), *name) : std::nullopt;
}

bool has(std::string_view bundle) {
    const auto file = fileOf(bundle);
    return file && files::exists(*file);
}

Kept::Kept(std::string_view bundle) : bundle_(bundle) {
    if (const auto file = fileOf(bundle)) bytes_ = files::read(*file);
}

void Kept::putBack() const {
    const auto file = fileOf(bundle_);
    if (!file) return;
    // Without kept bytes, putting back means removing the file that has since taken the place.
    const bool done = bytes_ ? files::write(*file, *bytes_) : files::remove(*file);
    if (!done) logs::error("The cached {} could not be put back", bundle_);
}

std::vector<Entry> parseRemoteList(std::string_view list) {
    std::vector<Entry> entries;
    std::set<std::string> names;
    for (const std::string& line : text::lines(list)) {
        const auto fields = text::split(line, ',');
        if (fields.size() < 3) continue;
        const auto version = text::parseInt(fields[1]);
        const auto size = text::parseFloat(fields[2]);
        // The name is entered last, so a line rejected for its numbers does not use up its name.
        // Of two good lines with one name the first counts: after "a,1,10" the line "a,2,10" is
        // skipped.
        if (version && size && std::isfinite(*size) && fileName(fields[0]) && names.insert(fields[0]).second) {
            entries.push_back({fields[0], *version, *size});
        } else {
            logs::error("assetbundle.csvにデータが2つ以上存在します。 This line is skipped: {}", line);
        }
    }
    return entries;
}

std::map<std::string, int> readCachedList() {
    logs::debug("ローカルの{}を読み込みます", cachedListFile().string());
    const auto list = files::read(cachedListFile());
    logs::debug("{}", list ? "ローカルのassetbundle.csvを読み込みました" : "ローカルにassetbundle.csvはありません");

    std::map<std::string, int> versions;
    // A missing list reads as an empty one, so `outdated` then wants every remote entry.
    for (const std::string& line : text::lines(list.value_or(""))) {
        const auto fields = text::split(line, ',');
        if (fields.size() < 2) continue;
        const auto version = text::parseInt(fields[1]);
        // A version that is no number, or a name seen before, ends the reading. What was read up
        // to there stands, and later names count as unknown, so they are fetched again.
        if (version && versions.emplace(fields[0], *version).second) continue;
        logs::warn("ローカルにassetbundle.csvの読み込みに失敗しました: {}", line);
        break;
    }
    return versions;
}

std::vector<Entry> outdated(const std::vector<Entry>& remote) {
    const auto cached = readCachedList();
    std::vector<Entry> wanted;
    for (const Entry& entry : remote) {
        const auto known = cached.find(entry.name);
        logs::debug("{} {}", entry.name, known == cached.end() ? "keyが存在しません" : "keyが存在します");
        // The file is checked as well as the list, because it can be gone while its line remains.
        // With remote version 3, a cached 2 is wanted, and a cached 3 or 4 is not, provided that
        // the file is there.
        if (known == cached.end() || known->second < entry.version || !has(entry.name)) wanted.push_back(entry);
    }
    return wanted;
}

bool writeCachedList(std::string_view remoteText, const std::set<std::string>& failed) {
    if (failed.empty()) return files::write(cachedListFile(), remoteText);

    // Read before the write below replaces the same file.
    const auto cached = readCachedList();
    std::string list;
    for (Entry entry : parseRemoteList(remoteText)) {
        if (failed.contains(entry.name)) {
            // A failed bundle that was not listed before is left out. One that was keeps its old
            // version: with 2 cached and 3 remote, 2 is written, and the next comparison finds 2 <
            // 3 and wants it again.
            if (!cached.contains(entry.name)) continue;
            entry.version = cached.at(entry.name);
        }
        list += fmt::format("{},{},{:.0f}\n", entry.name, entry.version, entry.size);
    }
    return files::write(cachedListFile(), list);
}

}  // namespace app::bundleCache
