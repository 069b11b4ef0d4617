/*
 * Gives each listener a letter and compares the string a dispatch leaves behind, which shows who
 * was called and in what order, even when listeners throw, change the list or destroy the source.
 */
#include "app/frame/events/event_dispatcher.h"

#include "tests/support/world_test_base.h"

namespace app {
namespace {

class EventDispatcherTest : public support::WorldTest, public Trackable {
protected:
    /// Adds `letter` to `heard` and then does `more`.
    ListenerEvent::EventCallback note(
        char letter, std::function<void()> more = [] {}) {
        // The letter and the extra work are copied into the callback, because it runs long after
        // note has returned.
        return {this, [=, this] {
                    heard += letter;
                    more();
                }};
    }

    std::string dispatch() {
        heard.clear();
        source.DispatchEvent("tick");
        return heard;
    }

    EventDispatcher& source = Object::create("Source").add<EventDispatcher>();
    std::string heard;
};

TEST_F(EventDispatcherTest, CallsEachPairOnceNewestFirstPastAFailure) {
    // Kept in a variable because the very same callback is added twice. The second adding changes
    // nothing, so "a" keeps its place as the oldest and is called last.
    const auto a = note('a');
    source.AddEventListener("tick", a);
    source.AddEventListener("tick", note('b', [] { throw Fault("broken"); }));
    source.AddEventListener("tock", note('x'));
    source.AddEventListener("tick", note('c'));
    source.AddEventListener("tick", a);
    EXPECT_EQ(dispatch(), "cba");
    // The fault thrown by "b" is counted and not passed on, so "a" is still called after it.
    EXPECT_EQ(takeFaults(), 1);
}

TEST_F(EventDispatcherTest, ChangesDuringADispatchCallNobodyTwice) {
    const auto removed = note('r');
    const auto added = note('n');
    source.AddEventListener("tick", note('a'));
    source.AddEventListener("tick", removed);
    source.AddEventListener("tick", note('b', [&] {
                                source.RemoveEventListener("tick", removed);
                                source.AddEventListener("tick", added);
                            }));
    // "b" runs first and removes "r" before its turn, while "n" has to wait for the next dispatch.
    // There "b" adds "n" again, without a second entry.
    EXPECT_EQ(dispatch(), "ba");
    EXPECT_EQ(dispatch(), "nba");
}

TEST_F(EventDispatcherTest, SurvivesBeingClosedAndDestroyedDuringADispatch) {
    auto mortal = std::make_unique<Trackable>();
    source.AddEventListener("tick", note('a'));
    source.AddEventListener("tick", note('b', [this] {
                                source.DestroyListener();
                                source.object().destroy();
                            }));
    source.AddEventListener("tick", {mortal.get(), [] { ADD_FAILURE(); }});
    // The newest listener runs first and ends the owner of the one before it, which must then be
    // skipped. After "b" has closed the source, "a" is not reached either.
    source.AddEventListener("tick", note('c', [&] { mortal.reset(); }));
    EXPECT_EQ(dispatch(), "cb");

    // Setting the list up again does not revive a source whose object has been destroyed.
    source.InitListener();
    source.AddEventListener("tick", note('d'));
    EXPECT_EQ(dispatch(), "");
    step();
}

}  // namespace
}  // namespace app
