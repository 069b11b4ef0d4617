#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

/// The SVG files of content/art/ as templates. They are named by their path there, without ".svg", and may hold:
///
///     {{name}}                      a value, inserted as it is
///     {{name | dark 30}}            a colour (a value or #rrggbb) through filters: dark N, light N, mix COLOUR N
///     {{> parts/star x=20 y=40}}    what is inside another file's root element; it sees our values and those given
///     {{icon alarm}}                a function: the character of a Material icon, or one from `defineSvgFunction`
///
/// Braces nest, so `{{> cast/eyes/{{eyes}} }}` picks a file by a value. Anything unknown fails the build.
namespace content {

/// A text or a number to fill in.
struct SvgValue {
    std::string text;

    SvgValue() = default;
    SvgValue(std::string text) : text(std::move(text)) {}
    SvgValue(std::string_view text) : text(text) {}
    SvgValue(const char* text) : text(text) {}
    SvgValue(double number);
    SvgValue(int number) : text(std::to_string(number)) {}
};

using SvgValues = std::map<std::string, SvgValue, std::less<>>;

/// A whole document, for `png` or `jpeg`.
std::string svg(const std::string& name, const SvgValues& values = {});

/// What is inside the file's root element, to be handed to another template as a value.
std::string svgPart(const std::string& name, const SvgValues& values = {});

/// Plain text, made safe to fill in.
std::string escaped(std::string_view text);

using SvgFunction = std::function<std::string(const std::vector<std::string>& arguments)>;

/// Lets every template say `{{name argument …}}`.
void defineSvgFunction(const std::string& name, SvgFunction function);

}  // namespace content
