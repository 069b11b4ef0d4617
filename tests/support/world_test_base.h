#pragma once

#include <gmock/gmock.h>

#include "engine/core/core.h"
#include "engine/core/jobs.h"
#include "engine/core/world.h"

namespace support {

/// The base of tests that step the engine by hand. Any fault that the test did not take fails it.
class WorldTest : public testing::Test {
protected:
    WorldTest() { engine::jobs::runInLockstep(0); }

    ~WorldTest() override {
        engine::world::shutDown();
        EXPECT_EQ(takeFaults(), 0);
    }

    static void step(int count = 1) {
        while (count-- > 0) engine::world::step();
    }

    /// The number of faults since the last call.
    static int takeFaults() {
        const int count = engine::faults::count();
        engine::faults::reset();
        return count;
    }
};

}  // namespace support
