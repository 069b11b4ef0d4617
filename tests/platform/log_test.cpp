/*
 * Sends one line below the level to a listener and one after the listener is removed, and expects
 * only the first.
 */
#include "platform/log.h"

#include <gmock/gmock.h>

namespace platform {

TEST(Log, TheListenerHearsLinesBelowTheLevelToo) {
    std::vector<std::string> heard;
    logs::setLevel(logs::Level::Error);
    logs::setListener([&](logs::Level, std::string_view line) { heard.emplace_back(line); });
    // An argument that is itself {} must come out as text and not be formatted again.
    logs::debug("{} + {}", 1, "{}");
    logs::setListener({});
    logs::error("unheard");
    EXPECT_THAT(heard, testing::ElementsAre("1 + {}"));
}

}  // namespace platform
