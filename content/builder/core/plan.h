#pragma once

#include <map>
#include <set>
#include <string>

#include "content/builder/core/asset.h"

namespace content {

/// Everything that the built content is to hold; the recipes fill it. Names are given without an extension, which
/// the asset brings along. Giving a name twice fails the build.
class Plan {
public:
    /// By file name, extension included.
    using Assets = std::map<std::string, Asset>;

    /// A built-in resource, such as "Kit/coin".
    void resource(const std::string& name, Asset asset) { file("resources/" + name, std::move(asset)); }

    /// A loose file in the server's storage.
    void storage(const std::string& name, Asset asset) { file("storage/" + name, std::move(asset)); }

    /// A file by its path in the output folder.
    void file(const std::string& path, Asset asset);

    /// An asset of a bundle. Several recipes may add to the same bundle.
    void bundled(const std::string& bundle, const std::string& name, Asset asset);

    /// Keeps a bundle out of the list that every app downloads: it is fetched by those who need it.
    void leaveUnlisted(const std::string& bundle) { unlisted_.insert(bundle); }

    const Assets& files() const { return files_; }
    const std::map<std::string, Assets>& bundles() const { return bundles_; }
    bool isListed(const std::string& bundle) const { return !unlisted_.contains(bundle); }

private:
    Assets files_;
    std::map<std::string, Assets> bundles_;
    std::set<std::string> unlisted_;
};

}  // namespace content
