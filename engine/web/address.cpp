/*
 * Resolves, compares and splits web addresses as strings, with litehtml's URL type doing the
 * parsing. A reference with a scheme of its own is complete and comes back without being joined to
 * the base.
 */
#include "engine/web/address.h"

#include <litehtml/url.h>

#include <filesystem>

#include "platform/text.h"

namespace engine::web {

std::string resolve(const std::string& base, const std::string& reference) {
    const std::string escaped = platform::text::percentEncode(platform::text::trim(reference), ":/?#[]@!$&'()*+,;=%");
    const litehtml::url parsed(escaped);
    if (parsed.has_scheme()) return escaped;

    // The library leaves "." and ".." in the path.
    const litehtml::url joined = litehtml::resolve(litehtml::url(base), parsed);
    // Starting from the root gives normalising a floor: "/a/../b.png" becomes "/b.png", and so
    // does "/../b.png".
    const std::filesystem::path path = ("/" / std::filesystem::path(joined.path())).lexically_normal();
    return litehtml::url(joined.scheme(), joined.authority(), path, joined.query(), joined.fragment()).string();
}

bool sameSite(const std::string& a, const std::string& b) {
    const litehtml::url first(a), second(b);
    return first.scheme() == second.scheme() && first.authority() == second.authority();
}

// Without a "#", `find` gives `npos` and the whole address is kept.
std::string withoutFragment(const std::string& address) { return address.substr(0, address.find('#')); }

std::string fragmentOf(const std::string& address) {
    const size_t mark = address.find('#');
    return mark == address.npos ? "" : platform::text::percentDecode(address.substr(mark + 1));
}

}  // namespace engine::web
