#pragma once

#include "app/backend/api/records.h"

namespace app {

/// A reply of the server's API, opened.
struct Reply {
    /// The object alone, without the cipher's padding.
    std::string json;
    StandardAPI envelope;

    /// Nothing unless `body` holds a JSON object, under the current cipher pair if `encrypted`.
    static std::optional<Reply> open(std::string_view body, bool encrypted = true);

    /// Copies what the envelope carries into `StatusKeeper`.
    void applyToUserState() const;

    /// Makes the envelope's cipher pair the current one, if it has both halves. False for a pair that is unusable.
    bool takeCipherPair() const;
};

}  // namespace app
