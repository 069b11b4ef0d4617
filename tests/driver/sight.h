#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"

/// What a user would see on the screen and could touch. Points are the engine's: from the lower left.
namespace driver::sight {

/// Something that a tap would reach and that would react to it.
struct Control {
    std::string path;
    /// The first text shown on it, if any.
    std::string text;
    engine::Vec2 point{0};
};

/// Where to tap for a text or an object.
struct Target {
    engine::Vec2 point{0};
    /// False when something else lies over it, or it is disabled.
    bool reachable = false;
};

/// Every text that shows, in the order of the scenes' objects. Symbols are no text.
std::vector<std::string> texts();

std::vector<Control> controls();

/// The lines, as they are drawn, of the first visible text that contains `text`; none if there is no such text.
std::vector<std::string> lines(std::string_view text);

/// `target` is a part of a visible text, or "@" and the end of a visible object's path. Of several it takes one that
/// can be reached, then one that matches whole, then one on a control, then the first.
std::optional<Target> find(std::string_view target);

bool reachable(std::string_view target);

}  // namespace driver::sight
