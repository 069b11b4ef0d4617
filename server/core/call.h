#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/clock.h"
#include "platform/json.h"
#include "server/core/db.h"
#include "server/core/refusal.h"
#include "server/options.h"

namespace server {

class Features;
class Keys;

/// Nine digits. It is public and proves nothing.
using UserId = int;

/// What work inside a transaction has at hand.
struct Context {
    Db& db;
    const Options& options;
    const Keys& keys;
    const Features& features;
    /// The game's luck: a number from `least` to `most`. It may be seeded, so secrets come from `platform::crypto`.
    std::function<int(int least, int most)> random;
    platform::clock::Time now;

    std::int64_t unixNow() const { return platform::clock::toUnixSeconds(now); }
    /// The server's local date, "2019-01-31".
    std::string today() const { return platform::clock::format(now, platform::clock::kDate); }
};

/// One request of a user who has proved who they are.
struct Call : Context {
    UserId user = 0;
    platform::json::Value envelope{platform::json::Value::Kind::Object};

    /// Puts a field such as "friendCount" into the reply's envelope. "coin" and "dia" are always there.
    template <class T>
    void tell(std::string_view field, const T& value) {
        envelope.set(field, platform::json::toValue(value));
    }
};

}  // namespace server
