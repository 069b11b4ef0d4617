#pragma once

#include "engine/assets/asset_store.h"

#include <memory>
#include <vector>

namespace platform {
class ZipArchive;
}

namespace engine {

/// A zip archive of assets, held in memory. `load<Sprite>("tr0101")` finds an entry by its name without the file
/// ending, with or without its folders and whatever its case, and decodes it only then.
class Bundle : public AssetStore {
public:
    /// Null when the bytes are no sound archive. Safe on a worker, which is where large bundles should be opened.
    static std::shared_ptr<Bundle> open(std::string zip, std::string name = {});

    ~Bundle() override;

    const std::string& name() const { return name_; }

    /// The paths of its entries, with their file endings, in the archive's order.
    std::vector<std::string> entries() const;

    /// Frees the archive, after which nothing more can be loaded. What was loaded lives on for as long as it is used.
    void unload();

    /// `releaseUnused` on every open bundle.
    static void releaseUnusedInAll();

private:
    Bundle(std::unique_ptr<platform::ZipArchive> archive, std::string name);

    std::string describe() const override;
    bool hasFile(const std::string& fileName) const override;
    std::optional<std::string> readFile(const std::string& fileName) const override;

    std::unique_ptr<platform::ZipArchive> archive_;
    std::string name_;
    /// Entry paths by their lower-case path and by their lower-case file name.
    std::map<std::string, std::string> index_;
};

}  // namespace engine
