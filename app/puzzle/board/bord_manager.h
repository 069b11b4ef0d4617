#pragma once

#include "app/puzzle/board/tile_grid.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"

namespace app {

class ElasePieses;
class Game;
class PlayerStep;
class QuestProsecc;
class SearchPieceKind;
class SpriteManager;

/// The puzzle's board: its grid, and the state machine that takes one step of the game in every frame.
///
/// A game runs `LOAD`, `START_PRODUCTION`, `OPERATION`. A swap then cycles through `SEARCH_PIECE_ERASE`, `ERASE` and
/// `DOWN_PIECE` until nothing matches; specials and the colour skill join that cycle at `DOWN_PIECE`. A board without
/// a move goes through `DELAY` and `SHUFFLE_PIECE`.
class BordManager : public Component {
public:
    enum CURRENT : int {
        PAUSE = -1,
        OPERATION,  ///< The player may act.
        SEARCH_PIECE_ERASE,
        ERASE,
        SP_ERASE,
        COLOR_SKILL,
        DOWN_PIECE,
        SHUFFLE_PIECE,
        DELAY,  ///< Before the shuffle, and while its tiles fly out.
        START_PRODUCTION,
        RESULT,
        END_PRODUCTION,
        WAIT_TIME,  ///< A result or the continue dialog is showing.
        LOAD,
    };

    /// The special tiles; lower kinds are colours.
    enum PIECE_KIND : int { SIDE_ELASE = 8, VERTICAL_ELASE, CROSS_ELASE, BOMB_ELASE };

    /// Every component of the board reads and writes it.
    static inline CURRENT _m_PlayerCurrent = LOAD;

    int SetSprMax() const { return spriteMax; }
    /// Whether the grid holds a match. A square that it finds is recorded for the next erase.
    bool CanBeReplaced();
    /// Adds moves, and shows them at once.
    void SetPlayerStepNum(int num);
    /// Puts a new tile into the cell of `obj`, which the caller destroys.
    void CreateSpTile(const Piece& obj, int kind);
    void MoveTile() { moveTileFlag = true; }
    /// Starts the shuffle.
    void AllDestroyPiece();
    void DebuguTauchShuffle();

    Ref<Object> searchAndElaseObj;
    Ref<Game> game;
    Ref<SpriteManager> sprManager;
    Template tile;
    Ref<Object> playerStepObj;
    /// The parent of all tiles.
    Ref<Object> tilesBox;
    /// The shuffle's banner, which plays each time it is shown.
    Ref<Object> Shuffle;
    Ref<QuestProsecc> quest;
    /// The start panel.
    Ref<Object> startAnim;
    Ref<Image> backGround, backGroundPattern;
    Ref<Camera> camera;
    /// The number of colours in play.
    int spriteMax = 0;
    int maxTileX = 8, maxTileY = 8;
    float tileSpacingX = 1, tileSpacingY = 1;
    float tileInitPositionX = 0, tileInitPositionY = 0;
    /// Moves left. Event and practice games keep what the scene sets.
    int playerSteps = 0;

    TileGrid pieceObjs;
    Ref<SearchPieceKind> search;
    Ref<ElasePieses> elase;
    Ref<PlayerStep> playerStepNum;
    int deletePieceCount = 0;
    /// A fall has ended.
    bool moveTileFlag = false;
    int hintTimer = 0;
    /// Frames spent in `DELAY` or `START_PRODUCTION`.
    int count = 0;
    /// The next refill avoids matches.
    bool doNotFitPiece = false;
    bool practiceMode = false;
    bool gameEndFlag = false;

private:
    void start() override;
    void update() override;
    void onDestroy() override;

    void LoadProcess();
    void ScreenResize();
    void showStartPanel();
    void buildBoard();
    void awaitPlayer();
    void refill();
    void awaitFlyOut();
    void endGame();

    void StuffPiece(bool doNotFit);
    void stuffColumn(int x, bool doNotFit);
    void dropTile(int x, int y, int gap);
    Piece& CreateTile(int x, int y, bool doNotFit);
    Piece& makeTile(int x, int y, int kind);
    void place(Piece& piece, int x, int y);
    void fallFrom(Piece& piece, float height);
    void BoundProcess(Object& obj);
    bool findHint(bool animationFlag);
};

}  // namespace app
