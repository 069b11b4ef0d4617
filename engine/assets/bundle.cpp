/*
 * Serves assets out of a zip archive through a lower-case index, and lists the open bundles so
 * that their unused assets can be released together. The list holds weak pointers and so keeps no
 * bundle alive; its mutex is there because a bundle may be opened on a worker. The index is filled
 * on construction and emptied together with the archive.
 */
#include "engine/assets/bundle.h"

#include "platform/zip_archive.h"

#include <mutex>

namespace engine {
namespace {

std::mutex openBundlesMutex;
std::vector<std::weak_ptr<Bundle>> openBundles;

std::string lowerCase(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    }
    return text;
}

}  // namespace

std::shared_ptr<Bundle> Bundle::open(std::string zip, std::string name) {
    auto archive = platform::ZipArchive::open(std::move(zip));
    if (!archive) return nullptr;

    std::shared_ptr<Bundle> bundle(new Bundle(std::move(archive), std::move(name)));
    const std::scoped_lock lock(openBundlesMutex);
    std::erase_if(openBundles, [](const auto& known) { return known.expired(); });
    openBundles.push_back(bundle);
    return bundle;
}

Bundle::Bundle(std::unique_ptr<platform::ZipArchive> archive, std::string name)
    : archive_(std::move(archive)), name_(std::move(name)) {
    for (const std::string& path : archive_->entries()) {
        // A full path takes its key over from a bare file name, while among equal file names the
        // first entry keeps it. With "a/X.png" and then "x.png", the key "x.png" ends up at the
        // second entry.
        index_.insert_or_assign(lowerCase(path), path);
        index_.try_emplace(lowerCase(path.substr(path.rfind('/') + 1)), path);
    }
}

Bundle::~Bundle() = default;

std::vector<std::string> Bundle::entries() const { return archive_ ? archive_->entries() : std::vector<std::string>{}; }

void Bundle::unload() {
    archive_.reset();
    // With no index entries left, `readFile` does not reach the null archive.
    index_.clear();
    releaseAll();
}

void Bundle::releaseUnusedInAll() {
    const std::scoped_lock lock(openBundlesMutex);
    for (const auto& known : openBundles) {
        if (const auto bundle = known.lock()) bundle->releaseUnused();
    }
}

std::string Bundle::describe() const { return "the bundle \"" + name_ + '"'; }

bool Bundle::hasFile(const std::string& fileName) const { return index_.contains(lowerCase(fileName)); }

std::optional<std::string> Bundle::readFile(const std::string& fileName) const {
    const auto entry = index_.find(lowerCase(fileName));
    return entry == index_.end() ? std::nullopt : archive_->read(entry->second);
}

}  // namespace engine
