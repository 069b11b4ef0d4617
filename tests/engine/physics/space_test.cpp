// Rays, contacts and walking in three dimensions.

#include "engine/physics/collider.h"
#include "engine/physics/navigation.h"
#include "tests/support/world_test_base.h"

namespace engine {
namespace {

class Space : public support::WorldTest {
protected:
    template <class Kind>
    static Kind& placed(const char* name, Vec3 position) {
        Object& object = Object::create(name);
        object.setPosition(position);
        return object.add<Kind>();
    }

    /// Every point on the way.
    static std::vector<Vec3> walk(NavAgent& agent, Vec3 goal) {
        std::vector<Vec3> way;
        // The limit of 2000 points ends a walk that does not arrive, and the check after the loop
        // then fails.
        for (agent.setDestination(goal); agent.hasPath() && way.size() < 2000; way.push_back(agent.object().position()))
            step();
        EXPECT_FALSE(agent.hasPath());
        return way;
    }
};

TEST_F(Space, ARayMeetsTheNearestColliderThatItMay) {
    auto& capsule = placed<CapsuleCollider>("Capsule", {0, 0, 5});
    // At twice its size the capsule has radius 1, and its round top is centred at y = 1. A ray at
    // y = 1.8 meets it sqrt(1 - 0.8 * 0.8) = 0.6 before z = 5, at 4.4; with x = 0.9 as well it
    // passes outside.
    capsule.object().localScale = Vec3(2);
    auto& box = placed<BoxCollider>("Box", {0, 0, 10});
    box.size = {8, 8, 2};
    box.object().layer = 3;
    const auto met = [](Vec3 origin, float reach = 100, uint32_t layers = ~0u) {
        // The direction has length 7, while reach is a plain distance: 3.9 falls short of the
        // capsule's front at 4.0.
        const auto hit = physics::raycast({origin, {0, 0, 7}}, reach, layers);
        return hit ? fmt::format("{} {:.1f}", hit->object->name, hit->point.z) : "nothing";
    };

    EXPECT_EQ(met({0, 0, 0}), "Capsule 4.0");
    EXPECT_EQ(met({0, 1.8f, 0}), "Capsule 4.4");
    EXPECT_EQ(met({0.9f, 1.8f, 0}), "Box 9.0") << "past the capsule's shoulder";
    EXPECT_EQ(met({0, 0, 5}), "Box 9.0") << "from inside the capsule";
    EXPECT_EQ(met({0, 0, 0}, 100, 1 << 3), "Box 9.0");
    EXPECT_EQ(met({0, 0, 0}, 3.9f), "nothing");
    EXPECT_EQ(met({4.1f, 0, 0}), "nothing");
    capsule.setEnabled(false);
    EXPECT_EQ(met({0, 0, 0}), "Box 9.0");
}

TEST_F(Space, BothAreToldOnceWhenATriggerBeginsToTouch) {
    auto& capsule = placed<CapsuleCollider>("Capsule", {0, 0, 0});
    // The results fit a box of side 1 and a capsule of radius 0.5, with a gap of 0.1 between them.
    // Turned by 45 degrees, the box has an edge at 1.1 - 0.707 = 0.393, inside the capsule.
    auto& box = placed<BoxCollider>("Box", {1.1f, 0, 0});
    capsule.isTrigger = true;
    std::string told;
    for (Collider* each : std::initializer_list<Collider*>{&capsule, &box})
        each->triggerBegan.add({each, [&](Object& other) { told += other.name + ' '; }});

    step(3);
    EXPECT_EQ(told, "");
    box.object().setEuler({0, 45, 0});
    step(3);
    EXPECT_EQ(told, "Box Capsule ");
    // Switching the box off ends the touch, so switching it on again counts as a new beginning.
    box.setEnabled(false);
    step();
    box.setEnabled(true);
    step(3);
    EXPECT_EQ(told, "Box Capsule Box Capsule ");
}

TEST_F(Space, AnAgentWalksRoundAnObstacleOnlyWhileThatIsOn) {
    auto& agent = placed<NavAgent>("Agent", {-5, 0, 0});
    auto& obstacle = placed<NavObstacle>("Obstacle", {0, 0, 0});
    obstacle.radius = 2;
    const auto closest = [](const std::vector<Vec3>& way) {
        return glm::length(std::ranges::min(way, {}, [](Vec3 point) { return glm::length(point); }));
    };

    // The way keeps clear of the obstacle's radius of 2 and of about 0.5 more for the agent.
    EXPECT_GT(closest(walk(agent, {5, 0, 0})), 2.45f);
    EXPECT_LT(glm::distance(agent.object().position(), Vec3(5, 0, 0)), 0.01f);
    obstacle.setEnabled(false);
    EXPECT_LT(closest(walk(agent, {-5, 0, 0})), 0.1f);
}

TEST_F(Space, AnAgentGoesAsNearAsItCanToAGoalOutOfReach) {
    auto& agent = placed<NavAgent>("Agent", {-5, 0, 0});
    placed<NavArea>("Area", {0, 0, 0}).corners = {{-6, -6}, {-6, 6}, {6, 6}, {6, -6}};
    placed<NavObstacle>("Obstacle", {0, 0, 0}).radius = 2;

    // The goal lies inside the obstacle, so the walk ends 2 + 0.5 from its centre, on the goal's
    // side. The next goal is outside the area and above it, and the walk ends on the ground at the
    // nearest corner.
    EXPECT_LT(glm::distance(walk(agent, {0, 0, 1}).back(), Vec3(0, 0, 2.5f)), 0.05f);
    EXPECT_LT(glm::distance(walk(agent, {20, 9, 20}).back(), Vec3(6, 0, 6)), 0.05f);
}

}  // namespace
}  // namespace engine
