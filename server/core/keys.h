#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/clock.h"
#include "platform/crypto.h"

namespace server {

/// The server's secret, made at its first start, and everything derived from it.
///
/// Losing the file costs no account: users sign in again, and only open transfer codes stop working.
class Keys {
public:
    explicit Keys(const std::filesystem::path& file);

    /// The pair in the key node, under which "login" travels.
    const platform::crypto::CipherPair& nodePair() const { return nodePair_; }

    std::string signIdToken(std::string_view uid, platform::clock::Time expires) const;
    /// The cloud user of a token that we signed and that has not expired.
    std::optional<std::string> verifyIdToken(std::string_view token) const;

    /// A hash, as text, that only this server can make. Each `purpose` gives unrelated ones.
    std::string digest(std::string_view purpose, std::string_view text) const;

    /// A secret as text that the database can hold without giving it away, and back.
    std::string seal(std::string_view secret) const;
    std::optional<std::string> unseal(std::string_view sealed) const;

private:
    std::string secret_;
    std::string sealingKey_;
    platform::crypto::CipherPair nodePair_;
};

}  // namespace server
