#pragma once

#include "platform/log.h"
#include "tests/driver/journey.h"
#include "tests/driver/tours.h"
#include "tests/support/forked.h"

namespace driver {

/// The base of tests that play one tour many times, each in a process of its own and on a fresh copy of the device.
class TourSweep : public Journey, public testing::WithParamInterface<Tour> {
protected:
    void SetUp() override {
        if (fromTheStart()) return;
        ASSERT_TRUE(drive("home"));
    }

    /// The one tour that begins with an empty device; the others begin at the home menu.
    bool fromTheStart() const { return GetParam().play == goHome; }

    /// Plays in a process of its own on a copy of the device. `first` runs there before the app starts.
    support::Forked::Result onACopy(const std::function<std::string(Driver&)>& play,
                                    const std::function<void()>& first = {}) {
        namespace fs = std::filesystem;
        const fs::path from = options.launch.data, to = folder() / "copy";
        Driver::Options copy = options;
        copy.launch.data = to;
        fs::remove_all(to);
        fs::create_directories(to);
        if (!fromTheStart()) {
            for (const char* part : {"data", "server"}) fs::copy(from / part, to / part, fs::copy_options::recursive);
            // Cached files are only ever replaced, so they can be shared.
            fs::copy(from / "cache", to / "cache", fs::copy_options::recursive | fs::copy_options::create_hard_links);
            copy.launch.scene = "TopMenu";
        }
        const auto work = [&] {
            if (first) first();
            Driver app(copy);
            platform::logs::setLevel(platform::logs::Level::Error);
            if (!fromTheStart()) goHome(app);
            return play(app);
        };
        return support::Forked(work).wait();
    }

    /// Plays the tour until it ends or `over` holds.
    void playUntil(Driver& app, const std::function<bool()>& over) {
        struct BrokenOff {};
        app.wrapSteps([&](auto step) {
            step();
            if (over() && !app.pointerIsDown()) throw BrokenOff();
        });
        try {
            GetParam().play(app);
        } catch (const BrokenOff&) {
        }
        app.wrapSteps({});
    }
};

}  // namespace driver

#define FOR_EVERY_TOUR(Suite)                                                                                 \
    INSTANTIATE_TEST_SUITE_P(Tours, Suite, testing::ValuesIn(driver::tours().begin(), driver::tours().end()), \
                             [](const auto& tour) { return std::string(tour.param.name); })
