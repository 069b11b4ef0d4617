/*
 * Finds, decodes and caches assets by type and name, while a derived store supplies the file
 * access. A load looks in the cache first, then reads and decodes the first file that exists among
 * the kind's extensions.
 */
#include "engine/assets/asset_store.h"

#include "platform/log.h"

namespace engine {

void AssetStore::releaseUnused() {
    // The map itself holds one copy, so an asset that is not shared has no other user.
    std::erase_if(decoded_, [](const auto& entry) { return !entry.second.kind->shared(entry.second.asset); });
}

const std::any& AssetStore::load(std::string_view name, const Kind& kind) {
    const std::pair key{kind.type, std::string(name)};
    if (const auto known = decoded_.find(key); known != decoded_.end()) return known->second.asset;

    const auto fileName = locate(name, kind.extensions);
    auto file = fileName ? readFile(*fileName) : std::nullopt;
    // "Kit/round" is decoded under the name "round"; without a slash, `npos + 1` wraps to 0 and
    // keeps the whole name.
    std::any asset = file ? kind.decode(std::move(*file), std::string(name.substr(name.rfind('/') + 1))) : std::any{};
    if (!asset.has_value()) {
        platform::logs::warn("\"{}\" is {} in {}", name, fileName ? "damaged" : "missing", describe());
        // A failure is not cached, so the next load tries the file again.
        return kind.empty;
    }
    return decoded_.emplace(key, Decoded{std::move(asset), &kind}).first->second.asset;
}

std::optional<std::string> AssetStore::locate(std::string_view name,
                                              std::span<const std::string_view> extensions) const {
    for (std::string_view extension : extensions) {
        if (std::string fileName = std::string(name).append(extension); hasFile(fileName)) return fileName;
    }
    return std::nullopt;
}

}  // namespace engine
