/*
 * Keeps the one cipher pair for the server's API, read from the settings on first use; every
 * function here works on it.
 */
#include "app/backend/api/crypt.h"

#include "platform/crypto.h"
#include "platform/settings.h"

namespace app {
namespace {

namespace crypto = platform::crypto;

crypto::CipherPair& current() {
    static crypto::CipherPair pair{platform::settings().text("cipher.key"), platform::settings().text("cipher.iv")};
    return pair;
}

}  // namespace

// The reference is to the live pair, so its text changes with the next successful `setPair`;
// `pair` gives a copy that does not.
const std::string& Crypt::KEY() { return current().key; }

const std::string& Crypt::IV() { return current().iv; }

crypto::CipherPair Crypt::pair() { return current(); }

bool Crypt::setPair(std::string key, std::string iv) {
    crypto::CipherPair pair{std::move(key), std::move(iv)};
    if (!pair.valid()) return false;
    current() = std::move(pair);
    return true;
}

std::string Crypt::Encrypt(std::string_view text) { return crypto::encrypt(text, current()); }

std::optional<std::string> Crypt::Decrypt(std::string_view text) { return crypto::decrypt(text, current()); }

}  // namespace app
