/*
 * Drives two score displays with state machines added to the host: a fetch state requests the
 * data, and later states copy it from the request classes' static results into text. The
 * best-score machine runs straight through. The ranking machine first fetches only to show the
 * event's name, then waits for "OPEN", which fetches again, gets a count, refills the dialog row
 * by row and pops it in.
 */
#include "app/puzzle/home/score_boards.h"

#include "app/frame/kit/kit.h"
#include "app/puzzle/board/displays.h"
#include "app/puzzle/home/score_actions.h"

namespace app {
namespace {

constexpr Color kMedals[] = {Color::hex(0xf5b52e), Color::hex(0xa3b3c9), Color::hex(0xdb935f)};

// Empty or non-numeric text gives 0, and a value out of range is clamped to the nearest limit.
int64_t numberIn(const std::string& digits) { return std::strtoll(digits.c_str(), nullptr, 10); }

Object& buildRankingDialog(Object& host) {
    Object& dialog = kit::dialog(host, "Ranking", "イベントランキング", {690, 1080});
    kit::closeButton(dialog, {&dialog, [&dialog] { dialog.setActive(false); }});
    kit::label(dialog, "Name", at::top(112, 52, kit::kMargin), "", kit::kHeading.sized(34));
    kit::label(dialog, "Contents", at::top(164, 76, kit::kMargin), "", kit::kSmall);

    Object& well = kit::panel(dialog, "Well", at::fill(24, 252, 24, 132), kit::kPage);
    kit::scrollColumn(well, "List", at::fill(), {.spacing = 12, .padding = 18, .margin = 18});
    kit::emptyNote(well, "Empty", "emoji_events", "まだ参加者がいません。\n一番のりをめざそう！");

    Object& own = kit::panel(dialog, "Own", at::bottom(26, 88, 24), kit::kAccentSoft, kit::kPill);
    kit::label(own, "Caption", at::fill(40, 0, 0, 0), "あなたの順位", kit::kBody.bold().left().in(kit::kAccentDeep));
    kit::label(own, "Rank", at::right(40, 280), "", kit::kTitle.right());
    return dialog;
}

// Must run before addEntry, as it removes the rows left from an earlier opening. A youRank of 0 or
// less is shown as not taking part.
void showEvent(Object& dialog, const RankingList& list) {
    dialog.child("Name").get<Text>().text = list.name;
    dialog.child("Contents").get<Text>().text = list.contents;
    dialog.child("Own/Rank").get<Text>().text = list.youRank > 0 ? fmt::format("{}位", list.youRank) : "未参加";
    dialog.child("Well/Empty").setActive(list.ranking.empty());
    dialog.descendant("Content").destroyChildren();
}

void addEntry(Object& dialog, const EventRanking& entry) {
    Object& row = kit::card(dialog.descendant("Content"), "Entry", at::inColumn(92));
    const int64_t rank = numberIn(entry.rank);
    // Rank "2" takes kMedals[1]; rank "4", or text that parses to 0, gets the plain disc, so the
    // index stays inside the array.
    const bool medal = rank >= 1 && rank <= std::ssize(kMedals);
    Object& disc =
        kit::panel(row, "Rank", at::midLeft(16, {60, 60}), medal ? kMedals[rank - 1] : kit::kWell, kit::kPill);
    kit::label(disc, "Text", at::fill(), entry.rank, kit::kBody.bold().in(medal ? kit::kWhite : kit::kInk));
    kit::label(row, "Name", at::fill(94, 0, 210, 0), entry.name, kit::kBody.left());
    kit::label(row, "Score", at::right(24, 180), withCommas(numberIn(entry.score)), kit::kHeading.right());
}

}  // namespace

void addBestScores(Object& host, std::array<Ref<Text>, 3> labels) {
    // Called after this function has returned, so the labels are captured by copy and the scores
    // are read only then.
    const auto show = [labels] {
        const GetScore& best = GetMyBestScore::myBestScore;
        const std::array scores{best.easy, best.normal, best.hard};
        for (size_t level = 0; level < labels.size(); ++level)
            labels[level]->text = withCommas(numberIn(scores[level]));
    };
    auto& machine = host.add<graph::Machine>("BestScores");
    machine.state("Fetch").then("Show").add<GetMyBestScore>();
    machine.state("Show").call(show);
}

Callback<> addRanking(Object& host, Text& eventName) {
    Object& dialog = buildRankingDialog(host);
    const RankingList& list = GetRankingServer::rankingList;
    auto& machine = host.add<graph::Machine>("Ranking");
    const auto count = machine.variable<int>("count");
    const auto row = machine.variable<int>("row");

    machine.state("Preview").then("Name").add<GetRankingServer>();
    machine.state("Name").call([&] { eventName.text = list.name; });

    machine.on("OPEN", "Fetch");
    machine.state("Fetch").then("Count").add<GetRankingServer>();
    // Uses the same request class in its count mode; the variable it is given also bounds the loop
    // in "Rows".
    auto& counting = machine.state("Count").then("Event").add<GetRankingServer>();
    counting.rankingKind = GetRankingServer::RANKING_KIND::RANKING_COUNT;
    counting.rankingCount = count;
    machine.state("Event").call([&] { showEvent(dialog, list); }).then("Rows");
    machine.state("Rows").forEach(count, row, "Row").then("Open");
    // The handle `row` is a local, so it is copied; the reference captures name objects that live
    // outside this function.
    machine.state("Row").call([&, row] { addEntry(dialog, list.ranking.at(*row)); }).then("Rows");
    // Passing through "Name" again also refreshes the event's name outside the dialog.
    machine.state("Open").call([&] { kit::popIn(dialog); }).then("Name");
    return machine.sender("OPEN");
}

}  // namespace app
