/*
 * Walks the screen graph from the logo, with the menu's transitions thrown in as further starting
 * points, and holds the screens it never meets against the list of developer screens.
 */
#include "app/boot/transition_table.h"

#include <gmock/gmock.h>

#include <set>

#include "app/devtests/devtests.h"

namespace app {
namespace {

TEST(TransitionTable, EveryScreenButTheDevelopersIsReachedFromTheLogoAndHasAWayOn) {
    std::vector<std::string_view> open{"Logo"};
    for (const Transition& transition : menuTransitions()) open.push_back(transition.scene);

    std::set<std::string_view> reached;
    while (!open.empty()) {
        const std::string_view scene = open.back();
        open.pop_back();
        // insert gives false for a scene met before; skipping it there is what ends the walk when
        // screens lead back to one another.
        if (!reached.insert(scene).second) continue;
        const ScreenRow* row = findScreen(scene);
        ASSERT_TRUE(row && !row->transitions.empty()) << scene;
        for (const Transition& transition : row->transitions) open.push_back(transition.scene);
    }

    std::vector<std::string> unreached;
    for (const ScreenRow& row : transitionTable()) {
        if (!reached.contains(row.scene)) unreached.emplace_back(row.scene);
        ASSERT_FALSE(row.transitions.empty()) << row.scene;
    }
    EXPECT_THAT(unreached, testing::UnorderedElementsAreArray(devTestScenes()));
}

}  // namespace
}  // namespace app
