#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// UTF-8 text. Invalid bytes never throw: they read as U+FFFD.
namespace platform::text {

/// Every piece between separators, empty ones included.
std::vector<std::string> split(std::string_view text, char separator);

/// The lines without their "\n" or "\r\n" and without a byte-order mark. A final line break starts no new line.
std::vector<std::string> lines(std::string_view text);

/// Without the white space, ideographic spaces included, at both ends.
std::string trim(std::string_view text);

/// With A to Z in lower case, and all else as it is.
std::string lowerAscii(std::string_view text);

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Decimal numbers with an optional sign and white space around them. Empty for anything else or out of range.
std::optional<int> parseInt(std::string_view text);
std::optional<std::int64_t> parseInt64(std::string_view text);
std::optional<float> parseFloat(std::string_view text);
std::optional<double> parseDouble(std::string_view text);

std::u32string decode(std::string_view text);
std::string encode(std::u32string_view characters);

/// `text` as valid UTF-8.
std::string sanitize(std::string_view text);

/// The length in UTF-16 units, in which a character beyond U+FFFF counts twice.
std::size_t utf16Length(std::string_view text);

/// The longest start of `text` that has at most `units` UTF-16 units and cuts no character.
std::string truncateUtf16(std::string_view text, std::size_t units);

/// Escapes every byte but letters, digits, "-._~" and those in `keep`.
std::string percentEncode(std::string_view text, std::string_view keep = {});

/// Undoes `percentEncode`. A "+" and a broken escape stay as they are.
std::string percentDecode(std::string_view text);

}  // namespace platform::text
