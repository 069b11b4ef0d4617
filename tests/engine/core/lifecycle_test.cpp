/*
 * Steps a world by hand and checks the order in which components wake, start and end, what becomes
 * of callbacks and faults, how rectangles and angles are worked out, and how background jobs
 * report back. Probes write what happens to them into one shared list, which the life cycle tests
 * compare with the expected order. The job tests step until no job is left and then shut the world
 * down themselves.
 */
#include "tests/support/world_test_base.h"

#include <atomic>
#include <thread>

namespace engine {
namespace {

using testing::ElementsAre;

std::vector<std::string> heard;

/// What the probes heard is kept from one test to the next only by mistake.
struct Lifecycle : support::WorldTest {
    Lifecycle() { heard.clear(); }
};

struct Probe : Component {
    void note(const std::string& what) { heard.push_back(object().name + " " + what); }
    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void start() override {
        // Noted before the callback runs, so whatever the callback creates or breaks comes later
        // in the list.
        note("start");
        onStart();
    }
    void onDisable() override { note("disable"); }
    void onDestroy() override {
        note("destroy");
        onGone();
    }
    void call() { note("called"); }
    void other() {}

    Callback<> onStart, onGone;
};

// Empties the list as it returns it, so each expectation covers only what happened since the last
// call.
std::vector<std::string> take() { return std::exchange(heard, {}); }

TEST_F(Lifecycle, AComponentWakesStartsOnceAndIsToldOfEachChange) {
    Object& object = Object::create("a");
    object.setActive(false);
    const Ref<Probe> probe = object.add<Probe>();
    step();
    EXPECT_THAT(take(), ElementsAre());

    // Waking was put off while the object was inactive. It now happens inside this call, but the
    // start waits for the next step.
    object.setActive(true);
    EXPECT_THAT(take(), ElementsAre("a awake", "a enable"));
    step();
    probe->setEnabled(false);
    probe->setEnabled(true);
    step();
    EXPECT_THAT(take(), ElementsAre("a start", "a disable", "a enable"));

    object.destroy();
    // A second destroy changes nothing. Until the step ends the reference still holds, though the
    // object can no longer be found by name.
    object.destroy();
    EXPECT_TRUE(probe);
    EXPECT_FALSE(Object::find("a"));
    step();
    EXPECT_THAT(take(), ElementsAre("a disable", "a destroy"));
    EXPECT_FALSE(probe);
    EXPECT_THROW(probe->call(), Fault);
}

TEST_F(Lifecycle, StartsFollowCreationAcrossASceneChange) {
    scenes::define("Old", [](Object& root) { root.add<Probe>(); });
    scenes::define("New", [](Object& root) {
        Object& child = root.addChild("child");
        child.add<Probe>();
        auto& probe = root.add<Probe>();
        probe.onStart = {&probe, [] { Object::create("late").add<Probe>(); }};
        // Nothing wakes while a scene is still being built.
        EXPECT_THAT(heard, ElementsAre());
    });
    Scene& old = scenes::load("Old");
    step();
    take();

    scenes::setActive(scenes::load("New"));
    old.unload();
    // Drops the waking of the new scene, so that the next list holds one step only.
    take();
    step();
    // The child's probe was added before the root's and starts first. What a start creates wakes
    // and starts in the same step, and the old scene goes only after all starts.
    EXPECT_THAT(take(), ElementsAre("child start", "New start", "late awake", "late enable", "late start",
                                    "Old disable", "Old destroy"));
    EXPECT_EQ(Object::find("late")->scene().name(), "New");
    EXPECT_FALSE(scenes::find("Old"));
}

TEST_F(Lifecycle, WhatIsDestroyedWhileOthersGoGoesInTheSameStep) {
    Object& parent = Object::create("parent");
    Object& child = parent.addChild("child");
    const Ref<Object> bystander = Object::create("bystander");
    auto& probe = child.add<Probe>();
    probe.onGone = {&probe, [&] {
                        parent.destroy();
                        bystander->destroy();
                    }};
    // The child is reached three times: through its component, by itself, and through its parent,
    // which is destroyed from within the callback. It must still be told only once.
    probe.destroy();
    child.destroy();
    step();
    EXPECT_FALSE(bystander);
    EXPECT_EQ(std::ranges::count(heard, "child destroy"), 1);
}

TEST_F(Lifecycle, CallsToADeadOwnerAreDropped) {
    auto& probe = Object::create("a").add<Probe>();
    Signal<int> signal;
    signal.add({&probe, &Probe::call});
    jobs::runInLockstep(3);
    jobs::run([] { return 1; }, {&probe, &Probe::call});
    // Due after three steps of a sixtieth of a second, well within the ten below, so only the
    // owner's end can keep the call away.
    probe.after(0.05f, {&probe, &Probe::call});
    probe.object().destroy();
    step(10);
    signal.emit(1);
    EXPECT_THAT(heard, testing::Not(testing::Contains("a called")));
    // The job itself still runs to its end; only its report is dropped.
    EXPECT_FALSE(jobs::busy());
}

TEST_F(Lifecycle, CallbacksAreEqualByOwnerAndMethod) {
    auto& a = Object::create("a").add<Probe>();
    auto& b = Object::create("b").add<Probe>();
    const Callback<> call{&a, &Probe::call};
    EXPECT_TRUE(call == Callback<>(&a, &Probe::call));
    EXPECT_FALSE(call == Callback<>(&b, &Probe::call));
    EXPECT_FALSE(call == Callback<>(&a, &Probe::other));
}

TEST_F(Lifecycle, AFaultIsCountedWithItsPathAndTheStepGoesOn) {
    auto& broken = Object::create("top").addChild("broken").add<Probe>();
    broken.onStart = {&broken, [&] { broken.object().child("missing"); }};
    Object::create("next").add<Probe>();
    step();
    EXPECT_THAT(faults::last(), testing::HasSubstr("top/broken"));
    EXPECT_EQ(takeFaults(), 1);
    // The broken probe came first, so a later start at the end of the list shows that the step
    // went on.
    EXPECT_EQ(heard.back(), "next start");
}

TEST_F(Lifecycle, ScenesAreSearchedForActiveObjectsAndChildrenForAll) {
    const Template row{"Row", [](Object& root) { root.addChild("Mark").setActive(false); }};
    Object& list = Object::create("List");
    row.instantiate(&list);
    EXPECT_TRUE(Object::find("List/Row(Clone)"));
    EXPECT_FALSE(Object::find("Mark"));
    EXPECT_TRUE(list.findChild("Row(Clone)/Mark"));
    EXPECT_TRUE(list.findDescendant("Mark"));
}

// The parent spans (0, 0) to (400, 200) and the bar is anchored along its top edge. The offsets
// put its corners at (0 + 10, 200 - 50) and (400 - 30, 200 + 0), which makes it 360 by 50 with its
// centre at (190, 175). Raising the upper offset to 20 moves only the top, to 220.
TEST(Placement, RectanglesHangBetweenTheirAnchors) {
    Object& parent = Object::create("parent");
    parent.sizeDelta = {400, 200};
    parent.pivot = {0, 0};
    Object& bar = parent.addChild("bar");
    bar.anchorMin = {0, 1};
    bar.anchorMax = {1, 1};
    bar.setOffsets({10, -50}, {-30, 0});
    EXPECT_EQ(bar.size(), Vec2(360, 50));
    EXPECT_EQ(bar.localPosition(), Vec3(190, 175, 0));
    bar.setOffsetMax({-30, 20});
    EXPECT_EQ(bar.worldRect().min, Vec2(10, 150));
    EXPECT_EQ(bar.worldRect().max, Vec2(370, 220));
}

TEST(Placement, EulerAnglesTurnAboutZThenXThenY) {
    EXPECT_LT(glm::distance(fromEuler({0, 90, 0}) * Vec3(0, 0, 1), Vec3(1, 0, 0)), 1e-5f);
    // About Z the X axis turns to Y, about X that turns to Z, and about Y back to X. Another order
    // would end elsewhere.
    EXPECT_LT(glm::distance(fromEuler({90, 90, 90}) * Vec3(1, 0, 0), Vec3(1, 0, 0)), 1e-5f);
    EXPECT_LT(glm::distance(toEuler(fromEuler({20, -30, 100})), Vec3(20, 330, 100)), 1e-3f);
}

TEST(Jobs, WorkersKeepALaneInOrderAndReportOnTheMainThread) {
    Object& owner = Object::create("owner");
    std::vector<int> performed, reported;
    for (int i = 0; i < 50; ++i) {
        // The list has no lock and relies on the lane running one job at a time.
        const auto work = [i, &performed] { return performed.emplace_back(i); };
        jobs::run(work, {&owner, [&](int result) { reported.push_back(result); }}, "lane");
    }
    while (jobs::busy()) world::step();
    world::shutDown();
    EXPECT_EQ(reported.size(), 50u);
    EXPECT_TRUE(std::ranges::is_sorted(reported));
    EXPECT_EQ(performed, reported);
}

TEST(Jobs, ForEachDoesEveryPieceOnceAndThrowsAFailureWhenAllHaveEnded) {
    // A worker kept busy leaves some pieces to this thread.
    std::atomic<bool> release = false;
    jobs::submit([&] {
        while (!release) std::this_thread::yield();
    });
    std::vector<std::atomic<int>> done(40);
    std::vector<size_t> followed;
    jobs::forEach(
        done.size(), [&](size_t piece) { ++done[piece]; },
        [&](size_t piece) {
            // Counts a piece only if it and all before it have been done once, so a full list
            // shows that no follow-up ran too early.
            if (std::all_of(done.begin(), done.begin() + piece + 1, [](const auto& times) { return times == 1; }))
                followed.push_back(piece);
        });
    EXPECT_TRUE(std::ranges::all_of(done, [](const std::atomic<int>& times) { return times == 1; }));
    EXPECT_EQ(followed.size(), done.size());
    EXPECT_TRUE(std::ranges::is_sorted(followed));

    std::atomic<int> ended = 0;
    const auto failing = [&](size_t piece) {
        std::this_thread::sleep_for(std::chrono::milliseconds(piece % 3));
        // Counted before the throw, so the failing piece is among the twelve.
        ++ended;
        if (piece == 5) throw std::runtime_error("piece 5 failed");
    };
    EXPECT_THROW(
        {
            try {
                jobs::forEach(12, failing);
            } catch (const std::runtime_error& error) {
                EXPECT_STREQ(error.what(), "piece 5 failed");
                // Thrown on, so that the outer check sees the type after the message was compared
                // here.
                throw;
            }
        },
        std::runtime_error);
    EXPECT_EQ(ended, 12);
    // Must come before the wait, which would otherwise never end, as the submitted job spins until
    // it sees this flag.
    release = true;
    while (jobs::busy()) world::step();
    world::shutDown();
}

}  // namespace
}  // namespace engine
