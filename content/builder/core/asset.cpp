#include "content/builder/core/asset.h"

#include <glib.h>

#include "content/builder/core/sources.h"

namespace content {

std::string digest(std::string_view inputs) {
    gchar* hex = g_compute_checksum_for_string(G_CHECKSUM_SHA256, inputs.empty() ? "" : inputs.data(), inputs.size());
    std::string result = hex;
    g_free(hex);
    return result;
}

std::string codeDigest(std::string_view prefix) {
    std::string code;
    for (const std::string& path : sourcesIn("builder")) {
        if (path.starts_with(prefix)) code += source("builder/" + path);
    }
    return digest(code);
}

Asset verbatim(std::string extension, std::string bytes) {
    std::string key = digest(bytes);
    return {std::move(extension), std::move(key), [bytes = std::move(bytes)] { return bytes; }};
}

}  // namespace content
