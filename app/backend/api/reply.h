#pragma once

#include "app/backend/api/records.h"
#include "platform/crypto.h"

namespace app {

/// A reply of the server's API, opened.
struct Reply {
    /// The object alone, without the cipher's padding.
    std::string json;
    StandardAPI envelope;

    /// Nothing unless `body` holds a JSON object, under `pair` when there is one. Touches no state of the app, so it
    /// may run on a worker.
    static std::optional<Reply> open(std::string_view body, const platform::crypto::CipherPair* pair);

    /// Copies what the envelope carries into `StatusKeeper`.
    void applyToUserState() const;

    /// Makes the envelope's cipher pair the current one, if it has both halves. False for a pair that is unusable.
    bool takeCipherPair() const;
};

}  // namespace app
