/*
 * Builds the gift box and the graph that runs it. The graph fetches the list, clears and refills
 * the rows for the open tab, then rests in "Idle" until a tab or the submit button sends an event.
 * Submitting collects the ids of the ticked rows one at a time, then either receives those gifts
 * or removes them from the history, and shows the rows anew. `GiftBoxView` holds the widgets,
 * while the filling and the collecting loop share the graph's variables "count", "i" and "row".
 */
#include "app/profile/gifts/gift_box.h"

#include "app/frame/dialog/graph_actions.h"
#include "app/frame/kit/kit.h"
#include "app/profile/gifts/gift_actions.h"

namespace app {
namespace {

using enum GetGiftServer::GIFT_KIND;
using Kind = GiftKindNum::ITEM_KIND;

constexpr const char* kTabEvent = "TAB";
constexpr const char* kSubmitEvent = "SUBMIT";

/// The widgets of the box, which its graph fills and reads.
class GiftBoxView : public Component {
public:
    Ref<kit::Tabs> tabs;
    Ref<Object> list, emptyNote;
    Ref<Button> selectAll, submit;

    // Tab 1 is the second caption given to `kit::tabs` in `buildGiftBox`, so this depends on their
    // order.
    bool showsReceived() const { return tabs->selected() == 1; }

    // Runs before the new rows are built, so the caller has to pass how many will follow; 0 brings
    // up the note. The note and the submit button take their wording from the open tab.
    void clear(int rowsToCome) {
        rows_.clear();
        list->destroyChildren();
        emptyNote->setActive(rowsToCome == 0);
        emptyNote->child("Text").get<Text>().text =
            showsReceived() ? "受け取ったギフトはありません。" : "いま届いているギフトはありません。";
        submit->object().child("Text").get<Text>().text = showsReceived() ? "履歴から消す" : "受け取る";
    }

    Object& addRow() {
        Object& row = kit::card(*list, "Row", at::inColumn(168));
        kit::panel(row, "Disc", at::midLeft(20, {104, 104}), kit::kAccentSoft, kit::kPill);
        kit::label(row, "Name", at::top(18, 48, 142, 230), "", kit::kHeading.sized(30).left());
        kit::label(row, "ItemNum", at::topRight({92, 18}, {110, 48}), "", kit::kHeading.right().in(kit::kAccentDeep));
        kit::label(row, "Comment", at::top(68, 44, 142, 84), "", kit::kBody.sized(26).left());
        kit::label(row, "Limit", at::top(112, 38, 142, 84), "", kit::kSmall.sized(22).left());
        // These two labels only store data on the row: the gift's id and its item id, which the
        // graph's actions read back by name.
        for (const char* hidden : {"ID", "Kind"}) kit::label(row, hidden, at::fill(), "").object().setActive(false);
        rows_.emplace_back(kit::addCheck(row));
        return row;
    }

    std::vector<Ref<Object>> ticked() const {
        std::vector<Ref<Object>> found;
        for (const auto& row : rows_) {
            if (row->isOn()) found.emplace_back(row->object());
        }
        return found;
    }

    /// Ticks every row, or if all are ticked, none.
    void tickAll() {
        // With 2 of 3 ticked, 2 < 3 turns all on; with 3 of 3 it turns all off.
        const bool on = ticked().size() < rows_.size();
        for (const auto& row : rows_) row->setOn(on);
    }

private:
    void lateUpdate() override {
        selectAll->interactable = !rows_.empty();
        submit->interactable = !ticked().empty();
    }

    std::vector<Ref<Toggle>> rows_;
};

void addPicture(Object& disc, Kind kind) {
    const auto picture = [&](std::string_view path) { kit::picture(disc, "Icon", at::centre({76, 76}), path); };
    const auto symbol = [&](std::string_view name) { kit::icon(disc, "Icon", at::centre({60, 60}), name); };
    switch (kind) {
        case Kind::COIN: return picture("Kit/coin");
        case Kind::DIA: return picture("Kit/dia");
        case Kind::CREDIT: return picture("Kit/credit");
        case Kind::ACCESSORIES: return symbol("checkroom");
        case Kind::FURNITURE: return symbol("chair");
        case Kind::MASCOT: return symbol("pets");
        case Kind::NULL_: return symbol("redeem");
    }
}

/// What the actions leave undone on a row.
void finishRow(Object& row, const GiftData& gift, Kind kind, bool received) {
    addPicture(row.child("Disc"), kind);
    row.child("Name").get<Text>().text = gift.itemName;
    // The amount is right-aligned, so the "×" moves left by the text's width, up to the label's
    // own 110: an amount 40 wide puts it at 94 + 40 = 134 from the right. The amount must be
    // written by then.
    const float digits = std::min(row.child("ItemNum").get<Text>().preferredWidth(), row.child("ItemNum").size().x);
    kit::label(row, "Times", at::topRight({94 + digits, 20}, {28, 48}), "×", kit::kSmall.in(kit::kAccentDeep));
    if (received) row.child("Limit").get<Text>().text = "受け取り済み";
}

// Actions of one machine share "count" and "ids" by name, which is how the ids added in "Pick"
// reach the action that sends them.
GetGiftServer& addProcess(graph::State& state, GetGiftServer::GIFT_KIND kind) {
    auto& process = state.add<GetGiftServer>();
    process.giftProcessKind = kind;
    process.giftCount = process.machine().variable<int>("count");
    process.giftIDList = process.machine().variable<std::vector<std::string>>("ids");
    return process;
}

void addListStates(graph::Machine& machine, GiftBoxView& view) {
    const auto count = machine.variable<int>("count");
    const auto i = machine.variable<int>("i");
    const auto received = machine.variable<int>("received");
    const auto kind = machine.variable<int>("kind");
    const auto row = machine.variable<Ref<Object>>("row");

    addProcess(machine.state("Fetch").then("Show").on(RequestAction::kFailed, "Show"), LIST);
    graph::State& show = machine.state("Show").call([&view, received] { *received = view.showsReceived(); });
    // Counts the waiting gifts; for the other tab, "ShowReceived" puts its own count in the same
    // variable before "Clear" reads it.
    addProcess(show.branch([received] { return *received == 1; }, "ShowReceived").then("Clear"), GIFT_COUNT);
    addProcess(machine.state("ShowReceived").then("Clear"), ALREADYS_COUNT);
    machine.state("Clear").call([&view, count] { view.clear(*count); }).then("Rows");
    machine.state("Rows").forEach(count, i, "Row").then("Idle");

    // The order counts here: the row must exist before texts are written to its children, the kind
    // is worked out from the text of "Kind", and `finishRow` needs both that kind and the written
    // amount.
    graph::State& fill = machine.state("Row").then("Rows").call([&view, row] { *row = view.addRow(); });
    using enum GiftSetting::SettingText;
    for (const auto& [child, text] :
         {std::pair{"Comment", COMENT}, {"ID", ID}, {"ItemNum", ITEM_COUNT}, {"Kind", KIND}, {"Limit", LIMIT_TIME}}) {
        auto& setting = addOnChild<GiftSetting>(fill, row, child);
        setting.settingText = text;
        setting.i = i;
        setting.isAlreadysFlag = received;
    }
    addOnChild<GiftKindNum>(fill, row, "Kind").giftNumKind = kind;
    fill.call([=] { finishRow(**row, *GetGiftServer::giftAt(*i, *received), static_cast<Kind>(*kind), *received); });
}

void addSubmitStates(graph::Machine& machine, GiftBoxView& view) {
    const auto count = machine.variable<int>("count");
    const auto i = machine.variable<int>("i");
    const auto row = machine.variable<Ref<Object>>("row");
    const auto ticked = machine.variable<std::vector<Ref<Object>>>("ticked");
    const auto summary = machine.variable<std::string>("summary");

    machine.state("Submit")
        .call([=, &view] {
            *ticked = view.ticked();
            *count = static_cast<int>(ticked->size());
            summary->clear();
        })
        .then("Picks");
    machine.state("Picks")
        .forEach(count, i, "Pick")
        .branch([&view] { return view.showsReceived(); }, "Disable")
        .then("Receive");
    // Here `row` holds the hidden "ID" label and not the whole row, as `ADD` takes the text of its
    // `gameObject`.
    graph::State& pick = machine.state("Pick").then("Picks").call([=] { *row = (*ticked)[*i]->child("ID"); });
    addProcess(pick, ADD).gameObject = row;

    // Success goes to "Show" without a fetch, since `getJson` has already put the reply in
    // `giftList`; after a failure the list is asked for again.
    addProcess(machine.state("Disable").then("Show").on(RequestAction::kFailed, "Fetch"), DISABLE);

    graph::State& receive = machine.state("Receive").then("Show").on(RequestAction::kFailed, "Fetch");
    addProcess(receive, RECEIVE);
    // Adds up the amounts on the ticked rows, which stay until "Clear", and comes before the
    // pop-up that shows the text it writes.
    auto& sums = receive.add<GiftTextSetting>();
    sums.giftObjList = ticked;
    sums.uiText = summary;
    auto& message = receive.add<PopUpConnection>();
    message.popUpKind = PopUpConnection::POPUP_KIND::GiftMassage;
    message.text = summary;
    message.title = "GIFT";
}

void buildGiftBox(Object& box) {
    auto& machine = box.add<graph::Machine>("GiftBox");
    auto& view = box.add<GiftBoxView>();
    view.tabs = kit::tabs(box, "Tabs", at::top(24, 100, kit::kMargin), {"未受け取り", "受け取り済み"},
                          {&machine, machine.sender(kTabEvent)});
    view.emptyNote = kit::emptyNote(box, "Empty", "redeem", "");
    // Hidden until `clear` knows the count, so that an empty box isn't announced while the list is
    // on its way.
    view.emptyNote->setActive(false);
    view.list =
        kit::scrollColumn(box, "List", at::fill(0, 132, 0, kit::kDialogFootHeight), {.spacing = 16, .padding = 12});
    view.selectAll = kit::button(box, "SelectAll", kit::dialogButtonLeft(), "すべて選択",
                                 {&view, &GiftBoxView::tickAll}, kit::Style::Secondary);
    view.submit = kit::button(box, "Submit", kit::dialogButtonRight(), "受け取る", machine.sender(kSubmitEvent));

    addListStates(machine, view);
    addSubmitStates(machine, view);
    // These events are handled in "Idle" alone, so neither starts work from a state in the midst
    // of a request or a loop.
    machine.state("Idle").on(kTabEvent, "Show").on(kSubmitEvent, "Submit");
}

}  // namespace

void buildGiftScene(Object& root) { buildGiftBox(kit::page(root, "GIFT", {&root.add<Gift>(), &Gift::back})); }

void buildGiftDialog(Object& dialog) {
    kit::addListDialog(dialog, "GIFT");
    buildGiftBox(kit::group(dialog, "Box", at::fill(0, kit::kDialogHeadHeight, 0, 0)));
    kit::closeButton(dialog, {&dialog, &Object::destroy});
}

}  // namespace app
