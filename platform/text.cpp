/*
 * Splits, cleans, measures and converts UTF-8 text, and reads numbers from it. `sanitize` is the
 * base of the functions that work on characters: `decode` runs it first, and the UTF-16 functions
 * count what `decode` returns, so a broken sequence is measured as its replacement. The others
 * work on bytes, which leaves multi-byte characters whole where they look only for ASCII. Nothing
 * is shared between calls, and results are new strings or values.
 */
#include "platform/text.h"

#include <fmt/format.h>
#include <utf8.h>

#include <charconv>
#include <cmath>

namespace platform::text {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// Strings and not single chars, since the ideographic space U+3000 takes three bytes in UTF-8.
constexpr std::string_view kSpaces[] = {" ", "\t", "\r", "\n", "\u3000"};
constexpr char32_t kReplacement = 0xFFFD;

std::size_t utf16Units(char32_t character) { return character > 0xFFFF ? 2 : 1; }

template <class Number>
std::optional<Number> parseNumber(std::string_view padded) {
    std::string digits = trim(padded);
    // `from_chars` takes no leading plus, so one is dropped. In "+-5" it is kept, so that the
    // parse fails and does not yield -5.
    if (digits.starts_with('+') && !digits.starts_with("+-")) digits.erase(0, 1);
    Number number{};
    const char* last = digits.data() + digits.size();
    auto [end, error] = std::from_chars(digits.data(), last, number);
    // `end != last` refuses trailing text such as "12px". `from_chars` accepts "inf" and "nan" for
    // floating-point types, which the last test turns away.
    if (error != std::errc() || end != last || !std::isfinite(number)) return std::nullopt;
    return number;
}

bool isUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

}  // namespace

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // "a,,b" gives "a", "" and "b". The remainder is added after the loop, so even an empty text
    // gives one piece, on which `lines` relies when it calls `back()`.
    for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        pieces.emplace_back(text.substr(0, end));
    }
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> lines(std::string_view text) {
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    auto pieces = split(text, '\n');
    // "a\n" splits into "a" and "", and the latter is no line. Only one piece is dropped, so
    // "a\n\n" keeps its blank second line, and an empty text has no lines.
    if (pieces.back().empty()) pieces.pop_back();
    for (std::string& line : pieces) {
        if (line.ends_with('\r')) line.pop_back();
    }
    return pieces;
}

std::string trim(std::string_view text) {
    // A pass strips each kind of space at most once from each end, so passes repeat until one
    // leaves the size unchanged.
    for (std::size_t before = 0; before != text.size();) {
        before = text.size();
        for (std::string_view space : kSpaces) {
            if (text.starts_with(space)) text.remove_prefix(space.size());
            if (text.ends_with(space)) text.remove_suffix(space.size());
        }
    }
    return std::string(text);
}

std::string lowerAscii(std::string_view text) {
    std::string lowered(text);
    for (char& letter : lowered) {
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return lowered;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // The test for an empty `from` must come first: it would be found at 0 and remove nothing, and
    // the loop would not end. Inserted text is not searched again, so replacing "aa" by "a" in
    // "aaa" gives "aa".
    for (std::size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
        result.append(text.substr(0, at)).append(to);
    }
    return result.append(text);
}

std::optional<int> parseInt(std::string_view text) { return parseNumber<int>(text); }
std::optional<std::int64_t> parseInt64(std::string_view text) { return parseNumber<std::int64_t>(text); }
std::optional<float> parseFloat(std::string_view text) { return parseNumber<float>(text); }
std::optional<double> parseDouble(std::string_view text) { return parseNumber<double>(text); }

std::string sanitize(std::string_view text) {
    // Nearly every text is valid already, which is quicker to check than to copy character by character.
    if (utf8::find_invalid(text.begin(), text.end()) == text.end()) return std::string(text);
    // The closing line break makes a character cut off at the end an invalid one, where the library would throw.
    std::string closed = std::string(text) + '\n';
    std::string valid;
    utf8::replace_invalid(closed.begin(), closed.end(), std::back_inserter(valid));
    // Takes off the line break added above, which is valid and so is still the last byte.
    valid.pop_back();
    return valid;
}

std::u32string decode(std::string_view text) {
    std::string valid = sanitize(text);
    std::u32string characters;
    // The unchecked conversion does not test its input, so it must be given the sanitized copy.
    utf8::unchecked::utf8to32(valid.begin(), valid.end(), std::back_inserter(characters));
    return characters;
}

std::string encode(std::u32string_view characters) {
    std::string text;
    for (char32_t c : characters) {
        // Surrogates, 0xD800 to 0xDFFF, and values above 0x10FFFF have no valid UTF-8 form, and
        // the unchecked `append` would write them regardless.
        bool valid = c < 0xD800 || (c > 0xDFFF && c <= 0x10FFFF);
        utf8::unchecked::append(valid ? c : kReplacement, std::back_inserter(text));
    }
    return text;
}

std::size_t utf16Length(std::string_view text) {
    std::size_t length = 0;
    for (char32_t c : decode(text)) length += utf16Units(c);
    return length;
}

std::string truncateUtf16(std::string_view text, std::size_t units) {
    std::u32string kept;
    for (char32_t c : decode(text)) {
        // Tested before the subtraction, as `units` is unsigned and would wrap. With 3 units, "ab"
        // leaves 1, so a following character beyond U+FFFF ends the text, even if a shorter one
        // comes after it.
        if (utf16Units(c) > units) break;
        units -= utf16Units(c);
        kept += c;
    }
    return encode(kept);
}

std::string percentEncode(std::string_view text, std::string_view keep) {
    std::string encoded;
    for (char c : text) {
        if (isUnreserved(c) || keep.find(c) != keep.npos) {
            encoded += c;
        } else {
            // Without the cast, a byte above 0x7F could be a negative `char` and come out with a
            // minus sign. "é" becomes "%C3%A9".
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return encoded;
}

std::string percentDecode(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned char byte = 0;
        const char* at = text.data() + i;
        // Both digits must lie within the text and be hexadecimal: "%4G" stops the parse one short
        // of `at + 3`, so its "%" is copied as it is.
        bool escape = *at == '%' && i + 2 < text.size() && std::from_chars(at + 1, at + 3, byte, 16).ptr == at + 3;
        decoded += escape ? static_cast<char>(byte) : *at;
        // Skips the two digits, so decoded text is not decoded again: "%2541" gives "%41", not
        // "A".
        if (escape) i += 2;
    }
    return decoded;
}

}  // namespace platform::text
