/*
 * Builds the footprint box, with its two tabs and list, and the profile pop-up that opens from a
 * row. One graph runs the box: it fetches both lists, counts the one whose tab is selected, and
 * makes the rows one by one. Each pop-up has a graph of its own, which fills the card from the
 * same shared lists and then waits in "Idle" for a relation button. When a relation changes, the
 * pop-up sends an event back to the box, which fetches again.
 */
#include "app/profile/footprints/foot_box.h"

#include "app/frame/dialog/pop_up_manager.h"
#include "app/frame/tutorial/tutorial.h"
#include "app/profile/footprints/foot_actions.h"
#include "app/profile/friends/friend_process.h"
#include "app/profile/friends/profile_card.h"

namespace app {
namespace {

using enum FootStanpSetting::FootSettingText;
using enum FootStanpProcess::FootKind;

// Shows the newly selected list from the data at hand, whereas "CHANGED" asks the server again.
constexpr const char* kTabEvent = "TAB";
constexpr const char* kChangedEvent = "CHANGED";

/// Points an action at the footprint that its machine's variables name.
FootStanpSetting& aim(FootStanpSetting& setting, FootStanpSetting::FootSettingText text) {
    graph::Machine& machine = setting.machine();
    setting.settingText = text;
    // These names are shared with openProfile and addRowState, which look up the same variables to
    // write the index or read the kind. A new name has to be changed in all of them.
    setting.i = machine.variable<int>("i");
    setting.isOutings = machine.variable<bool>("isOutings");
    setting.kind = machine.variable<int>("kind");
    return setting;
}

/// Says what was done, where the buttons were.
void showNote(const ProfileCard& card, const char* text) {
    // Hides all three groups, since the card does not record which one is showing.
    for (const char* buttons : {"flbt_view", "shbt_view", "rebt_view"}) card.body.child(buttons).setActive(false);
    card.note.text = text;
}

void buildProfile(Object& dialog, Callback<> changed) {
    kit::addDialog(dialog, "PROFILE", kProfileCardSize);
    const ProfileCard card = buildProfileCard(dialog);
    kit::label(dialog, "IDCaption", at::topCentre(416, {50, 36}).movedBy({-80, 0}), "ID", kit::kSmall);
    Text& id = kit::label(dialog, "ID", at::topCentre(416, {170, 36}).movedBy({30, 0}), "", kit::kSmall.left());
    kit::closeButton(dialog, {&dialog, &Object::destroy});

    // Made before the buttons, which need its senders. The states that answer those events are
    // added further down.
    auto& machine = dialog.add<graph::Machine>("Profile");
    addRelationButtons(card.body, {.request = machine.sender(RelationStates::kRequest),
                                   .approve = machine.sender(RelationStates::kApprove),
                                   .decline = machine.sender(RelationStates::kDecline),
                                   .remove = machine.sender(RelationStates::kRemove)});

    // No event leads here: the graph starts in this state, fills the card once and stays in "Idle"
    // afterwards.
    graph::State& fill = machine.state("Fill").then("Idle");
    for (const auto& [label, text] : {std::pair{&card.name, NAME},
                                      {&id, ID},
                                      {&card.month, BIRTH_MONTH},
                                      {&card.area, USER_ERIA},
                                      {&card.greeting, HITOKOTO}}) {
        aim(fill.add<FootStanpSetting>(), text).uiText = label;
    }
    // Has to come before `IMAGE_SET`, whose callback reads `kind` to choose how the mascot's icon
    // is looked up.
    aim(fill.add<FootStanpSetting>(), KIND);
    aim(fill.add<FootStanpSetting>(), IMAGE_SET);

    const RelationStates states{.id = id.object(),
                                .tell = [card](const char* text) { showNote(card, text); },
                                .bought = [card] { showPlacesBought(card.body); },
                                .changed = "Changed"};
    states.addTo(machine);
    // Passes the change on to the box and returns to "Idle", so the pop-up stays open with its
    // note.
    machine.state("Changed").call(changed).then("Idle");
}

void openProfile(graph::Machine& box, int row, bool outing) {
    const Template profile{"pop_can3", [&box](Object& dialog) { buildProfile(dialog, box.sender(kChangedEvent)); }};
    Object& dialog = profile.instantiate(&box.object());
    // "Fill" reads both variables, so they have to be set before that state runs.
    auto& machine = dialog.get<graph::Machine>();
    *machine.variable<int>("i") = row;
    *machine.variable<bool>("isOutings") = outing;
    kit::popIn(dialog);
}

void addRowState(graph::Machine& machine, Object& list) {
    const auto i = machine.variable<int>("i");
    const auto isOutings = machine.variable<bool>("isOutings");
    const auto kind = machine.variable<int>("kind");
    const auto row = machine.variable<Ref<Object>>("row");
    const auto icon = machine.variable<Sprite>("icon");

    // The row is made first, because the actions added after it look for its "Title" and "Detail"
    // children. The button copies `i` and `isOutings` as they are now: the third row must still
    // open index 2 after the loop has moved on.
    graph::State& state = machine.state("Row").then("Rows").call([=, &machine, &list] {
        *row = list.addChild("Row");
        kit::addListRow(**row);
        kit::addButton(
            **row, {&machine, [&machine, index = *i, outing = *isOutings] { openProfile(machine, index, outing); }});
    });
    aim(addOnChild<FootStanpSetting>(state, row, "Title"), NAME);
    aim(addOnChild<FootStanpSetting>(state, row, "Detail"), LOGIN_TIME);
    aim(state.add<FootStanpSetting>(), KIND);
    // The state waits here for the icon, so the call below finds it in `icon`. That variable is
    // reused by the next row.
    aim(state.add<FootStanpSetting>(), IMAGE_PLOFILE_SET).Image = icon;
    state.call([=] {
        (*row)->child("Icon").get<Image>().sprite = *icon;
        if (*kind != FootStanpSetting::kOfficial) return;
        kit::icon(**row, "Official", at::bottomLeft({96, 12}, {44, 44}), "verified", kit::kGold);
    });
}

void addGraph(graph::Machine& machine, const kit::Tabs& tabs, Object& list, Object& note) {
    const auto count = machine.variable<int>("count");
    const auto isOutings = machine.variable<bool>("isOutings");

    // The rows go first: their places in the lists are about to change.
    graph::State& fetch = machine.state("Fetch").call([&list] { list.destroyChildren(); });
    // A failure leads to "Show" too, which then works from the lists of the last reply that was
    // read. A tab event during the request starts "Fetch" over instead of taking the machine-wide
    // way to "Show".
    fetch.then("Show").on(RequestAction::kFailed, "Show").on(kTabEvent, "Fetch").add<FootStanpProcess>(GET_DATA);
    machine.state("Show")
        .call([&tabs, isOutings] { *isOutings = tabs.selected() == 1; })
        .branch([isOutings] { return *isOutings; }, "ShowOutings")
        .then("Clear")
        .add<FootStanpProcess>(FOOT_PRINTS)
        .frindNum = count;
    // Writes the same `count` as "Show" does, so "Rows" needs no knowledge of which list it runs
    // over.
    machine.state("ShowOutings").then("Clear").add<FootStanpProcess>(OUTING_MARK).frindNum = count;
    // A tab change gets here without passing "Fetch", so the other list's rows have to be removed
    // here as well.
    machine.state("Clear").then("Rows").call([=, &list, &note] {
        list.destroyChildren();
        note.setActive(*count == 0);
        note.child("Text").get<Text>().text =
            *isOutings ? "まだおでかけしていません。\nフレンドのお部屋に遊びに行くと\nここに残ります。"
                       : "まだあしあとはありません。";
    });
    // With two entries, "Row" runs for `i` 0 and 1 and returns here each time, and then "Idle"
    // follows.
    machine.state("Rows").forEach(count, machine.variable<int>("i"), "Row").then("Idle");
    addRowState(machine, list);
    machine.state("Idle");
    machine.on(kTabEvent, "Show");
    machine.on(kChangedEvent, "Fetch");
}

}  // namespace

void buildFootBox(Object& root) {
    Object& dialog = root.addChild("Box");
    kit::addListDialog(dialog, "あしあと");
    kit::closeButton(dialog, {&root, &Object::destroy});
    // When the root does not sit directly on the dialog service's canvas, the box brings its own
    // canvas and pop-in.
    if (!PopUpManager::PopUpCanvas || root.parent() != PopUpManager::PopUpCanvas.get()) {
        Canvas::cover(root, kit::kOrderPanel);
        kit::popIn(dialog);
    }
    root.add<TutorialFootStanp>();

    // The machine comes before the tabs, which need its sender, and its states come after them,
    // because "Show" reads the selected tab.
    auto& machine = root.add<graph::Machine>("Footprints");
    Object& body = kit::group(dialog, "Body", at::fill(0, kit::kDialogHeadHeight, 0, kit::kMargin));
    const auto& tabs = kit::tabs(body, "Tabs", at::top(24, 100, kit::kMargin), {"あしあと", "おでかけ"},
                                 {&machine, machine.sender(kTabEvent)});
    Object& note = kit::emptyNote(body, "Empty", "pets", "");
    note.setActive(false);
    addGraph(machine, tabs, kit::scrollColumn(body, "List", at::fill(0, 132, 0, 0), {.spacing = 16, .padding = 12}),
             note);
}

}  // namespace app
