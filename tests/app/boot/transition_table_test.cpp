#include "app/boot/transition_table.h"

#include <gtest/gtest.h>

#include <set>

namespace app {
namespace {

TEST(TransitionTable, EveryScreenIsReachedFromTheLogoAndHasAWayOn) {
    std::vector<std::string_view> open{"Logo"};
    for (const Transition& transition : menuTransitions()) open.push_back(transition.scene);

    std::set<std::string_view> reached;
    while (!open.empty()) {
        const std::string_view scene = open.back();
        open.pop_back();
        if (!reached.insert(scene).second) continue;
        const ScreenRow* row = findScreen(scene);
        ASSERT_TRUE(row && !row->transitions.empty()) << scene;
        for (const Transition& transition : row->transitions) open.push_back(transition.scene);
    }
    EXPECT_EQ(reached.size(), transitionTable().size());
}

}  // namespace
}  // namespace app
