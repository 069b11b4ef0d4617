/*
 * Checks when contact boxes report each other, and with which event. The boxes write what they
 * hear into one shared list; the tests move, hide or destroy them, step the world and compare the
 * list, order included.
 */
#include "engine/physics/contact_box.h"

#include "tests/support/world_test_base.h"

namespace engine {
namespace {

using testing::ElementsAre;

class ContactBoxTest : public support::WorldTest {
protected:
    ContactBox& box(const std::string& name, float x) {
        Object& object = Object::create(name);
        object.sizeDelta = {100, 100};
        object.anchoredPosition = {x, 0};
        auto& made = object.add<ContactBox>();
        made.contactBegan.add({&made, [=, this](Object& other) { heard.push_back(name + " hit " + other.name); }});
        made.triggerBegan.add({&made, [=, this](Object& other) { heard.push_back(name + " met " + other.name); }});
        return made;
    }

    std::vector<std::string> heard;
};

TEST_F(ContactBoxTest, TellsBothOncePerOverlap) {
    // Both are 100 wide and 100 apart, so their edges meet without overlapping, which is no
    // contact. At 99 they share one unit.
    box("a", 0);
    ContactBox& b = box("b", 100);
    step(2);
    EXPECT_TRUE(heard.empty());

    b.object().anchoredPosition.x = 99;
    step(3);
    EXPECT_THAT(heard, ElementsAre("a hit b", "b hit a"));

    heard.clear();
    b.object().localScale = Vec3(0.5f);
    step();
    // One trigger is enough to make both sides hear triggerBegan instead of contactBegan.
    b.isTrigger = true;
    b.offset.x = -60;
    step(3);
    EXPECT_THAT(heard, ElementsAre("a met b", "b met a"));
}

TEST_F(ContactBoxTest, HiddenAndDestroyedBoxesTouchNothing) {
    ContactBox& a = box("a", 0);
    ContactBox& b = box("b", 50);
    b.object().setActive(false);
    step();
    EXPECT_TRUE(heard.empty());

    // The other box is destroyed in the midst of the report, yet it still hears of the contact
    // itself.
    a.contactBegan.add({&a, [](Object& other) { other.destroy(); }});
    b.object().setActive(true);
    step(2);
    box("c", 50);
    step(2);
    EXPECT_THAT(heard, ElementsAre("a hit b", "b hit a", "a hit c", "c hit a"));
}

}  // namespace
}  // namespace engine
