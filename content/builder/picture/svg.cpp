/*
 * Expands SVG templates in one pass from left to right. Finished text gathers in a result, and a
 * stack remembers where open tags begin in it; when a tag closes, its text is cut out, evaluated
 * and replaced by the outcome. Inner tags are therefore done before the tag around them. Includes
 * call the same expansion for another file with a new scope linked to the current one. A function
 * must be defined before a template that uses it is expanded.
 */
#include "content/builder/picture/svg.h"

#include <span>

#include "content/builder/core/error.h"
#include "content/builder/core/sources.h"
#include "content/builder/picture/color.h"
#include "platform/icon_names.h"

namespace content {
namespace {

using Words = std::span<const std::string>;

constexpr int kMaxIncludeDepth = 20;

/// The values that a template sees: its own, then those of the files that include it.
struct Scope {
    // A reference, like the outer pointer: a scope is only valid while the call that made it is
    // running.
    const SvgValues& values;
    const Scope* outer = nullptr;
    int depth = 0;

    const std::string& operator[](const std::string& name) const {
        // A literal colour stands for itself, so filters accept it wherever they accept a name.
        if (name.starts_with('#')) return name;
        if (const auto found = values.find(name); found != values.end()) return found->second.text;
        if (!outer) fail("no value for {{{{{}}}}}", name);
        return (*outer)[name];
    }
};

std::string iconCharacter(const std::vector<std::string>& arguments) {
    // The first argument exists, because evaluate takes a tag of a single word for a value and not
    // for a function.
    const auto character = platform::iconNamed(arguments[0]);
    if (!character) fail("no icon \"{}\"", arguments[0]);
    return fmt::format("&#x{:x};", uint32_t{*character});
}

std::map<std::string, SvgFunction>& functions() {
    // Created on first use, so functions can be defined at any time, even before main.
    static std::map<std::string, SvgFunction> all{{"icon", iconCharacter}};
    return all;
}

std::string_view insideRoot(std::string_view document) {
    // Begins at "<svg" to pass over a prolog. If that is absent, the search for ">" starts at npos
    // and finds nothing either.
    const size_t start = document.find('>', document.find("<svg"));
    // The last closing tag is the root's, even if other svg elements are nested inside.
    const size_t end = document.rfind("</svg>");
    if (start == document.npos || end == document.npos) fail("no <svg> element");
    return document.substr(start + 1, end - start - 1);
}

std::string expand(std::string_view text, const Scope& scope);

enum class Extent { Whole, Inside };

std::string expandFile(const std::string& name, Extent extent, const Scope& scope) {
    // The outermost file has depth 0, so includes may nest 20 deep; a cycle ends here instead of
    // exhausting the stack.
    if (scope.depth > kMaxIncludeDepth) fail("{} includes itself", name);
    const std::string path = "art/" + name + ".svg";
    const std::string_view document = source(path);
    return within(path, [&] { return expand(extent == Extent::Whole ? document : insideRoot(document), scope); });
}

std::string include(const std::string& name, Words assignments, const Scope& scope) {
    SvgValues given;
    for (const std::string& assignment : assignments) {
        // Only the first "=" separates, so the value may contain more of them.
        const size_t equals = assignment.find('=');
        if (equals == assignment.npos) fail("expected name=value, not \"{}\"", assignment);
        given[assignment.substr(0, equals)] = assignment.substr(equals + 1);
    }
    return expandFile(name, Extent::Inside, {given, &scope, scope.depth + 1});
}

std::string filtered(std::string color, Words filters, const Scope& scope) {
    // Filters apply from left to right, each to the result of the one before. `| mix COLOUR 30`
    // takes four words and the others three.
    while (!filters.empty()) {
        const bool mixing = filters.size() > 1 && filters[1] == "mix";
        const size_t length = mixing ? 4 : 3;
        if (filters.size() < length || filters[0] != "|") fail("expected a filter like \"| dark 30\"");
        const double amount = number(filters[length - 1]) / 100;
        if (mixing) {
            color = mix(color, scope[filters[2]], amount);
        } else if (filters[1] == "dark") {
            color = darker(color, amount);
        } else if (filters[1] == "light") {
            color = lighter(color, amount);
        } else {
            fail("no filter \"{}\"", filters[1]);
        }
        filters = filters.subspan(length);
    }
    return color;
}

std::string evaluate(Words tag, const Scope& scope) {
    if (tag.empty()) fail("empty braces");
    // A "|" in second place marks a filtered value, so the first word is looked up as a name even
    // if a function is called the same.
    if (tag.size() == 1 || tag[1] == "|") return filtered(scope[tag[0]], tag.subspan(1), scope);
    if (tag[0] == ">") return include(tag[1], tag.subspan(2), scope);
    const auto function = functions().find(tag[0]);
    if (function == functions().end()) fail("no function \"{}\"", tag[0]);
    return function->second({tag.begin() + 1, tag.end()});
}

/// Comments are dropped, so they may hold braces and changing them redraws nothing.
std::string expand(std::string_view text, const Scope& scope) {
    std::string result;
    std::vector<size_t> openTags;  // Where in `result` each begins.
    for (size_t at = 0; at < text.size();) {
        const std::string_view rest = text.substr(at);
        if (rest.starts_with("<!--")) {
            const size_t end = rest.find("-->");
            if (end == rest.npos) fail("a comment is not closed");
            at += end + 3;
        } else if (rest.starts_with("{{")) {
            openTags.push_back(result.size());
            // The braces themselves never enter the result, so what follows the remembered
            // position is the tag's content alone.
            at += 2;
        } else if (rest.starts_with("}}") && !openTags.empty()) {
            const auto tag = words(std::string_view(result).substr(openTags.back()));
            // Inserted text is not scanned again, so braces inside a value stay plain text. With
            // eyes as happy, `{{> cast/{{eyes}} }}` has become `> cast/happy ` by the time its own
            // braces close.
            result.replace(openTags.back(), result.npos, evaluate(tag, scope));
            openTags.pop_back();
            at += 2;
        } else {
            // A "}}" with no open tag also ends up here and is copied, as style rules may contain
            // it.
            result += text[at++];
        }
    }
    if (!openTags.empty()) fail("braces are not closed");
    return result;
}

}  // namespace

// Five significant digits: 0.3333333 becomes 0.33333.
SvgValue::SvgValue(double number) : text(fmt::format("{:.5g}", number)) {}

std::string svg(const std::string& name, const SvgValues& values) { return expandFile(name, Extent::Whole, {values}); }

std::string svgPart(const std::string& name, const SvgValues& values) {
    return expandFile(name, Extent::Inside, {values});
}

std::string escaped(std::string_view text) {
    std::string result;
    for (const char letter : text) {
        const bool special = std::string_view("<>&\"'").find(letter) != text.npos;
        // Becomes a numeric reference, `<` as `&#60;`. Bytes of multi-byte letters match none of
        // these and pass unchanged.
        result += special ? fmt::format("&#{};", int{letter}) : std::string(1, letter);
    }
    return result;
}

void defineSvgFunction(const std::string& name, SvgFunction function) { functions()[name] = std::move(function); }

}  // namespace content
