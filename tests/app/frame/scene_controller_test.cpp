#include "app/frame/scene/scene_controller.h"

#include "app/frame/events/velmor_behaviour.h"
#include "tests/app/frame/frame_test_base.h"

namespace app {
namespace {

using testing::ElementsAre;

struct Screen : VelmorBehaviour {
    void start() override {
        if (object().name != "Slow") DispatchEvent(VelmorEvent::SCENE_READY);
    }
};

class SceneControllerTest : public FrameTest {
protected:
    SceneControllerTest() {
        for (const char* name : {"A", "B", "C", "Slow"}) {
            scenes::define(name, [this](Object& root) {
                root.add<Screen>();
                built.push_back(root.name);
            });
        }
        guard.color.a = 0;
        switcher.ClickGurd = guard.object();
        switcher.Jump("A", {});
        settle();
        built.clear();
    }

    static void settle() { step(130); }
    Screen& screen() { return switcher.SecenRootObj->get<Screen>(); }

    SceneController& switcher = SceneController::Instance();
    Image& guard = canvas.addChild("Guard").add<Image>();
    std::vector<std::string> built;
};

TEST_F(SceneControllerTest, FadesForASecondEachWayAndWaitsForTheScreen) {
    switcher.Jump("A", note("ignored"));
    switcher.Jump("Slow", note("set up"));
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

TEST_F(SceneControllerTest, AJumpAtAnyMomentOfAChangeTakesItOver) {
    for (int moment : {0, 30, 59, 60, 61, 62, 90, 120}) {
        SCOPED_TRACE(moment);
        heard.clear();
        switcher.Jump("B", note("B"));
        step(moment);
        switcher.Jump("Slow", note("Slow"));
        settle();
        EXPECT_TRUE(heard.empty());
        EXPECT_EQ(guard.color.a, 1);

        screen().DispatchEvent(VelmorEvent::SCENE_READY);
        settle();
        EXPECT_THAT(heard, ElementsAre("Slow"));
        EXPECT_EQ(scenes::loaded().size(), 2u);
    }
    EXPECT_EQ(std::ranges::count(built, "Slow"), 8);
}

TEST_F(SceneControllerTest, TheFirstTransitionTakenClosesTheScreenUnlessKept) {
    for (const bool keep : {false, true}) {
        const std::string last = keep ? "A" : "B";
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
    EXPECT_THAT(heard, ElementsAre("set up", "set up"));
    EXPECT_FALSE(screen().closed());
}

}  // namespace
}  // namespace app
