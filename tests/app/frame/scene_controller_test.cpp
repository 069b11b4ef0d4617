/*
 * Drives the scene controller through jumps between tiny scenes and counts frames to pin down the
 * order of fading, loading, replacing and revealing. Each scene's root carries one screen that
 * notes what was loaded when it started and how it ended. The fixture first jumps to "A" and lets
 * that settle, so a test begins with "A" up and `built` empty. Callbacks made by `note` leave
 * their words in `heard`, which shows when a change was complete and whose callback ran.
 */
#include "app/frame/scene/scene_controller.h"

#include "app/frame/events/velmor_behaviour.h"
#include "tests/app/frame/frame_test_base.h"

namespace app {
namespace {

using testing::ElementsAre;

struct Screen : VelmorBehaviour {
    void start() override {
        for (const Scene* scene : scenes::loaded()) {
            if (!scene->unloading()) loadedAtStart.push_back(scene->name());
        }
        // "Slow" and "Slower" both match, so those scenes stay behind the guard until a test
        // dispatches the event for them.
        if (!object().name.starts_with("Slow")) DispatchEvent(VelmorEvent::SCENE_READY);
    }
    void onDestroy() override { ended().push_back(object().name + (closed() ? " closed" : " open")); }

    // Static because a screen's entry is read after the screen itself is gone. The list outlives a
    // test as well, so clear it before relying on its contents.
    static std::vector<std::string>& ended() {
        static std::vector<std::string> names;
        return names;
    }

    std::vector<std::string> loadedAtStart;
};

struct ScreenThatGoesFirst : Screen {
    bool leavesBeforeNextStarts() const override { return true; }
};

class SceneControllerTest : public FrameTest {
protected:
    SceneControllerTest() {
        for (const char* name : {"A", "B", "C", "Slow", "Slower"}) {
            scenes::define(name, [this](Object& root) {
                root.add<Screen>();
                built.push_back(root.name);
            });
        }
        // This scene adds nothing to `built`.
        scenes::define("First", [](Object& root) { root.add<ScreenThatGoesFirst>(); });
        guard.color.a = 0;
        switcher.ClickGurd = guard.object();
        switcher.Jump("A", {});
        settle();
        // Drops the "A" built by the jump above, so that tests list only their own builds.
        built.clear();
    }

    // Each fade takes 60 steps, so 130 cover both and leave ten for the loading between them.
    static void settle() { step(130); }

    /// The guard stays and nothing is set up until the screen under way is ready, and then `word` is heard.
    void expectHeldUntilReady(const std::string& word) {
        // These steps would be enough for both fades, so a guard that is still opaque afterwards
        // is waiting for the ready event alone.
        settle();
        EXPECT_TRUE(heard.empty());
        EXPECT_EQ(guard.color.a, 1);
        screen().DispatchEvent(VelmorEvent::SCENE_READY);
        settle();
        EXPECT_THAT(heard, ElementsAre(word));
    }
    // Looked up from the current root at each call, so do not keep the reference across a change
    // of scene.
    Screen& screen() { return switcher.SecenRootObj->get<Screen>(); }

    SceneController& switcher = SceneController::Instance();
    Image& guard = canvas.addChild("Guard").add<Image>();
    std::vector<std::string> built;
};

TEST_F(SceneControllerTest, FadesForASecondEachWayAndWaitsForTheScreen) {
    // This names the scene that is already up. Its callback must never run: at the end `heard`
    // holds "set up" alone.
    switcher.Jump("A", note("ignored"));
    switcher.Jump("Slow", note("set up"));
    // One step short of the full fade, so the old scene is still there and the new one is not yet
    // built.
    step(59);
    EXPECT_TRUE(scenes::find("A"));
    EXPECT_TRUE(built.empty());
    settle();
    EXPECT_FALSE(scenes::find("A"));
    EXPECT_EQ(scenes::active().name(), "Slow");
    EXPECT_EQ(guard.color.a, 1);

    screen().DispatchEvent(VelmorEvent::SCENE_READY);
    step(59);
    EXPECT_TRUE(heard.empty());
    step();
    EXPECT_THAT(heard, ElementsAre("set up"));
    EXPECT_FALSE(guard.object().active());
}

TEST_F(SceneControllerTest, TheNewSceneStartsBesideTheOldOneWhichGoesAFrameLater) {
    const Ref<Object> old = switcher.SecenRootObj;
    switcher.Jump("B", {});
    // Stops in the very frame in which "B" appears, before its screen has started; the empty
    // `loadedAtStart` below shows that. The bound turns a scene that never comes into a failure
    // instead of an endless loop.
    for (int frame = 0; frame < 100 && !scenes::find("B"); ++frame) step();
    ASSERT_TRUE(scenes::find("B"));
    EXPECT_EQ(scenes::active().name(), "B");
    EXPECT_TRUE(screen().loadedAtStart.empty());
    ASSERT_TRUE(old);
    EXPECT_FALSE(old->get<Screen>().closed());
    Screen::ended().clear();

    // The new scene's first frame, at whose end the old one goes, having let go of its listeners first.
    step();
    EXPECT_THAT(screen().loadedAtStart, ElementsAre("Persistent", "A", "B"));
    EXPECT_FALSE(old);
    EXPECT_THAT(Screen::ended(), ElementsAre("A closed"));
}

TEST_F(SceneControllerTest, AScreenThatSaysItMustGoFirstIsGoneBeforeTheNextOneStarts) {
    switcher.Jump("First", {});
    settle();
    switcher.Jump("B", {});
    settle();
    // "First" is missing here, whereas in the test above "A" was still listed when "B" started.
    EXPECT_THAT(screen().loadedAtStart, ElementsAre("Persistent", "B"));
    EXPECT_EQ(scenes::loaded().size(), 2u);
}

TEST_F(SceneControllerTest, AScreenThatBecomesReadyAsItIsReplacedDoesNotRevealTheNextOne) {
    switcher.Jump("Slow", {});
    settle();
    const Ref<Object> old = switcher.SecenRootObj;
    switcher.Jump("Slower", note("set up"));
    for (int frame = 0; frame < 100 && !scenes::find("Slower"); ++frame) step();
    ASSERT_TRUE(old);
    // The event comes from the screen on its way out, while "Slower" is already loaded. The guard
    // must stay until the new screen sends its own.
    old->get<Screen>().DispatchEvent(VelmorEvent::SCENE_READY);
    expectHeldUntilReady("set up");
}

TEST_F(SceneControllerTest, AJumpAtAnyMomentOfAChangeTakesItOver) {
    // With 60 steps to a fade, these fall at the start, within the first fade, on the frames
    // around the load and within the second fade. At 120 "B" has still not been heard, since
    // loading takes frames of its own.
    for (int moment : {0, 30, 59, 60, 61, 62, 63, 64, 90, 120}) {
        SCOPED_TRACE(moment);
        heard.clear();
        switcher.Jump("B", note("B"));
        step(moment);
        switcher.Jump("Slow", note("Slow"));
        expectHeldUntilReady("Slow");
        EXPECT_EQ(scenes::loaded().size(), 2u);
    }
    // From the second round on, "Slow" is the scene being left. After 30 steps it is still loaded,
    // yet the jump back to it builds it anew: ten moments, ten builds.
    EXPECT_EQ(std::ranges::count(built, "Slow"), 10);
}

TEST_F(SceneControllerTest, TheFirstTransitionTakenClosesTheScreenUnlessKept) {
    for (const bool keep : {false, true}) {
        const std::string last = keep ? "A" : "B";
        // Without `keep`, "one" closes the screen, so "two" does nothing and "B" follows. With
        // `keep`, both are taken and the later one wins: "C" is overtaken by "A" before it is
        // built.
        screen().EventJump("one", keep ? "C" : "B", {}, keep);
        screen().EventJump("two", keep ? "A" : "C", {}, keep);
        screen().DispatchEvent("one");
        screen().DispatchEvent("two");
        settle();
        EXPECT_EQ(switcher.SceneName, last);
    }
    EXPECT_THAT(built, ElementsAre("B", "A"));
}

TEST_F(SceneControllerTest, AHeldGuardLoadsAtOnceOrIsLifted) {
    switcher.FadeOutOnly(note("dark"));
    settle();
    EXPECT_EQ(guard.color.a, 1);
    switcher.Recover();
    settle();
    EXPECT_TRUE(switcher.settled());

    switcher.FadeOutOnly(note("dark"));
    settle();
    switcher.Jump("B", {});
    // The guard is already opaque, so there is no fade to wait for and two steps are enough to
    // build "B".
    step(2);
    EXPECT_THAT(built, ElementsAre("B"));
    EXPECT_THAT(heard, ElementsAre("dark", "dark"));
}

TEST_F(SceneControllerTest, AnUnknownSceneGivesAnAlertAndTheScreenAnew) {
    switcher.Jump("B", note("set up"));
    settle();
    screen().EventJump("go", "Nowhere", {}, false);
    screen().DispatchEvent("go");
    answer(dialogs().AlertObj, "OK");
    settle();
    EXPECT_THAT(built, ElementsAre("B", "B"));
    // The transition had closed the old screen, so "B" is built again, and the callback of the
    // jump that first led there runs a second time.
    EXPECT_THAT(heard, ElementsAre("set up", "set up"));
    EXPECT_FALSE(screen().closed());
}

}  // namespace
}  // namespace app
