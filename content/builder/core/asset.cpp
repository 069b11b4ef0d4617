/*
 * Names assets by content: a key is the SHA-256 of the inputs in hex, so equal inputs share one
 * kept file.
 */
#include "content/builder/core/asset.h"

#include "content/builder/core/sources.h"
#include "platform/crypto.h"

namespace content {

std::string digest(std::string_view inputs) { return platform::crypto::toHex(platform::crypto::sha256(inputs)); }

std::string codeDigest(std::string_view prefix) {
    std::string code;
    for (const std::string& path : sourcesIn("builder")) {
        if (path.starts_with(prefix)) code += source("builder/" + path);
    }
    return digest(code);
}

Asset verbatim(std::string extension, std::string bytes) {
    // The key has to be taken before the bytes move into the closure.
    std::string key = digest(bytes);
    return {std::move(extension), std::move(key), [bytes = std::move(bytes)] { return bytes; }};
}

}  // namespace content
