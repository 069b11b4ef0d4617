/*
 * Builds the friend-list screen: a tab bar over three panels, of which TagScript shows one, and a
 * button for the footprint box. The friends and the received requests use the same panel code,
 * whose graph fetches a list, counts it and adds a row for each entry. The search panel has a
 * graph that only waits for a request to be sent. All three graphs get the relation states from
 * RelationStates, which act on whichever object the variable "id" holds.
 */
#include "app/profile/friends/friend_list.h"

#include "app/frame/dialog/pop_up_manager.h"
#include "app/profile/friends/friend_places.h"
#include "app/profile/friends/friend_process.h"
#include "app/profile/friends/profile_card.h"
#include "app/profile/roster/icons.h"
#include "platform/text.h"

namespace app {

// Sets all three panels every time, so it does not matter which was open. The three refs must be
// filled in before start() makes the first call.
void TagScript::showOnly(const Ref<Object>& shown) {
    for (const auto& panel : {friend_, unapproved, search}) panel->setActive(panel == shown);
}

namespace {

using enum FriendProcess::FRIEND_PROCESS_KIND;

// Kept free under every panel for the footprints button, which stays in place whichever tab is
// open.
constexpr float kFootHeight = 140;

void alert(const char* text) { PopUpManager::Instance().PopUpAlert(text, ""); }

void addRelationStates(graph::Machine& machine, std::string changed) {
    // The variable itself is passed on, not its present value, so a row can put its own id object
    // there just before it sends an event.
    const RelationStates states{.id = machine.variable<Ref<Object>>("id"),
                                .tell = alert,
                                .bought = [] { alert(friendPlaces::kBoughtText); },
                                .changed = std::move(changed)};
    states.addTo(machine);
}

Object& addPanel(Object& body, std::string name) {
    // The top inset of 136 clears the tab bar, which starts at 24 and is 100 high, by 12.
    Object& panel = kit::group(body, std::move(name), at::fill(0, 136, 0, kFootHeight));
    // Hidden until TagScript's start() shows the first panel.
    panel.setActive(false);
    return panel;
}

/// A row whose buttons make its hidden "ID" the one that the graph works on.
void addRow(Object& list, const FriendData& person, bool asking, graph::Machine& machine) {
    Object& row = list.addChild("Row");
    // The width keeps the texts clear of the buttons: two for a request, one for a friend.
    kit::addListRow(row, asking ? kAnswerButtonsWidth : 124);
    row.child("Icon").get<Image>().sprite = icons::builtInMascot(person.mascotId);
    row.child("Title").get<Text>().text = person.name;
    row.child("Detail").get<Text>().text = shortGreeting(person.greeting);
    // Carries the user's id as text, because FriendProcess reads it from a text control. It is
    // hidden, as the number is only for the graph.
    Object& id = kit::label(row, "ID", at::fill(), std::to_string(person.userId)).object();
    id.setActive(false);

    const auto sender = [&](const char* event) -> Callback<> {
        // The id object has to be in the variable before the event goes out, since the state that
        // the event leads to reads the user from it.
        return {&machine, [&machine, &id, event] {
                    *machine.variable<Ref<Object>>("id") = id;
                    machine.send(event);
                }};
    };
    if (asking) return addAnswerButtons(row, sender(RelationStates::kApprove), sender(RelationStates::kDecline));
    kit::iconButton(row, "Remove", at::midRight(20, Vec2(kit::kTouch)), "person_remove",
                    sender(RelationStates::kRemove), kit::kSecondary);
}

/// The friends, or those who are `asking` to be. The graph starts over each time the panel is shown.
void buildListPanel(Object& panel, bool asking, std::string emptyText) {
    Object& note = kit::emptyNote(panel, "Empty", asking ? "mark_email_read" : "group", std::move(emptyText));
    note.setActive(false);
    Object& list = kit::scrollColumn(panel, "List", at::fill(), {.padding = 12});

    auto& machine = panel.add<graph::Machine>("Friends");
    const auto count = machine.variable<int>("count");
    const auto i = machine.variable<int>("i");

    // The old rows go before the request is sent, so none of them can be pressed while the list is
    // being replaced.
    graph::State& fetch = machine.state("Fetch").call([&list] { list.destroyChildren(); });
    // The order matters: this action brings the list, the next one counts it, and the call after
    // that shows the note if the count is 0. A failed request skips to "Idle" with no rows.
    fetch.add<FriendProcess>(asking ? REQUEST_LIST : LIST);
    fetch.add<FriendProcess>(asking ? FRIEND_REQUEST_NUM : SET_FRIENDS_NUM).frindNum = count;
    fetch.call([&note, count] { note.setActive(*count == 0); }).then("Rows").on(RequestAction::kFailed, "Idle");
    machine.state("Rows").forEach(count, i, "Row").then("Idle");
    // Reads the shared `friendList` by index, so it must still hold the list that was counted in
    // "Fetch".
    machine.state("Row")
        .call([&list, &machine, i, asking] { addRow(list, FriendProcess::friendList.friends[*i], asking, machine); })
        .then("Rows");
    // After a change the whole list is fetched again, which also drops the row that was answered
    // or removed.
    addRelationStates(machine, "Fetch");
}

/// Opens the footprint box, and once that is gone has the open tab start over: the box can answer requests too.
class FootprintsButton : public Component {
public:
    Ref<Object> panels;

    void open() {
        PopUpManager::Instance().PopUpFootStanp();
        open_ = true;
    }

private:
    void update() override {
        // Waits until no dialog is showing. Clearing the flag next keeps it to one restart for
        // each opening.
        if (!open_ || PopUpManager::Instance().showing()) return;
        open_ = false;
        for (auto* machine : panels->allInChildren<graph::Machine>()) {
            machine->setEnabled(false);
            machine->setEnabled(true);
        }
    }

    bool open_ = false;
};

void buildSearchPanel(Object& panel) {
    auto& machine = panel.add<graph::Machine>("Search");
    // The graph starts here and does nothing until a button sends an event.
    machine.state("Idle");
    Object& own = buildOwnIdCard(panel).child("my_idtx");
    // Lets the number use the card's full width, without the 270 that buildOwnIdCard keeps free
    // beside it.
    at::top(96, kit::kTouch, kit::kMargin).applyTo(own);

    // Set once, to the text of the entry field, so each request reads what is typed at that time.
    const auto id = machine.variable<Ref<Object>>("id");
    // FriendProcess waits for as long as its text holds no number. An empty field therefore has to
    // be turned away here, or the graph would sit in the request state.
    const auto request = [&machine, id] {
        if (!text::parseInt((*id)->get<Text>().text)) return alert("IDを入力してください。");
        machine.send(RelationStates::kRequest);
    };
    *id = buildIdEntry(panel, "申請", "person_add", {&machine, request}).object();
    // There is no list to refresh on this panel, so a change just leads back to waiting.
    addRelationStates(machine, "Idle");
}

}  // namespace

void buildFriendList(Object& root) {
    auto& screen = root.add<FriendList>();
    Object& body = kit::page(root, "FRIEND LIST", {&screen, &FriendList::back});

    auto& tags = body.add<TagScript>();
    // The array follows the order of the tab captions below: 0 is the friends, 1 the unapproved
    // requests, 2 the search.
    const auto select = [&tags](int tab) {
        constexpr std::array kPush{&TagScript::FriendsTagPush, &TagScript::UnapprovedTagPush,
                                   &TagScript::SearchTagPush};
        (tags.*kPush[tab])();
    };
    kit::tabs(body, "Tabs", at::top(24, 100, kit::kMargin), {"フレンド", "未承認", "申請する"}, {&tags, select});
    tags.friend_ = addPanel(body, "friend");
    buildListPanel(*tags.friend_, false, "まだフレンドがいません。\nIDで申請してみましょう。");
    tags.unapproved = addPanel(body, "unapproved");
    buildListPanel(*tags.unapproved, true, "届いている申請はありません。");
    tags.search = addPanel(body, "search");
    buildSearchPanel(*tags.search);

    auto& footprints = body.add<FootprintsButton>();
    // The body holds all three panels, so the search for graphs to restart starts from there.
    footprints.panels = body;
    kit::button(body, "Footprints", at::bottomCentre(kit::kMargin, {420, kit::kTouch}), "あしあとを見る",
                {&footprints, &FootprintsButton::open}, kit::Style::Secondary, "pets");
}

}  // namespace app
