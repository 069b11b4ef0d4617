#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace content {

/// Breaks Japanese text into lines of at most `columns` full-width characters, and at each "\n". No line begins with
/// closing punctuation or a small kana, and none ends with an opening bracket.
std::vector<std::string> wrapped(std::string_view text, double columns);

/// The lines as the inside of a `<text>` element, the first on its baseline and the others `spacing` apart.
std::string textSpans(const std::vector<std::string>& lines, int x, int spacing);

}  // namespace content
