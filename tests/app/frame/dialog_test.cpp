/*
 * Opens dialogs through the popup manager, presses their buttons and checks which callbacks are
 * heard and what stays open. The manager holds one object for each kind but shares its callback
 * slots between kinds, so several tests open one dialog over another to see what is kept and what
 * is dropped. The ScreensDialogs tests add scenes, because a dialog belongs to the screen on which
 * it was last opened. Near the end, dialogs drive a state graph through their buttons, and a graph
 * action that edits arrays is checked as well.
 */
#include "app/frame/dialog/dialog_templates.h"
#include "app/frame/dialog/graph_actions.h"
#include "platform/opener.h"
#include "platform/settings.h"
#include "tests/app/frame/frame_test_base.h"

namespace app {
namespace {

using testing::ElementsAre;
using DialogTest = FrameTest;

std::string textOf(const Ref<Object>& dialog, std::string_view child) {
    return dialog->descendant(child).get<Text>().text;
}

TEST_F(DialogTest, ReusesAnOpenKindAndKeepsTheCallbacksItDoesNotTake) {
    dialogs().PopUpChoice("first", "", note("close"), note("old yes"), note("no"));
    const Ref<Object> choice = dialogs().ChoiceObj;
    // The error takes a single callback, so opening it must leave the choice's second slot filled.
    dialogs().PopUpError(0, "text", "title", note("ok"));
    EXPECT_EQ(textOf(dialogs().ErrorObj, "ErrorCode"), "ErrorCode : 0");
    EXPECT_TRUE(dialogs().eventCallback2);

    // The open choice is changed in place: the object stays the same, the title is new, and the
    // new callback replaces "old yes", so one press is heard once.
    dialogs().PopUpChoice("second", "", {}, note("yes"), {});
    EXPECT_EQ(dialogs().ChoiceObj, choice);
    EXPECT_EQ(textOf(choice, "mainteTitle"), "second");
    answer(choice, "Yes");
    EXPECT_THAT(heard, ElementsAre("yes"));
    EXPECT_FALSE(choice);
    EXPECT_FALSE(dialogs().showing());
}

TEST_F(DialogTest, ADialogThatACallbackOpensWorks) {
    // Each answer opens the next dialog from inside its callback, and the last two are both
    // choices. The second must survive the closing of the first, although they share a kind and
    // its slots.
    const Callback<> askAgain{&listener, [this] { dialogs().PopUpChoice("sure?", "", {}, note("sure"), {}); }};
    const Callback<> ask{&listener, [&] { dialogs().PopUpChoice("buy?", "", {}, askAgain, {}); }};
    dialogs().PopUpMessage("hello", "", ask);
    answer(dialogs().MessageObj, "OK");
    answer(dialogs().ChoiceObj, "Yes");
    answer(dialogs().ChoiceObj, "Yes");
    EXPECT_THAT(heard, ElementsAre("sure"));
}

TEST_F(DialogTest, WhatWasLeftBehindAHiddenCanvasDoesNotComeBack) {
    dialogs().PopUpGift();
    dialogs().PopUpBuyItem("hat", "", note("stale close"), note("coin"), note("dia"));
    // In this dialog No is the third answer, the one for "dia". The buy dialog still exists
    // afterwards, and the next dialog has to clear it away.
    answer(dialogs().BuyItemObj, "No");
    EXPECT_TRUE(dialogs().BuyItemObj);

    dialogs().PopUpAlert("done", "");
    EXPECT_FALSE(dialogs().BuyItemObj);
    EXPECT_FALSE(dialogs().GiftObj->activeInHierarchy());
    // The alert brought no callback of its own, so nothing more may be heard; a "stale close" here
    // would come from a slot the buy dialog had left filled.
    answer(dialogs().AlertObj, "Yes");
    EXPECT_THAT(heard, ElementsAre("dia"));
}

TEST_F(DialogTest, WhatMustFollowADialogOutlivesItsCallbackSlot) {
    dialogs().PopUpAlert("offline", "");
    // This is kept apart from the callback slots, so the message that follows does not displace
    // it; it runs after the message's own callback.
    dialogs().whenDismissed(note("leave"));
    dialogs().PopUpMessage("bonus", "", note("bonus"));
    // Twenty frames without an answer show that it waits for the dialogs to go and not for time to
    // pass.
    step(20);
    EXPECT_TRUE(heard.empty());
    answer(dialogs().MessageObj, "OK");
    EXPECT_THAT(heard, ElementsAre("bonus", "leave"));
}

// Starts each test on an active scene "Old". The member is set up before the constructor's body
// runs, so the scene is loaded by the time it is made active.
struct ScreensDialogs : DialogTest {
    ScreensDialogs() { scenes::setActive(old); }

    static Scene& load(const char* name) {
        scenes::define(name, [](Object&) {});
        return scenes::load(name);
    }
    Scene& old = load("Old");
};

TEST_F(ScreensDialogs, AScreenThatGoesClosesOnlyWhatWasOpenedOnIt) {
    dialogs().PopUpChoice("leave?", "", {}, note("left"), {});
    dialogs().PopUpMessage("bonus", "");
    scenes::setActive(load("New"));
    // The next screen reuses the message and opens a page of its own.
    dialogs().PopUpMessage("welcome", "");
    dialogs().PopUpAlert("first visit", "", note("read"));

    // The message was opened again on the new screen and now belongs to it, so of the old screen's
    // dialogs only the choice is left to close.
    dialogs().PopUpCloseOwn(old);
    EXPECT_FALSE(dialogs().ChoiceObj);
    EXPECT_EQ(textOf(dialogs().MessageObj, "MainteContents"), "welcome");
    EXPECT_TRUE(PopUpManager::PopUpCanvas->active());
    answer(dialogs().AlertObj, "OK");
    EXPECT_THAT(heard, ElementsAre("read"));
}

TEST_F(ScreensDialogs, WithNothingOfTheNextScreensItClosesAll) {
    dialogs().PopUpChoice("leave?", "", note("close"), note("left"), {});
    scenes::setActive(load("New"));
    // No dialog belongs to the new screen, so the canvas has to go too, and the callback slots are
    // emptied so that nothing from the old screen can run later.
    dialogs().PopUpCloseOwn(old);
    EXPECT_FALSE(dialogs().showing());
    EXPECT_FALSE(PopUpManager::PopUpCanvas->active());
    EXPECT_FALSE(dialogs().eventCallback || dialogs().eventCallback2);
}

TEST_F(ScreensDialogs, TheGiftBoxCountsAsTheScreensThatOpenedIt) {
    dialogs().PopUpGift();
    scenes::setActive(load("New"));
    dialogs().PopUpAlert("first visit", "");
    // The gift box is only hidden, so its reference stays valid and the test asks for visibility
    // instead.
    dialogs().PopUpCloseOwn(old);
    EXPECT_FALSE(dialogs().GiftObj->activeInHierarchy());
    EXPECT_TRUE(dialogs().AlertObj->activeInHierarchy());

    // The next screen's only dialog is the gift box, which is kept rather than destroyed; the canvas stays under it.
    Scene& leaving = scenes::active();
    scenes::setActive(load("Newer"));
    dialogs().PopUpGift();
    // The alert belongs to the leaving screen and is destroyed, while opening the gift box again
    // has made it the newest screen's.
    dialogs().PopUpCloseOwn(leaving);
    EXPECT_FALSE(dialogs().AlertObj);
    EXPECT_TRUE(dialogs().GiftObj->activeInHierarchy());
    EXPECT_TRUE(PopUpManager::PopUpCanvas->active());
}

TEST_F(DialogTest, TheCanvasGoesWithADialogThatClosesItself) {
    dialogs().PopUpGift();
    dialogs().GiftObj->destroy();
    // The dialog went without any button being pressed, so the canvas is put away in the course of
    // the next frame.
    step();
    EXPECT_FALSE(PopUpManager::PopUpCanvas->active());
}

TEST_F(DialogTest, TheStoreButtonOpensTheStorePage) {
    opener::setHandler([this](const std::string& address) { heard.push_back(address); });
    settings().useServer("https://example.com");
    dialogs().PopUpStore(note("close"));
    answer(dialogs().StoreObj, "Store");
    EXPECT_THAT(heard, ElementsAre(testing::MatchesRegex("https://example.com/.*&tmpdate=[0-9]{14}")));
    // The handler holds this test's object, so it must be taken off before the object ends.
    opener::setHandler({});
}

TEST_F(DialogTest, AGraphHearsTheButtonsOfItsDialog) {
    using Kind = PopUpConnection::POPUP_KIND;
    // The event depends on the kind as well as on the button: OK is the second event of a
    // FlagOnChoice but the first of a BuyItem.
    const std::tuple<Kind, const char*, const char*> cases[] = {
        {Kind::Choice, "Yes", "one"}, {Kind::Choice, "No", "two"},   {Kind::FlagOnChoice, "OK", "two"},
        {Kind::BuyItem, "OK", "one"}, {Kind::BuyItem, "Yes", "two"}, {Kind::BuyItem, "No", "three"},
    };
    for (const auto& [kind, button, event] : cases) {
        auto& machine = Object::create("Shop").add<graph::Machine>("Main");
        auto& ask = machine.state("Ask").add<PopUpConnection>();
        ask.popUpKind = kind;
        ask.obj = machine.object();
        ask.FSMreferenceName = "Main";
        std::tie(ask.eventText, ask.eventText2, ask.eventText3) = std::tuple("one", "two", "three");
        ask.closeFlag = true;
        // Only the expected event leads out of Ask. With a wrong one the graph would stay there
        // and no message would open.
        machine.on(event, "Answered");
        machine.state("Answered").call([] { dialogs().PopUpMessage("thanks", ""); });

        step();
        answer(kind == Kind::BuyItem ? dialogs().BuyItemObj : dialogs().ChoiceObj, button);
        EXPECT_TRUE(dialogs().MessageObj) << button << " should send " << event;
        EXPECT_FALSE(dialogs().BuyItemObj);
        // Closes the message, so that the next case cannot pass on this one's.
        dialogs().PopUpClose();
    }
}

TEST_F(DialogTest, TheMaintenanceSignGivesWayToATitle) {
    registerDialogs();
    const auto signShows = [](std::string_view title) {
        dialogs().PopUpMainte("closed", title);
        step();
        return dialogs().MainteObj->descendant("Icon").activeInHierarchy();
    };
    EXPECT_TRUE(signShows(""));
    EXPECT_FALSE(signShows("メンテナンス"));
    // The dialog was last shown without its sign, so the sign has to be switched on again.
    EXPECT_TRUE(signShows(""));
}

TEST_F(DialogTest, ArrayAutoResizeClosesTheGaps) {
    using Words = std::vector<std::string>;
    const auto edited = [](std::vector<int> positions, bool all, bool debug) {
        auto& machine = Object::create("List").add<graph::Machine>("Main");
        auto& action = machine.state("Edit").add<ArrayAutoResize<std::string>>();
        action.array = Words{"a", "b", "c", "", "e"};
        action.nullNumberList = positions;
        action.AllDelete = all;
        action.DEBUG = debug;
        step(2);
        return *action.array;
    };
    // Position 1 is removed once though it is listed twice, 9 lies past the end and is ignored,
    // and the empty string goes without being listed.
    EXPECT_THAT(edited({1, 1, 9}, false, false), ElementsAre("a", "c", "e"));
    EXPECT_THAT(edited({}, true, false), ElementsAre());
    // With DEBUG set, neither the listed position 0 nor AllDelete takes effect: "a" stays and the
    // result is that of the first call.
    EXPECT_THAT(edited({0}, true, true), ElementsAre("a", "c", "e"));
}

}  // namespace
}  // namespace app
