#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace content {

/// One file that can be made. Describing it is cheap; `make` runs, on any thread, only if no earlier build of any
/// checkout has made an asset with the same key.
struct Asset {
    std::string extension;  ///< With its dot, or empty.
    std::string key;        ///< A `digest` of everything that the bytes depend on.
    std::function<std::string()> make;
};

std::string digest(std::string_view inputs);

/// A digest of the builder's own source files whose path below content/builder/ starts with `prefix`. With it in
/// their keys, assets are made anew when the code that makes them changes, and only then.
std::string codeDigest(std::string_view prefix);

/// A file whose bytes are known already.
Asset verbatim(std::string extension, std::string bytes);

}  // namespace content
