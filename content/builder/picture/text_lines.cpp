/*
 * Wraps text by estimated width and writes the lines as SVG spans. An empty paragraph yields no
 * line.
 */
#include "content/builder/picture/text_lines.h"

#include <fmt/format.h>

#include "content/builder/picture/svg.h"
#include "platform/line_break.h"
#include "platform/text.h"

namespace content {
namespace {

// The result is at least 1 for text that is not empty, even if one character exceeds the width;
// wrapped relies on this to come to an end.
size_t firstLineLength(std::u32string_view text, double columns) {
    constexpr double kNarrowWidth = 0.65;
    size_t lastBreak = 0;
    double width = 0;
    for (size_t at = 0; at < text.size(); ++at) {
        // Noted before the width is checked, so the character that overflows can itself begin the
        // next line. Without a permitted break the line is cut right before it.
        if (at > 0 && platform::canBreakBetween(text[at - 1], text[at])) lastBreak = at;
        width += text[at] < 0x80 ? kNarrowWidth : 1;
        if (width > columns && at > 0) return lastBreak > 0 ? lastBreak : at;
    }
    return text.size();
}

}  // namespace

std::vector<std::string> wrapped(std::string_view text, double columns) {
    std::vector<std::string> lines;
    for (const std::string& paragraph : platform::text::lines(text)) {
        for (std::u32string rest = platform::text::decode(paragraph); !rest.empty();) {
            const size_t length = firstLineLength(rest, columns);
            lines.push_back(platform::text::encode(rest.substr(0, length)));
            rest.erase(0, length);
        }
    }
    return lines;
}

std::string textSpans(const std::vector<std::string>& lines, int x, int spacing) {
    std::string spans;
    for (const std::string& line : lines) {
        // Empty spans mean that this is the first line.
        spans += fmt::format(R"(<tspan x="{}" dy="{}">{}</tspan>)", x, spans.empty() ? 0 : spacing, escaped(line));
    }
    return spans;
}

}  // namespace content
