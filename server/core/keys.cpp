/*
 * Loads or creates one secret file and derives the sealing key, the node pair, the token
 * signatures and the digests from it with HMAC-SHA256. The same file gives the same results after
 * a restart, so nothing derived has to be stored.
 */
#include "server/core/keys.h"

#include <fmt/format.h>

#include "platform/files.h"
#include "platform/text.h"

namespace server {
namespace {

using namespace platform;
using crypto::CipherPair;

constexpr std::size_t kSecretSize = 32;
constexpr std::string_view kIdToken = "id token";

std::string loadOrMakeSecret(const files::Path& file) {
    if (auto kept = files::read(file)) {
        if (kept->size() == kSecretSize) return *kept;
        // A file of any other size is not used as a secret. It has to be put aside first, because
        // the new secret goes to the same path.
        files::keepAside(file);
    }
    std::string secret = crypto::randomBytes(kSecretSize);
    // Going on with an unsaved secret would make its tokens and sealed texts useless after a
    // restart, so the start fails instead.
    if (!files::write(file, secret, files::Access::OwnerOnly))
        throw std::runtime_error("Cannot write " + file.string());
    return secret;
}

}  // namespace

// Members are initialised in the order of their declaration. secret_ has to stay first, since
// sealingKey_ and digest both read it.
Keys::Keys(const std::filesystem::path& file)
    : secret_(loadOrMakeSecret(file)),
      sealingKey_(crypto::hmacSha256(secret_, "sealing")),
      nodePair_{digest("node", "key").substr(0, CipherPair::kKeySize),
                digest("node", "iv").substr(0, CipherPair::kIvSize)} {}

// The uid must contain no dot, because verifyIdToken wants exactly three parts. For "ab" expiring
// at 1000 the signed claims are "ab.1000" and the digest follows as the third part.
std::string Keys::signIdToken(std::string_view uid, clock::Time expires) const {
    std::string claims = fmt::format("{}.{}", uid, clock::toUnixSeconds(expires));
    return claims + '.' + digest(kIdToken, claims);
}

std::optional<std::string> Keys::verifyIdToken(std::string_view token) const {
    auto parts = text::split(token, '.');
    if (parts.size() != 3) return std::nullopt;
    bool ours = crypto::sameSecret(parts[2], digest(kIdToken, parts[0] + '.' + parts[1]));
    // A token ends at its expiry second: one that expires at 1000 passes at 999 and is refused at
    // 1000.
    if (!ours || text::parseInt64(parts[1]) <= clock::unixSeconds()) return std::nullopt;
    return parts[0];
}

std::string Keys::digest(std::string_view purpose, std::string_view text) const {
    // The line break keeps purpose and text apart; without it "ab" with "c" and "a" with "bc"
    // would hash alike.
    return crypto::toHex(crypto::hmacSha256(secret_, fmt::format("{}\n{}", purpose, text)));
}

std::string Keys::seal(std::string_view secret) const { return crypto::toBase64(crypto::seal(secret, sealingKey_)); }

std::optional<std::string> Keys::unseal(std::string_view sealed) const {
    return crypto::unseal(crypto::fromBase64(sealed).value_or(""), sealingKey_);
}

}  // namespace server
