#pragma once

#include <atomic>
#include <filesystem>
#include <string>

#include "content/builder/core/asset.h"

namespace content {

/// Finished assets, a file for each key. Threads and whole builds may use one folder at the same time.
class Cache {
public:
    explicit Cache(std::filesystem::path folder) : folder_(std::move(folder)) {}

    /// The asset's bytes, made now if they are not kept. A cache that cannot be written only costs time.
    std::string fetch(const Asset& asset);

    /// Deletes what no build has asked for in a fortnight.
    void prune() const;

    /// How many assets `fetch` had to make.
    int made() const { return made_; }

private:
    std::filesystem::path folder_;
    std::atomic<int> made_ = 0;
};

}  // namespace content
