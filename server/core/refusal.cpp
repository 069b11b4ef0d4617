/*
 * Turns failed checks into a thrown Refusal, so the code after a check runs only when it held.
 * isPlainText merely reports and leaves the refusing to its caller.
 */
#include "server/core/refusal.h"

#include <algorithm>

#include "platform/text.h"

namespace server {

void refuse(Error code, const std::string& message) { throw Refusal(code, message); }

void require(bool holds, Error code, const std::string& message) {
    if (!holds) refuse(code, message);
}

int inRange(int value, int least, int most) {
    require(value >= least && value <= most);
    return value;
}

int inRange(std::string_view value, int least, int most) {
    // Passing Error::Invalid replaces the NotFound default of found, so unreadable text and a
    // number out of range are refused alike.
    return inRange(found(platform::text::parseInt(value), Error::Invalid, kInvalidRequest), least, most);
}

bool isPlainText(std::string_view text, std::size_t longest, std::string_view allowed) {
    // Where char is signed, the bytes of Japanese text in UTF-8 are negative; without the cast
    // they would count as control characters.
    auto forbidden = [&](char c) { return static_cast<unsigned char>(c) < ' ' && allowed.find(c) == allowed.npos; };
    return platform::text::utf16Length(text) <= longest && std::ranges::none_of(text, forbidden);
}

}  // namespace server
