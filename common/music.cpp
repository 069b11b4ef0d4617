/*
 * Cuts the album file into lines, a line into fields and a field into values, all with one
 * splitter that keeps empty pieces. A line counts as usable only if its catalogue code yields a
 * bundle name.
 */
#include "common/music.h"

#include <algorithm>
#include <cctype>

namespace common::music {
namespace {

// Empty text gives one empty piece, and "a,,b" three. The separator must not be empty, or `start`
// would never advance.
std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        pieces.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return pieces;
        start = end + separator.size();
    }
}

}  // namespace

std::vector<std::string> lines(std::string_view file) {
    std::vector<std::string> found = split(file, "\n");
    for (std::string& line : found) {
        if (line.ends_with('\r')) line.pop_back();
    }
    return found;
}

std::optional<std::vector<std::string>> fields(std::string_view line) {
    std::vector<std::string> found = split(line, ",");
    // The size is tested first, because `UniqueCode` indexes the twelfth field.
    if (found.size() < kColumns || !jacketBundle(found[UniqueCode])) return std::nullopt;
    return found;
}

std::vector<std::string> values(std::string_view field) { return split(field, kValueSeparator); }

std::string value(std::string_view field, std::size_t index) {
    const auto all = values(field);
    return index < all.size() ? all[index] : std::string();
}

std::optional<std::string> jacketBundle(std::string_view uniqueCode) {
    // Splits at the first dash; a second one lands among the digits and is refused.
    const std::size_t dash = uniqueCode.find('-');
    if (dash == std::string_view::npos) return std::nullopt;
    const std::string_view digits = uniqueCode.substr(dash + 1);
    // Nine digits at most keep `std::stoi` within a 32-bit int.
    if (digits.empty() || digits.size() > 9 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    // The prefix names a bundle, so it may hold letters and digits alone.
    std::string prefix(uniqueCode.substr(0, dash));
    if (prefix.empty() || !std::all_of(prefix.begin(), prefix.end(), [](unsigned char c) { return std::isalnum(c); })) {
        return std::nullopt;
    }
    for (char& c : prefix) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Leading zeros vanish and ten numbers share a bundle: 0110 to 0119 all give 11, and 0009
    // gives 0.
    return prefix + std::to_string(std::stoi(std::string(digits)) / 10);
}

}  // namespace common::music
