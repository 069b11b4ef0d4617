/*
 * Collects assets under their full names, for the output folder or for a bundle, and refuses a
 * name that is taken.
 */
#include "content/builder/core/plan.h"

#include "content/builder/core/error.h"

namespace content {
namespace {

void add(Plan::Assets& assets, const std::string& name, Asset asset) {
    const std::string fileName = name + asset.extension;
    if (!assets.emplace(fileName, std::move(asset)).second) fail("{} is made twice", fileName);
}

}  // namespace

void Plan::file(const std::string& path, Asset asset) { add(files_, path, std::move(asset)); }

void Plan::bundled(const std::string& bundle, const std::string& name, Asset asset) {
    // A comma or line break would split the bundle's line in the list, and a slash its file name.
    if (bundle.empty() || bundle.find_first_of(",/\n") != bundle.npos) fail("\"{}\" cannot name a bundle", bundle);
    within(bundle, [&] { add(bundles_[bundle], name, std::move(asset)); });
}

}  // namespace content
