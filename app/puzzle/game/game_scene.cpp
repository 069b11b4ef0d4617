// The puzzle's scene. From back to front: the backdrop's canvas, the camera that shows the tiles, the displays' canvas,
// the results and the pause menu.

#include "app/frame/components/effects.h"
#include "app/frame/header/header_system.h"
#include "app/frame/kit/kit.h"
#include "app/puzzle/board/debug_mode.h"
#include "app/puzzle/board/displays.h"
#include "app/puzzle/board/elase_pieses.h"
#include "app/puzzle/board/piece.h"
#include "app/puzzle/board/piece_counter.h"
#include "app/puzzle/board/search_piece_kind.h"
#include "app/puzzle/board/sound.h"
#include "app/puzzle/board/sprite_manager.h"
#include "app/puzzle/game/game.h"
#include "app/puzzle/game/pause_menu.h"
#include "app/puzzle/game/quest_prosecc.h"
#include "app/puzzle/game/result_panels.h"
#include "app/puzzle/game/start_panel.h"
#include "app/puzzle/game/timer.h"
#include "app/puzzle/home/game_home.h"
#include "engine/assets/resources.h"
#include "engine/effects/particles.h"
#include "engine/physics/touch_box.h"
#include "engine/tween/tween.h"

namespace app {
namespace {

/// A cell's width in the world and on the screen.
constexpr float kCellUnits = 1.78f;
constexpr float kCellPixels = 88;
// About 0.0202 units, so the board's 728 pixels span about 14.7 units of the world.
constexpr float kUnitsPerPixel = kCellUnits / kCellPixels;
/// The board with its rim, and its middle from that of the screen.
constexpr float kBoardPixels = 728;
// Negative y points down: the board's middle lies 117 pixels below the screen's.
constexpr Vec2 kBoardOffset{0, -117};
/// The point of the world that lies at the middle of the screen.
constexpr Vec2 kWorldCentre{0.2f, 0};

constexpr int kEventMoves = 25;
constexpr float kTimeAttackSeconds = 60;
/// More than anybody can make in that time.
constexpr int kTimeAttackMoves = 999;

constexpr float kCardHeight = 132;
constexpr float kCardTop = 36;
constexpr Vec2 kLeftCard{160, kCardHeight};
constexpr Vec2 kMissionCard{230, kCardHeight};
constexpr float kCardGap = 16;

/// Springs up each time it is shown, and hides itself when the tiles are about to fly out.
class ShuffleBanner : public Component {
    // Activating the object is all a caller has to do; the banner springs up and hides again 1.5
    // seconds later, ready for the next time.
    void onEnable() override {
        kit::popIn(object());
        after(1.5f, {this, [this] { object().setActive(false); }});
    }
};

// The picture sits on a child, so it can be moved or scaled without the touch box on the tile
// itself.
void buildTile(Object& tile) {
    auto& piece = tile.add<Piece>();
    piece.m_sprite = tile.addChild("Face").add<SpriteRenderer>();
    piece.controller = {.degrees = 9, .secondsPerSwing = 0.8f};
    // As wide as the cell spacing, so neighbouring boxes meet without a gap or an overlap.
    tile.add<TouchBox>().size = Vec2(kCellUnits);
}

// Builds what is seen where a tile is erased: a burst of six falling stars over one flash that
// stays in place.
void buildEraseEffect(Object& effect) {
    auto& stars = effect.add<ParticleSystem>();
    stars.sprite = resource<Sprite>("Puzzle/star");
    stars.colors = {kit::kGold, kit::kWhite};
    stars.duration = 0.6f;
    stars.burst = 6;
    stars.speed = {3.5f, 7};
    stars.drag = 4;
    stars.gravity = {0, -5};
    stars.lifetime = {0.4f, 0.6f};
    stars.size = {0.5f, 0.9f};
    stars.spin = {-300, 300};
    stars.endScale = 0.3f;
    // Effects are made anew from a template during play; without this the finished ones would pile
    // up.
    effect.add<AutoDestroy>();

    // A child, so it goes when the effect goes. Its 0.35 seconds end within the stars' 0.6, and
    // equal bounds leave nothing to chance.
    auto& flash = effect.addChild("Flash").add<ParticleSystem>();
    flash.sprite = resource<Sprite>("Puzzle/flash");
    flash.burst = 1;
    flash.speed = {0, 0};
    flash.lifetime = {0.35f, 0.35f};
    flash.size = {1.6f, 1.6f};
    flash.endScale = 1.6f;
}

// Sets up a square view of the world that covers just the board's part of the screen. Viewport,
// position and size derive from the same constants, so a change to one of those keeps tiles and
// board picture aligned.
Camera& buildCamera(Object& root) {
    auto& camera = root.addChild("Camera").add<Camera>();
    camera.object().tag = Camera::kMainTag;
    // The board's offset in pixels becomes world units: y is -117 * 0.0202, about -2.37, and x
    // stays 0.2.
    camera.object().setPosition({kWorldCentre + kBoardOffset * kUnitsPerPixel, -10});
    camera.viewport = Rect::around(kScreenSize / 2.f + kBoardOffset, Vec2(kBoardPixels));
    // Half the view's height: 364 pixels are about 7.36 units, which makes a cell 88 pixels wide.
    // Game::FadIn() later adapts this size to the screen's aspect.
    camera.orthographicSize = kBoardPixels / 2 * kUnitsPerPixel;
    // Without a background of its own the camera leaves the backdrop's canvas visible behind the
    // tiles.
    camera.background.reset();
    camera.order = 0;
    camera.object().add<TouchBoxView>(camera);
    return camera;
}

void buildBackdrop(Object& root, BordManager& board) {
    Object& canvas = kit::canvas(root, "Backdrop", kit::kOrderBackdrop);
    // The background and the pattern get a place here but no picture; the board keeps references
    // to both.
    board.backGround = canvas.addChild("Background").add<Image>();
    at::fill().applyTo(board.backGround->object());
    board.backGroundPattern = kit::picture(canvas, "Pattern", at::top(0, 440));
    kit::picture(canvas, "Talent", at::topLeft({24, 186}, {250, 250})).object().add<CharacterIconCreate>();
    // Shares its size and offset with the camera's viewport, so the tiles appear inside the rim.
    kit::picture(canvas, "Board", at::centre(Vec2(kBoardPixels), kBoardOffset), "Puzzle/board");
}

// Needs board.camera, whose position centres the tiles.
void buildField(Object& bord, BordManager& board) {
    board.tile = {"Tile", buildTile};
    board.tilesBox = bord.addChild("Field").addChild("TilesBox");
    board.tileSpacingX = board.tileSpacingY = kCellUnits;
    const Vec2 middle = board.camera->object().position();
    // Subtracted from column * spacing, this centres the columns on the camera. With 7 columns,
    // for example, it is 6 * 1.78 / 2 - 0.2 = 5.14, so the outer columns lie at -5.14 and 5.54,
    // whose middle is 0.2.
    board.tileInitPositionX = (board.maxTileX - 1) * kCellUnits / 2 - middle.x;
    board.tileInitPositionY = (board.maxTileY - 1) * kCellUnits / 2 - middle.y;
    board.playerSteps = GameHome::staticStructs.timeAttack() ? kTimeAttackMoves : kEventMoves;
}

Object& captionedCard(Object& parent, std::string name, const Place& place, std::string caption) {
    Object& card = kit::card(parent, std::move(name), place);
    kit::label(card, "Caption", at::top(10, 36), std::move(caption), kit::kSmall.bold().in(kit::kAccentDeep));
    return card;
}

// Returns the number's text, not the card. Callers reach the card as the text's parent, so the
// label must stay its direct child.
Text& numberCard(Object& parent, std::string name, const Place& place, std::string caption) {
    Object& card = captionedCard(parent, std::move(name), place, std::move(caption));
    return kit::label(card, "Text", at::bottom(6, 84, 10), "", kit::kTitle.sized(54));
}

PlayerStep& buildMoves(Object& hud) {
    Text& text = numberCard(hud, "Step", at::topLeft({kit::kMargin, kCardTop}, kLeftCard), "のこり");
    Object& card = *text.object().parent();
    // Hidden until QuestProsecc::Load() chooses between this card and the timer, whose seconds
    // take the same place.
    card.setActive(false);
    auto& moves = card.add<PlayerStep>();
    moves.text = text;
    return moves;
}

Score& buildScore(Object& hud) {
    // Leaves room for the mission card, 230 + 16 pixels beyond the margin. In a time attack that
    // card is hidden and the score stretches to the margin.
    const float right = kit::kMargin + (GameHome::staticStructs.timeAttack() ? 0 : kMissionCard.x + kCardGap);
    const Place place = at::top(kCardTop, kCardHeight, kit::kMargin + kLeftCard.x + kCardGap, right);
    Text& text = numberCard(hud, "Score", place, "SCORE");
    auto& score = text.object().parent()->add<Score>();
    score.text = text;
    return score;
}

Object& buildMissionDisplay(Object& hud) {
    Object& card = captionedCard(hud, "Mission", at::topRight({kit::kMargin, kCardTop}, kMissionCard), "ミッション");
    kit::picture(card, "Icon", at::bottomLeft({12, 14}, {68, 68}), "Puzzle/trophy");
    // The goal mark takes the number's place when the goal is met. Its pivot is moved to the
    // middle so that it pops up from its centre. QuestProsecc finds both by the names "Text" and
    // "Image".
    const Place beside = at::bottomRight({10, 6}, {138, 84});
    kit::label(card, "Text", beside, "", kit::kTitle.sized(40)).overflow = Text::Overflow::None;
    kit::picture(card, "Image", beside.pivoted(Vec2(0.5f)), "Puzzle/goal").object().setActive(false);
    // A time attack has no goal to speak of.
    card.setActive(!GameHome::staticStructs.timeAttack());
    return card;
}

Timer& buildTimer(Object& hud) {
    constexpr Vec2 kGauge{416, 28};
    Object& group = kit::group(hud, "Timer");
    // Hides the seconds and the gauge together; QuestProsecc::Load() shows the group for a time
    // attack.
    group.setActive(false);
    auto& timer = group.add<Timer>();
    timer.countTime = kTimeAttackSeconds;
    timer.secondsLeft = numberCard(group, "Seconds", at::topLeft({kit::kMargin, kCardTop}, kLeftCard), "TIME");

    // The rim is 432 by 44 pixels, which leaves 8 on each side of the 416 by 28 gauge.
    Object& rim = kit::card(group, "Rim", at::topRight({kit::kMargin, 356}, kGauge + 16.f), kit::kWhite, kit::kPill);
    // Mirrored about its pivot, so that a gauge that moves up to x = 0 is seen to drain to the left.
    Object& track = kit::panel(rim, "Track", at::midLeft(8, kGauge), kit::kWell, kit::kPill);
    track.pivot.x = 1;
    track.localScale.x = -1;
    // Half the height gives round ends, and the mask cuts off the part of the gauge that has moved
    // out of the track.
    track.add<Mask>().cornerRadius = kGauge.y / 2;
    timer.UIobj = kit::panel(track, "Gauge", at::left(0, kGauge.x), {kit::kGold, kit::kBadge}, kit::kPill);
    return timer;
}

Object& buildShuffleBanner(Object& hud) {
    Object& banner = kit::card(hud, "Shuffle", at::centre({520, 130}, kBoardOffset), kit::kWhite, kit::kPill);
    // Hidden before ShuffleBanner is added, so that the banner does not spring up while the scene
    // is being built.
    banner.setActive(false);
    kit::icon(banner, "Icon", at::midLeft(56, {64, 64}), "shuffle");
    kit::label(banner, "Text", at::fill(120, 0, 30, 0), "シャッフル！", kit::kTitle.sized(50));
    banner.add<ShuffleBanner>();
    return banner;
}

// The canvas must be a direct child of the board's object: ContinueProcess finds the BordManager
// as the parent of this canvas.
QuestProsecc& buildQuest(Object& bord, Object& hud) {
    auto& quest = kit::canvas(bord, "Quest", kit::kOrderPanel).add<QuestProsecc>();
    quest.pStep = buildMoves(hud);
    quest.stepObj = quest.pStep->object();
    quest.score = buildScore(hud);
    quest.missionContents = buildMissionDisplay(hud);
    // Both references name the timer's group, one for showing it and one for reaching its Timer.
    quest.timerObj = quest.timerCS = buildTimer(hud).object();
    // An event's erase game reports the number of tiles erased, hence the unit; a normal game
    // reports its score whatever the mission.
    quest.successAnim = GameHome::staticStructs.event() ? successPanel("フィニッシュ！", "消したピース", "個")
                                                        : successPanel("ミッションクリア！", "SCORE");
    quest.successScoreAnim = successPanel("タイムアップ！", "SCORE");
    quest.failureAnim = continuePanel();
    quest.notClear = notClearPanel();
    return quest;
}

// Must follow buildQuest(), since it takes the quest and its score display from the board. It also
// gives the quest the ElasePieses that it reads its counters from.
void buildEraser(Object& bord, BordManager& board, Object& hud) {
    QuestProsecc& quest = *board.quest;
    board.searchAndElaseObj = bord.addChild("SearchAndElase");
    auto& search = board.searchAndElaseObj->add<SearchPieceKind>();
    auto& elase = board.searchAndElaseObj->add<ElasePieses>();
    // One Sound object serves the search, the eraser and the quest.
    search.soundObj = elase.soundObj = quest.soundObj = bord.addChild("Sound").add<Sound>().object();
    quest.elasePieses = elase;
    elase.scoreObj = quest.score->object();
    elase.effectObj = {"EraseEffect", buildEraseEffect};

    // Binds exactly three levels; a fourth in the table would not compile until it gets its
    // counters here.
    const auto& [easy, normal, hard] = common::puzzle::kLevels;
    elase.counterEZ_Obj = buildCounters(hud, "CountersEZ", easy.colors, board);
    elase.counterNO_Obj = buildCounters(hud, "CountersNO", normal.colors, board);
    elase.counterHA_Obj = buildCounters(hud, "CountersHA", hard.colors, board);
}

}  // namespace

// Wires the scene by reference, so the order counts: the camera comes before the field, the quest
// before the eraser, and both the quest and the sprites before the start panel.
void buildGame(Object& root) {
    auto& game = root.add<Game>();
    // Opened on its own, the scene has no mission to wait for.
    const bool onItsOwn = !GameHome::staticStructs.startFlag;
    root.add<DEBUG_MODE>().debugOn = onItsOwn;

    Object& bord = root.addChild("Bord");
    auto& board = bord.add<BordManager>();
    board.game = game;
    board.sprManager = bord.add<SpriteManager>();
    // The board and the game share one camera, so the fitting in Game::FadIn() also holds for what
    // the board works out from it.
    board.camera = game.camera = buildCamera(root);
    buildBackdrop(root, board);
    buildField(bord, board);

    Object& hud = kit::canvas(bord, "Hud");
    board.quest = buildQuest(bord, hud);
    board.playerStepObj = board.quest->stepObj;
    buildEraser(bord, board, hud);
    board.Shuffle = buildShuffleBanner(hud);

    Ttouch& start = buildStartPanel(hud, GameHome::staticStructs.event());
    // The start panel gets the same mission display that the quest updates during play.
    start.missionContents = board.quest->missionContents;
    start.sprManager = board.sprManager;
    board.startAnim = start.object();

    // The menu is built here along with its button. It goes under the board's object because
    // PauseMenu::start() looks for the BordManager on its parent.
    kit::roundButton(hud, "HeaderBackButton", at::topRight({kit::kMargin, 192}, Vec2(kit::kTouch)), "pause",
                     {&buildPauseMenu(bord, game), &PauseMenu::PauseProcess});
    if (onItsOwn) {
        kit::roundButton(hud, "DebugShuffle", at::topRight({kit::kMargin, 300}, Vec2(kit::kTouch)), "shuffle",
                         {&board, &BordManager::DebuguTauchShuffle});
    }
}

}  // namespace app
