/*
 * Gives each test a folder and at most one `Driver`, and passes commands on to it. `drive` and
 * `driveDevice` instead run a script in a separate process, on this device's files or another's.
 * Both ways start from the same `options`, so that the folder and the time agree between them.
 */
#include "tests/driver/journey.h"

#include <utility>

#include "server/server.h"

namespace driver {

std::string takeOverScript(std::string_view code, std::string_view userId) {
    // The two pairs of braces are filled in order, the code and then the user id; a literal brace
    // in the script would have to be doubled.
    return fmt::format(R"(
        until scene Title
        tap データ引継ぎ
        tap @Code
        type {}
        tap @UserId
        type {}
        tap 引継ぐ
        until text 引継ぎ成功しました)",
                       code, userId);
}
namespace {

// Shared by all tests in the process and never set back, not even by `quit`. It also tells
// `driveIn` which clock to use.
bool launched = false;

}  // namespace

Journey::Journey() {
    options.launch.data = folder() / "device";
    options.now = platform::clock::parse("2024-05-15 12:00:00");
}

Journey::~Journey() {
    // Closing comes first, so that faults raised while the app shuts down are counted too.
    quit();
    EXPECT_EQ(takeFaults(), 0) << engine::faults::last();
}

void Journey::launch(const std::string& scene) {
    // The flag is set before the driver is made, so a launch that fails uses up the one there is.
    if (std::exchange(launched, true)) {
        throw Error("the app can be launched once in a process: run journeys through ctest or one at a time");
    }
    options.launch.scene = scene;
    driver_.emplace(options);
    if (!scene.empty()) untilScene(scene);
}

void Journey::quit() { driver_.reset(); }

Driver& Journey::app() {
    if (!driver_) throw Error("the app is not running");
    return *driver_;
}

void Journey::tap(std::string_view target) {
    // The driver's own `tap` throws at once if the target is not on the screen yet.
    app().untilReachable(target);
    app().tap(target);
}

void Journey::typeInto(std::string_view target, std::string_view text) {
    tap(target);
    app().type(text);
}

testing::AssertionResult Journey::sees(std::string_view text) {
    return testing::AssertionResult(app().sees(text))
           << fmt::format("{} shows [{}]", scene(), fmt::join(sight::texts(), " | "));
}

bool Journey::canTap(std::string_view target) { return sight::reachable(target); }

int Journey::takeFaults() {
    const int count = engine::faults::count();
    engine::faults::reset();
    return count;
}

Outcome Journey::drive(std::string_view script, std::vector<std::string> arguments) {
    return driveIn(options.launch.data, script, std::move(arguments));
}

Outcome Journey::driveDevice(const std::string& name, std::string_view script, std::vector<std::string> arguments) {
    // With no server named, the running app's own is used, so this throws after `quit`. With one
    // named, no app need be running.
    arguments.insert(arguments.end(),
                     {"--server", options.launch.server.empty() ? app().server().url() : options.launch.server});
    return driveIn(folder() / name, script, std::move(arguments));
}

Outcome Journey::driveIn(const std::filesystem::path& data, std::string_view script,
                         std::vector<std::string> arguments) {
    arguments.insert(arguments.end(), {"--data", data});
    if (std::ranges::count(arguments, "--now") == 0 && options.now) {
        // After a launch the virtual clock goes on from where the app left it, even once closed:
        // launched at noon and played for an hour, a restart begins at 13:00. A `--now` among the
        // arguments takes precedence.
        const auto now = launched ? platform::clock::now() : *options.now;
        arguments.insert(arguments.end(), {"--now", platform::clock::format(now)});
    }
    return runProgram("pelloran-drive", std::move(arguments), script);
}

}  // namespace driver
