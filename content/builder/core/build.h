#pragma once

#include <chrono>
#include <filesystem>

#include "content/builder/core/plan.h"

namespace content {

struct BuildFolders {
    std::filesystem::path output;
    std::filesystem::path cache;
};

struct BuildReport {
    int written = 0;  ///< Files of the output folder.
    int removed = 0;
    int made = 0;  ///< Assets that the cache did not have.
};

/// The user's cache of finished assets, which all their checkouts share.
std::filesystem::path defaultCacheFolder();

/// Brings the output folder in line with the plan, using every core: writes what is missing or has changed, removes
/// what an earlier build wrote and is no longer planned, and lists the bundles.
///
/// A bundle's version is the second at which this folder got its present content, and always above its previous
/// version. So versions also rise when the folder is deleted and built again, unless the clock has been put back.
BuildReport build(const Plan& plan, const BuildFolders& folders,
                  std::chrono::system_clock::time_point now = std::chrono::system_clock::now());

}  // namespace content
