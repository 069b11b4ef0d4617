/*
 * Tests the driver that the other journeys rely on, using a small scene made for it as well as
 * real screens. The scene's controls write what happens to them into a shared list, so a test can
 * compare what a script asked for with what reached the controls. Scripts run either inside the
 * test, where each reply is parsed as a line of JSON, or in a separate process, where the reply
 * lines, exit status and log are checked. Further tests start the way home from screens where a
 * question, picker or photo is still open.
 */
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/frame/events/velmor_behaviour.h"
#include "app/frame/events/velmor_event.h"
#include "app/frame/kit/lists.h"
#include "platform/files.h"
#include "tests/driver/journey.h"
#include "tests/driver/script.h"
#include "tests/support/pixels.h"

namespace app {
namespace {

using Json = nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;

/// A screen with a control of each sort, which notes what happens to it.
class Sample : public VelmorBehaviour {
public:
    static void build(Object& root) {
        auto& sample = root.add<Sample>();
        // Holds the bare pointer, which is fine for the string literals passed below as they last
        // as long as the program.
        const auto noting = [&](const char* what) { return Callback<>{&sample, [what] { notes.push_back(what); }}; };

        Object& page = kit::canvas(root, "Page");
        kit::label(page, "Title", at::top(0, 100), "OKを押してください");
        kit::button(page, "Ok", at::topLeft({100, 100}, {200, 100}), "OK", noting("ok"));
        kit::button(page, "Off", at::top(300, 100), "無効", noting("off")).interactable = false;
        kit::button(page, "Covered", at::top(500, 100), "裏側", noting("covered"));
        // Made after the button and reaching from 480 to 620, the card lies over the button's 500
        // to 600 and takes its taps.
        kit::card(page, "Cover", at::top(480, 140));
        kit::inputField(page, "Name", at::top(700, 100), "名前");
        Object& list = kit::scrollColumn(page, "List", at::bottom(0, 300), {.spacing = 0, .padding = 0});
        // At 400 high in a list of 300, this label pushes the next button out of view until the
        // list is scrolled.
        kit::label(list, "Near", at::inColumn(400), "手前");
        kit::button(list, "Far", at::inColumn(100), "奥", noting("far"));
    }

    // Static, so that tests can read it without holding the scene's object.
    static inline std::vector<std::string> notes;

private:
    void start() override { DispatchEvent(VelmorEvent::SCENE_READY); }

    void update() override {
        const auto touches = input::touches();
        // Notes a pinch once, in the frame where the first finger lifts and both positions can
        // still be read.
        if (touches.size() != 2 || touches[0].phase != TouchPhase::Ended) return;
        notes.push_back(fmt::format("pinched to {}", glm::distance(touches[0].position, touches[1].position)));
    }
};

class DriverTest : public driver::Journey {
protected:
    // The scene has to be known by name before any test launches it.
    DriverTest() { scenes::define("Sample", Sample::build); }

    std::vector<Json> run(const std::string& script) {
        std::istringstream in(script);
        std::stringstream out;
        // Holds the outcome of the latest script, as each run overwrites it.
        succeeded = driver::runScript(app(), 1, in, out);
        std::vector<Json> replies;
        for (std::string line; std::getline(out, line);) replies.push_back(Json::parse(line));
        return replies;
    }

    /// Goes home while the camera waits to hear what becomes of its shot.
    void shootAndGoHome(std::string_view shutter, std::string_view shown) {
        tap(shutter);
        untilText(shown);
        home();
        EXPECT_EQ(scene(), "TopMenu");
    }

    bool succeeded = false;
};

TEST_F(DriverTest, SeesWhatShowsAndWhatATapWouldReach) {
    launch("Sample");
    const Json seen = run("see").at(0);
    EXPECT_EQ(seen["scene"], "Sample");
    // Text under the card is listed although a tap cannot reach it, while the button scrolled out
    // of view is missing.
    EXPECT_EQ(seen["texts"], Json({"OKを押してください", "OK", "無効", "裏側", "名前", "手前"}));
    // The point is the control's centre: 100 + 200 / 2 across and 100 + 100 / 2 down.
    EXPECT_EQ(seen["controls"][0], Json({{"path", "Sample/Page/Ok"}, {"text", "OK"}, {"x", 200}, {"y", 150}}));
    EXPECT_THAT(seen["controls"].dump(), testing::Not(testing::ContainsRegex("Off|Covered|Far")));
}

TEST_F(DriverTest, PlaysEveryKindOfInputThroughTheHitTest) {
    launch("Sample");
    const auto before = clock::now();
    // The first three taps reach the same button by its text, path and position, hence three times
    // "ok" below. Tapping the disabled and the covered button succeeds as a command but notes
    // nothing. The last button can be tapped once the drag from 1300 to 1050 has scrolled the
    // list.
    run("# A comment\n\ntap OK\ntap @Page/Ok\ntap 200 150\ntap 無効\ntap 裏側\n"
        "tap @Name\ntype こはる さん\nuntil text こはる さん\n"
        "press 375 1300\nmove 375 1200\nmove 375 1050\nrelease\nuntil text 奥\ntap 奥\n"
        "pinch 375 900 100 300\nframes 3600\nshot " +
        (folder() / "shot.png").string());

    EXPECT_TRUE(succeeded);
    EXPECT_THAT(Sample::notes, ElementsAre("ok", "ok", "ok", "far", "pinched to 300"));
    // At 60 frames a second, 3600 frames make 60 seconds, and the other commands take about one
    // more.
    EXPECT_NEAR(std::chrono::duration<float>(clock::now() - before).count(), 61, 1);
    const Picture shot = decodePicture(files::read(folder() / "shot.png").value()).value();
    EXPECT_EQ(Vec2(shot.width, shot.height), kScreenSize);
    // This point is on the strip of card above the covered button, and the next one on the empty
    // page.
    EXPECT_THAT(shot.at(375, 490), support::LooksLike(0xffffff));
    EXPECT_THAT(shot.at(375, 900), support::LooksLike(0x000000));
}

TEST_F(DriverTest, AnswersAFailedCommandAndGoesOn) {
    launch("Sample");
    // Ten commands that must fail, then one that works. Among them are a path that matches only
    // the end of a name, a release without a press, and a byte that is not valid UTF-8, whose
    // reply must still parse as JSON.
    const auto replies =
        run("dance\nframes -1\ntap 奥\ntap @age/Ok\nrelease\ntype x\npinch 1 2\nuntil scene Elsewhere\n"
            "until text \xff\nshot /proc/none.png\nframes 1");
    EXPECT_FALSE(succeeded);
    ASSERT_EQ(replies.size(), 11u);
    for (size_t i = 0; i < 10; ++i) EXPECT_TRUE(replies[i]["ok"] == false && replies[i]["error"].is_string()) << i;
    EXPECT_EQ(replies.back(), Json({{"ok", true}}));
}

TEST_F(DriverTest, TheMonkeyWorksTheControlsAndReportsADeadEnd) {
    launch("Sample");
    EXPECT_EQ(run("monkey 200").at(0)["scenes"], Json({"Sample"}));
    EXPECT_THAT(Sample::notes, testing::Contains("ok"));
    EXPECT_THAT(Sample::notes, testing::Each(testing::Not(testing::AnyOf("off", "covered"))));

    // Without the page there is nothing left to tap, which the monkey has to report as an error.
    Object::find("Page")->setActive(false);
    EXPECT_THAT(run("monkey 1000").at(0).value("error", ""), HasSubstr("dead end"));
}

TEST_F(DriverTest, TheWayHomeAnswersTheAgeQuestionOfTheDiamondShop) {
    launch("ItemShop");
    tap("OK");
    tap("ダイヤショップ");
    untilText("ダイヤのご購入の前に");
    home();
    EXPECT_EQ(scene(), "TopMenu");
}

TEST_F(DriverTest, TheWayHomeCancelsTheAlarmsTimePicker) {
    launch("Alarm");
    tap("時刻を変更");
    untilText("時刻を設定");
    home();
    EXPECT_EQ(scene(), "TopMenu");
}

TEST_F(DriverTest, TheWayHomeLeavesTheARCameraWithAShotWaiting) {
    launch("ARCamera");
    tap("OK");
    shootAndGoHome("@ShotGroup/ShotButton", "タップしてつづける");
}

TEST_F(DriverTest, TheWayHomeLeavesTheTalentCameraWithAShotWaiting) {
    launch("CharaCamera");
    shootAndGoHome("@TateUI/ShotButton", "この写真をどうする？");
}

TEST_F(DriverTest, ARestartKeepsTheAccountAndAnotherDeviceHasItsOwn) {
    // Ends in an open command, to which each caller adds the scene it expects: a new device comes
    // to the first login, a registered one to the menu.
    const std::string start = "until scene Title\ntap @TapArea\nuntil text 同意する\ntap 同意する\nuntil scene ";
    launch("Sample");
    const driver::Outcome second = driveDevice("second", start + "FirstLogin");
    EXPECT_TRUE(second) << second;
    // The second device has a data folder of its own but no server in it.
    EXPECT_FALSE(std::filesystem::exists(folder() / "second/server"));

    quit();
    const driver::Outcome restarted = drive(start + "TopMenu");
    EXPECT_TRUE(restarted) << restarted;
}

TEST_F(DriverTest, ASeedGivesTheSameRunEveryTime) {
    const auto play = [&](const char* device, const char* seed) {
        // Each run gets its own folder, so none starts from what another has saved and the seed is
        // the one thing that differs.
        options.launch.data = folder() / device;
        return drive("monkey 150\nsee", {"--seed", seed, "--latency", "3"}).lines;
    };
    const auto first = play("first", "5");
    EXPECT_EQ(play("again", "5"), first);
    // Shows that the seed has an effect, without which the equality above would prove little.
    EXPECT_NE(play("other", "6"), first);
}

TEST_F(DriverTest, TheProgramsExitStatusTellsOfFailures) {
    const driver::Outcome fine = drive("frames 1\nsee");
    EXPECT_TRUE(fine) << fine;
    // One reply for each command.
    EXPECT_EQ(fine.lines.size(), 2u);
    // The later command succeeds, but the exit status still tells of the failed one.
    EXPECT_FALSE(drive("tap nothing\nframes 1"));

    const driver::Outcome unknown = drive("", {"--scene", "Nowhere"});
    EXPECT_FALSE(unknown);
    EXPECT_THAT(unknown.log, HasSubstr("no scene \"Nowhere\""));
}

TEST_F(DriverTest, TheAppSaysInOneLineWhyItCannotStart) {
    // The program started below inherits this environment. Pointing the runtime folder at the
    // test's own also hides a Wayland socket that could be found there by its default name.
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(variable);
    setenv("XDG_RUNTIME_DIR", folder().c_str(), true);
    const driver::Outcome blind = driver::runProgram("pelloran", {"--data", folder()});
    EXPECT_EQ(blind.status, 1);
    // The pattern has to match the whole log, so a second line would fail it.
    EXPECT_THAT(blind.log, testing::MatchesRegex("pelloran: no display[^\n]*\n"));

    // The wrong value is on the second line of the file, so the message must name the file, 2 and
    // the key. There is still no display, so the settings have to be read first for this message
    // to come.
    files::write(folder() / "settings.toml", "[app]\nserver = 3\n");
    const driver::Outcome misled = driver::runProgram("pelloran", {"--data", folder()});
    EXPECT_EQ(misled.status, 1);
    EXPECT_THAT(misled.log, testing::MatchesRegex("pelloran: .*settings.toml.*2.*app.server[^\n]*\n"));
}

}  // namespace
}  // namespace app
