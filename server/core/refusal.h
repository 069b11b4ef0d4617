#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "common/account.h"

namespace server {

/// The envelope's "error", which the app shows beside the message.
enum class Error {
    Invalid = 1,                    ///< the request makes no sense
    NotFound = 2,                   ///< no such user, item or gift
    Shortage = 3,                   ///< too few coins, diamonds or credits
    Already = 4,                    ///< owned, paid or done before
    Limit = 5,                      ///< a list is full
    NotAllowed = 6,                 ///< not this user's to have or do
    Moved = common::kAccountMoved,  ///< the cloud user's account has gone to another device
};

/// Ends a request with an envelope error. The message is for the user, in Japanese.
struct Refusal : std::runtime_error {
    /// Whether what the request wrote stays. Only counting a failed attempt calls for that.
    enum class Changes { RolledBack, Kept };

    Refusal(Error code, const std::string& message, Changes changes = Changes::RolledBack)
        : runtime_error(message), code(code), changes(changes) {}

    Error code;
    Changes changes;
};

inline constexpr const char* kInvalidRequest = "リクエストの内容が正しくありません。";

[[noreturn]] void refuse(Error code = Error::Invalid, const std::string& message = kInvalidRequest);

/// Refuses unless `holds`.
void require(bool holds, Error code = Error::Invalid, const std::string& message = kInvalidRequest);

/// What an optional or a pointer holds; refuses when it is empty.
template <class Maybe>
auto found(Maybe maybe, Error code = Error::NotFound, const std::string& message = "データが見つかりません。") {
    require(static_cast<bool>(maybe), code, message);
    return std::move(*maybe);
}

/// `value`, if it lies from `least` to `most`.
int inRange(int value, int least, int most);

/// The same for a number that was sent as text.
int inRange(std::string_view value, int least, int most);

/// Whether a user's text has at most `longest` UTF-16 units and no control characters but those in `allowed`.
bool isPlainText(std::string_view text, std::size_t longest, std::string_view allowed = {});

}  // namespace server
