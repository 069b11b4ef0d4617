// The puzzle home's screen.

#include "app/dressup/shop/have_coin_dia.h"
#include "app/frame/header/header_system.h"
#include "app/frame/kit/kit.h"
#include "app/puzzle/home/credit_icons.h"
#include "app/puzzle/home/game_home.h"
#include "app/puzzle/home/score_boards.h"
#include "engine/assets/resources.h"

namespace app {
namespace {

using kit::kMargin;

// Measured from the top of the page's body. The credit card ends at 104 + 194 = 298, which leaves
// 20 above the first level.
constexpr float kLevelsTop = 318;
constexpr float kLevelHeight = 156;
constexpr float kRowGap = 18;
// The 3 is the number of level cards: 318 + 3 * (156 + 18) = 840. A further level needs this
// changed too.
constexpr float kSpecialGamesTop = kLevelsTop + 3 * (kLevelHeight + kRowGap);
constexpr float kSpecialGamesHeight = 190;
constexpr float kDockHeight = 160;

// What a level's card looks like and which game it starts. `play` is a pointer to a member, so the
// table can be constant and buildLevel() binds it to the home.
struct LevelCard {
    const char* name;
    const char* caption;
    const char* picture;
    Gradient shade;
    void (GameHome::*play)();
};

// The order must be that of common::puzzle::kLevels, since buildLevel() uses one index for both.
// GameHome's Easy, Normal and Hard follow the same order.
constexpr LevelCard kLevelCards[] = {
    {"Easy", "かんたん", "Puzzle/tile3", {Color::hex(0x6fdca8), Color::hex(0x35b783)}, &GameHome::PlayEasyGame},
    {"Normal", "ふつう", "Puzzle/tile2", {Color::hex(0xffbb66), Color::hex(0xf78f3a)}, &GameHome::PlayNormalGame},
    {"Hard", "むずかしい", "Puzzle/tile0", {Color::hex(0xff8aa5), Color::hex(0xee5279)}, &GameHome::PlayHardGame},
};

void buildCredits(Object& body, GameHome& home) {
    kit::picture(body, "Talent", at::topLeft({20, 62}, {262, 262})).object().add<CharacterIconCreate>();
    // The 212 makes room for the diamond counter on the right: its width of 196 and a gap of 16.
    addCoinDiaCounter(body, HaveCoinDia::HaveKind::COIN, at::topRight({kMargin + 212, 22}, {226, 64}));
    addCoinDiaCounter(body, HaveCoinDia::HaveKind::DIA, at::topRight({kMargin, 22}, {196, 64}));

    Object& card = kit::card(body, "CreditCard", at::topRight({kMargin, 104}, {438, 194}));
    buildCreditIcons(card, at::top(20, 68, 28, 20));
    kit::label(card, "Caption", at::bottomLeft({30, 58}, {180, 36}), "クレジット", kit::kSmall.bold().left());
    // GameHome::update() writes into this label in each frame, so it has to be set before the
    // first one.
    home.text = kit::label(card, "Time", at::bottomLeft({30, 12}, {180, 48}), "", kit::kHeading.left());
    kit::button(card, "Recover", at::bottomRight({22, 20}, {196, 72}), "回復", {&home, &GameHome::StaminaRecItem},
                kit::Style::Primary, "add");
}

/// Gives the label of the best score.
Text& buildLevel(Object& body, GameHome& home, int index) {
    const LevelCard& look = kLevelCards[index];
    const common::puzzle::Level& level = common::puzzle::kLevels[index];
    // Each card lies 174 below the one before: index 0 at 318, 1 at 492 and 2 at 666.
    Object& card =
        kit::card(body, look.name, at::top(kLevelsTop + index * (kLevelHeight + kRowGap), kLevelHeight, kMargin));
    kit::picture(kit::panel(card, "Plate", at::midLeft(16, {124, 124}), look.shade), "Tile", at::fill(8), look.picture);
    kit::label(card, "Title", at::topLeft({162, 18}, {220, 60}), look.caption, kit::kTitle.left());
    // Comes from the table that StaticStruct::level() gives out, so the card can't promise other
    // colours or moves than that level has.
    kit::label(card, "Detail", at::topLeft({376, 28}, {180, 44}), fmt::format("{}色・{}手", level.colors, level.moves),
               kit::kSmall.right());

    Object& best = kit::panel(card, "Best", at::bottomLeft({160, 20}, {396, 52}), kit::kPage, kit::kPill);
    kit::picture(best, "Icon", at::midLeft(12, {40, 40}), "Puzzle/trophy");
    kit::label(best, "Caption", at::left(58, 150), "ベストスコア", kit::kSmall.left());
    kit::icon(kit::panel(card, "Play", at::midRight(24, {88, 88}), look.shade, kit::kPill), "Icon",
              at::centre({56, 56}), "play_arrow", kit::kWhite);
    // The whole card is the button; the round "Play" plate is only a picture on it.
    kit::addButton(card, {&home, look.play}, kit::Click::MoveScene);
    // The dash stands until a score is written into the label.
    return kit::label(best, "Score", at::right(20, 170), "-", kit::kBody.bold().right());
}

/// Gives the label of the event's name.
Text& buildSpecialGames(Object& body, GameHome& home) {
    Object& practice =
        kit::card(body, "Practice", at::topRight({kMargin, kSpecialGamesTop}, {212, kSpecialGamesHeight}));
    kit::picture(practice, "Tile", at::topCentre(4, {104, 104}), "Puzzle/tile1");
    kit::label(practice, "Title", at::bottom(42, 42), "れんしゅう", kit::kHeading.sized(30));
    kit::label(practice, "Detail", at::bottom(12, 32), "クレジット不要", kit::kSmall.sized(22));
    // Needs no credit, as the caption says: PracticeMode() does not go through play().
    kit::addButton(practice, {&home, &GameHome::PracticeMode}, kit::Click::MoveScene);

    Object& event = kit::card(body, "Event", at::topLeft({kMargin, kSpecialGamesTop}, {460, kSpecialGamesHeight}),
                              {Color::hex(0xa98cf7), Color::hex(0x7260e0)});
    kit::picture(event, "Picture", at::midRight(6, {170, 170}), "Puzzle/event");
    kit::chip(event, "Chip", at::topLeft({24, 22}, {130, 40}), "開催中", kit::kBadge);
    kit::label(event, "Title", at::topLeft({26, 66}, {260, 60}), "イベント", kit::kTitle.onPicture().left());
    kit::addButton(event, {&home, &GameHome::EventGame}, kit::Click::MoveScene);
    // Empty until the event's name is known; buildGameHome() hands the label to addRanking().
    return kit::label(event, "Name", at::topLeft({26, 126}, {270, 42}), "", kit::kSmall.bold().onPicture().left());
}

Object& dockButton(Object& dock, std::string name, std::string_view symbolName, std::string caption,
                   Callback<> onClick) {
    Object& button = kit::group(dock, std::move(name), at::inRow(172));
    // buildDock() looks this child up by its name to hang the gift badge on it.
    Object& disc = kit::panel(button, "Disc", at::topCentre(18, {88, 88}), kit::kAccentSoft, kit::kPill);
    kit::icon(disc, "Icon", at::centre({50, 50}), symbolName);
    kit::label(button, "Text", at::top(110, 36), std::move(caption), kit::kSmall.sized(22).bold().in(kit::kInk));
    // The button sits on the group that is returned, so the caption can be tapped as well, and
    // GameHome finds it with get<Button>() on friendListObj.
    kit::addButton(button, std::move(onClick));
    return button;
}

void buildDock(Object& body, GameHome& home, Callback<> openRanking) {
    // The plate starts one corner radius below the screen's edge and is taller by as much. Its
    // lower round corners are thus out of sight, while its top stays at kDockHeight.
    kit::card(body, "DockPlate", at::bottom(-kit::kDialogRadius, kDockHeight + kit::kDialogRadius), kit::kWhite,
              kit::kDialogRadius);
    // A sibling of the plate and not its child, so the buttons keep clear of the part below the
    // edge.
    Object& dock = kit::row(body, "Dock", at::bottom(0, kDockHeight, 16), {.spacing = 0, .shareEqually = true});
    dockButton(dock, "Ranking", "emoji_events", "ランキング", std::move(openRanking));
    home.friendListObj = dockButton(dock, "FriendList", "volunteer_activism", "クレジット送信",
                                    {&home, &GameHome::GoingFriendListScene});
    Object& gift = dockButton(dock, "GiftBox", "card_giftcard", "ギフトBOX", {&home, &GameHome::GoingGiftScene});
    // showHoldings() reaches the disc again as the badge's parent, so the badge must stay its
    // direct child.
    home.markObj = kit::badge(gift.child("Disc"));
    home.updateObj = home.markObj->child("update");
    dockButton(dock, "More", "more_horiz", "その他", {&home, &GameHome::MenuOpen});
}

void buildMenu(Object& root, GameHome& home) {
    Object& menu = kit::dialog(root, "Menu", "その他", {kit::kDialogWidth, 400});
    home.menu = menu;
    // MenuOpen() toggles the dialog, so the same method serves this button and the dock's "More".
    kit::closeButton(menu, {&home, &GameHome::MenuOpen});
    Object& rows = kit::column(menu, "Rows", at::fill(40, kit::kDialogHeadHeight + 36, 40, 0));
    // `event` is copied as a view, not as a string, so it must refer to text that lives as long as
    // the menu, such as the constants of VelmorEvent.
    const auto raise = [&](std::string_view event) {
        return Callback<>(&home, [&home, event] { home.DispatchEvent(event); });
    };
    kit::menuRow(rows, "Friends", "group", "フレンドリスト", raise(VelmorEvent::FRIEND_LIST));
    kit::menuRow(rows, "Gifts", "redeem", "ギフト一覧", raise(VelmorEvent::GIFT));
}

}  // namespace

// The component comes first because the builders bind their buttons to it and fill its references.
void buildGameHome(Object& root) {
    auto& home = root.add<GameHome>();
    home.bgm_TopMenu = resource<Clip>("Sounds/bgm_home");

    Object& body = kit::page(root, "PUZZLE", {&home, &GameHome::BackTopMenu}, {.backdrop = "Kit/sky"});
    buildCredits(body, home);
    // A braced list is evaluated from left to right, so the cards are built, and their labels
    // passed, in the order easy, normal, hard.
    addBestScores(root, {buildLevel(body, home, 0), buildLevel(body, home, 1), buildLevel(body, home, 2)});
    // The innermost call runs first: the special games give the label of the event's name,
    // addRanking() takes it and gives the callback that opens the ranking, and the dock's button
    // receives that.
    buildDock(body, home, addRanking(root, buildSpecialGames(body, home)));
    buildMenu(root, home);

    // On a canvas of its own and hidden at first. GameHome shows it while a recovery is being
    // bought.
    home.pl = kit::canvas(root, "pl", kit::kOrderPanel);
    kit::buildBlockingGuard(*home.pl);
    home.pl->setActive(false);
}

}  // namespace app
