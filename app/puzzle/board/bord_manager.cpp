/*
 * Runs the puzzle board as a state machine: update() takes one step per frame, chosen by the
 * static _m_PlayerCurrent, which the steps and the other board components move on. Matching and
 * erasing are left to search and elase, while this class builds, drops and refills the tiles of
 * the shared grid. A refill closes the gaps in its first frame, then waits for a finished fall to
 * set moveTileFlag before matches are searched again. Whenever no move is found, the board goes to
 * DELAY to be shuffled.
 */
#include "app/puzzle/board/bord_manager.h"

#include "app/frame/sound/sound_manager.h"
#include "app/puzzle/board/debug_mode.h"
#include "app/puzzle/board/displays.h"
#include "app/puzzle/board/elase_pieses.h"
#include "app/puzzle/board/piece.h"
#include "app/puzzle/board/search_piece_kind.h"
#include "app/puzzle/board/sprite_manager.h"
#include "app/puzzle/game/game.h"
#include "app/puzzle/game/quest_prosecc.h"
#include "app/puzzle/game/start_panel.h"
#include "app/puzzle/home/game_home.h"
#include "engine/tween/tween.h"

namespace app {
namespace {

constexpr int kFramesBeforeBuild = 60;
constexpr int kFramesBeforeFlyOut = 90;
constexpr int kFramesBeforeHint = 121;

constexpr float kFallSeconds = 0.3f;
constexpr float kNewTileDrop = 2;
// A tile that drops two cells starts 3.56 units above its new place.
constexpr float kFallPerGap = 1.78f;

}  // namespace

void BordManager::start() {
    pieceObjs = TileGrid(maxTileX, maxTileY);
    elase = searchAndElaseObj->get<ElasePieses>();
    search = searchAndElaseObj->get<SearchPieceKind>();
    playerStepNum = playerStepObj->get<PlayerStep>();

    practiceMode = GameHome::staticStructs.difficulty == GameHome::Practice;
    DEBUG_MODE::debugMode = playerStepNum->practiceFlag = practiceMode;
    // The state is static and outlives the board, so without this a new game would go on in the
    // state that the last one ended in.
    _m_PlayerCurrent = LOAD;

    // One index for both pictures keeps a background with its own pattern.
    const int backdrop = Random::range(0, common::puzzle::kBackdrops);
    backGround->sprite = sprManager->GetBackGround(backdrop);
    backGroundPattern->sprite = sprManager->GetBackGroundPattern(backdrop);
    ScreenResize();
}

void BordManager::ScreenResize() { fitToScreen(*camera); }

void BordManager::update() {
    switch (_m_PlayerCurrent) {
        case OPERATION: return awaitPlayer();
        case SEARCH_PIECE_ERASE: return search->SearchPieceErase(false, maxTileX, maxTileY, pieceObjs);
        case ERASE: return elase->DestoryPiece();
        case SP_ERASE: return elase->SPDestoryPiece(maxTileX, maxTileY, pieceObjs);
        case COLOR_SKILL: return elase->ColorDestroyPiece(maxTileX, maxTileY, pieceObjs);
        case DOWN_PIECE: return refill();
        case SHUFFLE_PIECE: return elase->ShufflePiece();
        case DELAY: return awaitFlyOut();
        case START_PRODUCTION: return showStartPanel();
        case END_PRODUCTION: return endGame();
        case LOAD: return LoadProcess();
        // Nothing happens on the board in these states until other code sets another one.
        case PAUSE:
        case RESULT:
        case WAIT_TIME: return;
    }
}

void BordManager::onDestroy() {
    pieceObjs = {};
    if (Shuffle) Shuffle->destroy();
}

void BordManager::LoadProcess() {
    if (!GameHome::staticStructs.startFlag) return;
    elase->Load();
    quest->Load();

    if (const common::puzzle::Level* level = GameHome::staticStructs.level()) {
        elase->magnification = level->magnification;
        playerSteps = level->moves;
        spriteMax = level->colors;
    } else {
        elase->magnification = 1;
        spriteMax = common::puzzle::kEventColors;
    }
    playerStepNum->step = playerSteps;

    // Needs the counters that elase->Load() collected and reads spriteMax through SetSprMax(), so
    // it has to follow both.
    elase->CreatePieceCounter();
    game->FadIn();
    _m_PlayerCurrent = START_PRODUCTION;
}

void BordManager::showStartPanel() {
    startAnim->setActive(true);
    auto& panel = startAnim->get<Ttouch>();
    panel.Load();
    if (!panel.tuchFlag) return;

    for (ExitAnimator* animator : startAnim->allInChildren<ExitAnimator>()) animator->endFlag = true;
    // The counter is compared before it is raised: the values 0 to 60 wait, and the board is built
    // on the 62nd frame that sees the touch.
    if (count++ > kFramesBeforeBuild) buildBoard();
}

void BordManager::buildBoard() {
    for (int x = 0; x < maxTileX; ++x) {
        // Going by columns from the bottom up, the left and lower neighbours that CreateTile()
        // compares with already exist.
        for (int y = 0; y < maxTileY; ++y) CreateTile(x, y, true);
    }
    startAnim->setActive(false);
    // The no-fit rule lets a run through now and then, and while one stands any swap would count as a match.
    _m_PlayerCurrent = CanBeReplaced() ? SEARCH_PIECE_ERASE : OPERATION;
    // Has to follow the choice of state above, because AllDestroyPiece() replaces it with DELAY.
    if (!findHint(false)) AllDestroyPiece();
}

void BordManager::awaitPlayer() {
    // Cleared in every frame of OPERATION, so that the next chain and the next wait before a
    // shuffle both count from 0.
    elase->conbo = 0;
    count = 0;
    if (quest->QuestClea() && !gameEndFlag) _m_PlayerCurrent = WAIT_TIME;
    // The first hint comes on the 121st frame. If none is found the timer stays up, and the search
    // is repeated in the next frame.
    if (++hintTimer >= kFramesBeforeHint && findHint(true)) hintTimer = 0;
}

// Runs in every frame of DOWN_PIECE. The check for a possible move follows StuffPiece(), so that
// its DELAY and doNotFitPiece override the state and flag that StuffPiece() may just have set.
void BordManager::refill() {
    StuffPiece(doNotFitPiece);
    playerStepNum->step = playerSteps;
    playerStepNum->practiceFlag = practiceMode;
    if (!findHint(false)) AllDestroyPiece();
    hintTimer = 0;
}

void BordManager::awaitFlyOut() {
    // The values 0 to 90 wait, so the tiles are sent off on the 92nd frame. Zeroing the count
    // afterwards keeps the call from being repeated in the next frame.
    if (count++ <= kFramesBeforeFlyOut) return;
    search->AllDestroy(maxTileX, maxTileY, pieceObjs);
    count = 0;
}

void BordManager::endGame() {
    SoundManager::Instance().bgmStop();
    game->GoingHome(false);
    gameEndFlag = true;
    // Leaving END_PRODUCTION makes this step run once, and gameEndFlag keeps awaitPlayer() from
    // reacting to the quest's end again.
    _m_PlayerCurrent = WAIT_TIME;
}

bool BordManager::CanBeReplaced() { return search->Searching(true, maxTileX, maxTileY, pieceObjs); }

bool BordManager::findHint(bool animationFlag) { return search->Hint(maxTileX, maxTileY, pieceObjs, animationFlag); }

void BordManager::SetPlayerStepNum(int num) {
    playerSteps += num;
    playerStepNum->step = playerSteps;
}

void BordManager::AllDestroyPiece() {
    // The banner may still be active from an earlier shuffle; switching it off first makes it play
    // again.
    Shuffle->setActive(false);
    Shuffle->setActive(true);
    doNotFitPiece = true;
    _m_PlayerCurrent = DELAY;
}

void BordManager::DebuguTauchShuffle() {
    if (_m_PlayerCurrent == OPERATION) AllDestroyPiece();
}

// The first call fills the grid; later calls find no gaps and wait. All falls last equally long,
// so the first one to end stands for those started with it.
void BordManager::StuffPiece(bool doNotFit) {
    for (int x = 0; x < maxTileX; ++x) stuffColumn(x, doNotFit);
    if (!moveTileFlag) return;
    moveTileFlag = doNotFitPiece = false;
    _m_PlayerCurrent = SEARCH_PIECE_ERASE;
}

// Counts the empty cells from the bottom and lowers each tile by the gaps found below it. With
// cells 1 and 2 of eight empty, the tile at 3 moves to 1 and the one at 7 to 5, and new tiles go
// into 6 and 7. An erased tile's cell has to test as empty here.
void BordManager::stuffColumn(int x, bool doNotFit) {
    deletePieceCount = 0;
    for (int y = 0; y < maxTileY; ++y) {
        if (!pieceObjs(x, y)) {
            ++deletePieceCount;
        } else if (deletePieceCount > 0) {
            dropTile(x, y, deletePieceCount);
        }
    }
    for (int y = maxTileY - deletePieceCount; y < maxTileY; ++y) BoundProcess(CreateTile(x, y, doNotFit).object());
}

void BordManager::dropTile(int x, int y, int gap) {
    // The old cell is emptied before the tile is placed again, or the grid would hold it twice.
    Piece& piece = *std::exchange(pieceObjs(x, y), nullptr);
    piece.SlideFlag(false);
    moveTileFlag = false;
    place(piece, x, y - gap);
    fallFrom(piece, gap * kFallPerGap);
    BoundProcess(piece.object());
}

// Moves on to the next colour when a neighbour has the same one. With five colours, left 2 and
// below 3, a roll of 2 becomes 3 and then 4. With left 3 and below 2 it ends at 3, equal to the
// left tile, as that is not checked again. The left and lower cells have to be filled when
// doNotFit is set.
Piece& BordManager::CreateTile(int x, int y, bool doNotFit) {
    int kind = Random::range(0, spriteMax);
    if (doNotFit && x > 0 && pieceObjs(x - 1, y)->kind == kind) kind = (kind + 1) % spriteMax;
    if (doNotFit && y > 0 && pieceObjs(x, y - 1)->kind == kind) kind = (kind + 1) % spriteMax;

    Piece& piece = makeTile(x, y, kind);
    fallFrom(piece, kNewTileDrop);
    piece.fade(0, 1, kFallSeconds / 2);
    return piece;
}

void BordManager::CreateSpTile(const Piece& obj, int kind) {
    // Two groups that share a tile can both choose its cell; the earlier special must not stay behind off the grid.
    if (Piece* held = pieceObjs(obj.bordX, obj.bordY).get(); held && held != &obj) held->object().destroy();
    makeTile(obj.bordX, obj.bordY, kind).springUp();
}

Piece& BordManager::makeTile(int x, int y, int kind) {
    auto& piece = tile.instantiate(tilesBox.get()).get<Piece>();
    place(piece, x, y);
    piece.SetSprite(sprManager->GetSprite(kind), kind);
    return piece;
}

void BordManager::place(Piece& piece, int x, int y) {
    pieceObjs(x, y) = piece;
    piece.PositionSet(x, y, tileSpacingX, tileSpacingY, tileInitPositionX, tileInitPositionY);
}

// The tile falls back to where it stands now, so it has to be placed before this call.
void BordManager::fallFrom(Piece& piece, float height) {
    tween::moveFrom(piece.object(), piece.object().localPosition() + Vec3(0, height, 0),
                    {.time = kFallSeconds, .ease = Ease::OutCubic, .done = {this, &BordManager::MoveTile}});
}

void BordManager::BoundProcess(Object& obj) {
    constexpr float kDelays[] = {0.15f, 0.1f, 0.05f, 0};
    tween::punchScale(obj, {0.2f, -0.5f, 0}, {.time = 1, .delay = kDelays[Random::range(0, int{std::size(kDelays)})]});
}

}  // namespace app
