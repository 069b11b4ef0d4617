#pragma once

#include <gmock/gmock.h>

#include "tests/driver/driver.h"
#include "tests/driver/process.h"
#include "tests/driver/way_home.h"
#include "tests/support/temp_folder.h"

namespace driver {

/// A script that takes over an account at the title, with a transfer code and the account's user id.
std::string takeOverScript(std::string_view code, std::string_view userId);

/// The base of tests that play the real app against the real server, in a folder of their own.
///
///     TEST_F(Shop, SellsAHat) {
///         launch();
///         untilScene("Title");
///         tap("はじめる");
///         EXPECT_TRUE(sees("ようこそ"));
///     }
///
/// A step that cannot be taken ends the test with what the screen showed. Any fault that the test did not take fails
/// it. The app can be launched once in a test; `drive` starts it again, or a second device, in another process.
class Journey : public testing::Test {
protected:
    Journey();
    ~Journey() override;

    /// Change these before `launch`. The clock starts at noon on 2024-05-15.
    Driver::Options options;

    /// Starts the app from its beginning; or signs in, registering if need be, and waits until `scene` is ready.
    void launch(const std::string& scene = {});
    /// Closes the app and its server, leaving their files.
    void quit();

    /// For the gestures that have no short form below.
    Driver& app();

    /// Waits until a tap would reach the target (see `Driver`), and taps it.
    void tap(std::string_view target);
    void tap(Point point) { app().tap(point); }
    void drag(Point from, Point to) { app().drag(from, to); }
    /// Taps a field and types into it.
    void typeInto(std::string_view target, std::string_view text);

    /// By taps, from wherever the app is to the home menu; see `goHome`.
    void home() { goHome(app()); }

    void frames(int count) { app().frames(count); }
    void wait(float seconds) { app().wait(seconds); }
    void until(const std::function<bool()>& done) { app().until(done); }
    void untilScene(std::string_view name) { app().untilScene(name); }
    void untilText(std::string_view text) { app().untilText(text); }

    /// Whether a visible text contains `text`; if not, the failure lists those there are.
    testing::AssertionResult sees(std::string_view text);
    /// Whether a tap would reach the target now.
    static bool canTap(std::string_view target);
    std::string scene() { return app().scene(); }

    /// The number of faults since the last call.
    static int takeFaults();

    /// The test's own temporary folder. The app's `--data` is a folder within it.
    const std::filesystem::path& folder() const { return folder_.path(); }

    /// Plays a script in `pelloran-drive` on this device's files: a restart, if `quit` came first.
    Outcome drive(std::string_view script, std::vector<std::string> arguments = {});
    /// The same on another device, known by its name, against the server of the running app.
    Outcome driveDevice(const std::string& name, std::string_view script, std::vector<std::string> arguments = {});

private:
    Outcome driveIn(const std::filesystem::path& data, std::string_view script, std::vector<std::string> arguments);

    support::TempFolder folder_;
    std::optional<Driver> driver_;
};

}  // namespace driver
