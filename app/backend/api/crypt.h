#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/crypto.h"

namespace app {

/// The cipher of the server's API: AES-256-CBC with zero padding, as Base64 text. The pair starts as the settings'
/// and is replaced by the key node's and then by that of any reply which carries one. Main thread only.
struct Crypt {
    static const std::string& KEY();
    static const std::string& IV();

    /// A copy of the pair in force, for a worker that deciphers a reply while the main thread goes on.
    static platform::crypto::CipherPair pair();

    /// Replaces both. False, with nothing changed, unless they have 32 and 16 bytes.
    static bool setPair(std::string key, std::string iv);

    static std::string Encrypt(std::string_view text);

    /// The text with its padding of zero bytes. Nothing for what is not the Base64 text of whole blocks.
    static std::optional<std::string> Decrypt(std::string_view text);
};

}  // namespace app
