// Content that needs no code: where a file lies says where it goes, and its ending says how it is built.

#include "content/builder/core/error.h"
#include "content/builder/core/sources.h"
#include "content/builder/picture/raster.h"
#include "content/builder/picture/svg.h"
#include "content/builder/recipes/recipes.h"
#include "content/builder/sound/tune.h"

namespace content::recipes {
namespace {

namespace fs = std::filesystem;

struct Built {
    std::string name;  // The file's path in its folder, without the ending.
    Asset asset;
};

// The ending picks the builder: drawings under art/ become pictures, tunes are composed, and the
// rest is passed on as it is. An .svg in another tree, such as web/, is therefore not drawn.
Built built(const std::string& folder, const std::string& file) {
    const std::string path = folder + "/" + file;
    const std::string ending = fs::path(file).extension();
    const fs::path name = fs::path(file).replace_extension();
    if (ending == ".svg" && path.starts_with("art/")) {
        // Templates are named relative to art/, so art/resources/a.svg is expanded as resources/a.
        std::string text = svg(fs::path(path).lexically_relative("art").replace_extension());
        // A second ending chooses the format: sky.jpg.svg becomes a JPEG named sky, and sky.svg a
        // PNG.
        if (name.extension() == ".jpg") return {fs::path(name).replace_extension(), jpeg(std::move(text))};
        return {name, png(std::move(text))};
    }
    if (ending == ".tune") return {name, within(path, [&] { return tune(source(path)); })};
    return {name, verbatim(ending, source(path))};
}

void addFolder(Plan& plan, const std::string& folder, const std::string& destination) {
    for (const std::string& file : sourcesIn(folder)) {
        auto [name, asset] = built(folder, file);
        plan.file(destination + "/" + name, std::move(asset));
    }
}

// The first folder names the bundle and the remaining path the asset in it: shop/icons/a goes into
// bundle shop as icons/a. A file directly in the folder has no bundle, so it fails.
void addBundles(Plan& plan, const std::string& folder) {
    for (const std::string& file : sourcesIn(folder)) {
        auto [name, asset] = built(folder, file);
        const size_t slash = name.find('/');
        if (slash == name.npos) fail("{}/{} is not in a bundle's folder", folder, file);
        plan.bundled(name.substr(0, slash), name.substr(slash + 1), std::move(asset));
    }
}

}  // namespace

void conventions(Plan& plan) {
    // The loop variable is a std::string so that + can join it to the paths.
    for (const std::string tree : {"art", "data"}) {
        addFolder(plan, tree + "/resources", "resources");
        addFolder(plan, tree + "/storage", "storage");
        addBundles(plan, tree + "/bundles");
    }
    addFolder(plan, "storage", "storage");
    addFolder(plan, "web", "web");
}

}  // namespace content::recipes
