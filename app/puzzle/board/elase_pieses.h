#pragma once

#include "app/puzzle/board/bord_manager.h"
#include "common/puzzle.h"

namespace app {

class PieceCounter;
class Score;

/// Gathers tiles in groups and erases them: the effect, the score, the colour counters and the specials left behind.
///
/// Every way of erasing starts the effects in its first frame, destroys the tiles when the last effect has ended, and
/// hands over to the refill through `DestoryProcessReset`.
class ElasePieses : public Component {
public:
    using CURRENT = BordManager::CURRENT;
    enum class Line { Row, Column };

    static constexpr int SCORE_MAX = common::puzzle::kMostScore;
    static constexpr int kSlots = 8;
    /// The code of a group that leaves no special.
    static constexpr int kPlain = 0;

    struct DeleteBox {
        /// `kPlain` or the kind of the special that it leaves; -1 while it has no code.
        int eraceKind = -1;
        std::array<Ref<Piece>, kSlots> deletePiece;
        /// The slot's tile has yet to get its particles.
        std::array<bool, kSlots> debuguAnimDelay{};
        /// How many tiles the match search put in.
        int count = -1;
    };

    /// Shows the colour counters of the game's difficulty and destroys the others.
    void Load();
    /// Gives them their colours and pictures.
    void CreatePieceCounter();
    void PieceReduceCounters(const Piece& piece);

    // The steps of `ERASE`, `SP_ERASE`, `COLOR_SKILL` and `SHUFFLE_PIECE`.
    void DestoryPiece();
    void SPDestoryPiece(int maxTileX, int maxTileY, const TileGrid& pieceObjs);
    void ColorDestroyPiece(int maxTileX, int maxTileY, const TileGrid& pieceObjs);
    void ShufflePiece();

    /// Puts a tile into a slot of the group being built.
    void PutInBox(int num, Piece& piece);
    /// The same for a run that has `count` tiles so far; gives its new count.
    int DeleteObjListCount(int num, Piece& piece, int count);
    /// Records the group being built as it is, and scores the group bonus.
    void PutInDeleteList();
    /// Records a match by the length of its run, or by its code. It is merged with an earlier one that it crosses.
    void AddDeleteList(int countOrCode, Line line);
    /// Forgets a match that was only being checked for.
    void CheckReset();
    void ClearDeleteList() { deleteList.clear(); }

    /// Destroys every recorded tile and leaves no special. With `countFlag` they fill the colour counters.
    void Reset(bool countFlag);
    void DestoryProcessReset();
    void DeletePieceFlag() { deleteFlag = true; }

    Ref<SearchPieceKind> search;
    Ref<Object> scoreObj;
    float magnification = 1;
    Ref<Score> score;
    /// The colour counters for four, five and six colours.
    Ref<Object> counterEZ_Obj, counterNO_Obj, counterHA_Obj;
    /// Those in play, by colour.
    std::vector<Ref<PieceCounter>> counterList;
    Ref<Object> soundObj;
    Ref<BordManager> bordManager;
    Template effectObj;
    /// The chain: 1 for the first erase after the player's move.
    int conbo = 0;
    /// The group being built.
    DeleteBox temporaryBox;
    std::vector<DeleteBox> deleteList;
    std::vector<Ref<Object>> effectList;
    /// The tiles of a merge, in order and each once.
    std::vector<Ref<Piece>> prepareHash;
    /// The erase effects have been started, and the last has ended.
    bool wentEffect = false, deleteFlag = false;
    /// Tiles destroyed so far in the current group.
    int debugu = 0;
    int m_sprMax = 0;
    int deleteCount = 0;
    int effectCounter = 0;
    /// The current group has left its special.
    bool createSpFlag = false;

private:
    void start() override;
    void onDestroy() override;

    void TemporaryBoxSort();
    void PreparePiece(const DeleteBox& earlier);
    void record();

    void startEffects();
    void ElaseEffect(int i, int x);
    void ElaseEffectAnim(Piece& piece, bool last);
    void spawnParticles(const Piece& piece);
    void DestroyList(DeleteBox& box, int slot, int count, bool createFlag, int spKind, bool countFlag);
    void destroyGroup(DeleteBox& box, bool createFlag, bool countFlag);
    void destroyRecordedTiles();
    void addScore(int points);

    void sweep(int maxTileX, int maxTileY, const TileGrid& grid);
    void gatherColor(PieceCounter& counter, int maxTileX, int maxTileY, const TileGrid& grid);
};

}  // namespace app
