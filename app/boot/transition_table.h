#pragma once

#include <string_view>
#include <vector>

namespace app {

struct Transition {
    std::string_view event;
    std::string_view scene;
};

/// A screen, and where each event that is raised on its root leads.
struct ScreenRow {
    std::string_view scene;
    /// The name of its set-up step, which registers `transitions` once the screen is ready.
    std::string_view setUp;
    std::vector<Transition> transitions;
    /// Whether the user may be sent back here when the next screen cannot be built.
    bool returnable = true;
    /// The class of the root's component on which the set-up step registers `transitions`; when empty, the class
    /// named like the scene. A root without one gets none.
    std::string_view rootClass = {};

    std::string_view rootClassName() const { return rootClass.empty() ? scene : rootClass; }
};

/// The whole graph of screens. It names scenes whether they are defined or not.
const std::vector<ScreenRow>& transitionTable();

/// What the pull-down menu offers from any screen.
const std::vector<Transition>& menuTransitions();

/// Null for a scene without a row.
const ScreenRow* findScreen(std::string_view scene);

}  // namespace app
