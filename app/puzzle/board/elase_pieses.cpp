/*
 * Collects tiles into groups of up to eight slots and erases them over several frames. The group
 * being built is temporaryBox; recording it copies it to deleteList, which the effects and then
 * the destruction walk through. The first frame of an erase starts the effects and sets
 * wentEffect, the last effect sets deleteFlag, and the next step destroys the tiles and passes to
 * DOWN_PIECE. The waiting ends only if at least one tile was recorded, since the flag comes from a
 * tile's animation.
 */
#include "app/puzzle/board/elase_pieses.h"

#include "app/puzzle/board/displays.h"
#include "app/puzzle/board/piece.h"
#include "app/puzzle/board/piece_counter.h"
#include "app/puzzle/board/search_piece_kind.h"
#include "app/puzzle/board/sound.h"
#include "app/puzzle/board/sprite_manager.h"
#include "app/puzzle/home/game_home.h"
#include "engine/effects/particles.h"
#include "engine/tween/tween.h"

namespace app {
namespace {

constexpr int kTilePoints = 50;
constexpr int kGroupPoints = 100;

constexpr float kSwell = 1.15f;
constexpr float kSwellSeconds = 0.2f;
constexpr float kParticleDepth = -2;

// A row of three gives kPlain, a row of four SIDE_ELASE, a column of four VERTICAL_ELASE, and five
// or more CROSS_ELASE. The bomb's code is 11, so it has to be tested before the comparison with 5.
int groupCode(int countOrCode, ElasePieses::Line line) {
    if (countOrCode == BordManager::BOMB_ELASE) return BordManager::BOMB_ELASE;
    if (countOrCode >= 5) return BordManager::CROSS_ELASE;
    if (countOrCode < 4) return ElasePieses::kPlain;
    return line == ElasePieses::Line::Row ? BordManager::SIDE_ELASE : BordManager::VERTICAL_ELASE;
}

bool holds(const auto& tiles, const Ref<Piece>& piece) { return std::ranges::find(tiles, piece) != tiles.end(); }

}  // namespace

void ElasePieses::start() {
    bordManager = object().parent()->get<BordManager>();
    search = object().get<SearchPieceKind>();
    score = scoreObj->get<Score>();
}

void ElasePieses::onDestroy() {
    for (const Ref<Object>& effect : std::exchange(effectList, {})) {
        if (effect) effect->destroy();
    }
    destroyRecordedTiles();
    ClearDeleteList();
}

// ---- Colour counters

void ElasePieses::Load() {
    const int difficulty = GameHome::staticStructs.difficulty;
    if (difficulty > GameHome::Practice) return;
    if (difficulty == 0) logs::debug("デバッグ用実際ここにきてはいけない（戒め）");

    // Practice and every other difficulty that gets this far without being Easy or Hard use this
    // group.
    Ref<Object> shown = counterNO_Obj;
    if (difficulty == GameHome::Easy) shown = counterEZ_Obj;
    if (difficulty == GameHome::Hard) shown = counterHA_Obj;
    for (const Ref<Object>& group : {counterEZ_Obj, counterNO_Obj, counterHA_Obj}) {
        if (group != shown) group->destroy();
    }
    shown->setActive(true);
    // The order of the children decides the colours: the first child becomes the counter of colour
    // 0. CreatePieceCounter() needs at least one counter for each colour, or at() throws.
    for (Object* child : shown->children()) counterList.emplace_back(child->get<PieceCounter>());
}

void ElasePieses::CreatePieceCounter() {
    m_sprMax = bordManager->SetSprMax();
    for (int color = 0; color < m_sprMax; ++color) {
        counterList.at(color)->kind = color;
        counterList.at(color)->SetSprite(bordManager->sprManager->GetSkillSprite(color));
    }
}

void ElasePieses::PieceReduceCounters(const Piece& piece) {
    // Specials start at kind 8 and have no counter.
    if (piece.kind >= m_sprMax) return;
    PieceCounter& counter = *counterList[piece.kind];
    ++counter.pieceSummaryCount;
    counter.pieceCounter = std::max(0, counter.pieceCounter - 1);
}

// ---- Groups

void ElasePieses::PutInBox(int num, Piece& piece) {
    temporaryBox.deletePiece.at(num) = piece;
    temporaryBox.debuguAnimDelay.at(num) = true;
}

int ElasePieses::DeleteObjListCount(int num, Piece& piece, int count) {
    PutInBox(num, piece);
    return temporaryBox.count = count + 1;
}

// Empties the slots but leaves eraceKind and count as they are; PreparePiece() relies on this when
// it records several groups with one code.
void ElasePieses::record() {
    ++deleteCount;
    deleteList.push_back(temporaryBox);
    temporaryBox.deletePiece = {};
    temporaryBox.debuguAnimDelay = {};
}

void ElasePieses::PutInDeleteList() {
    record();
    addScore(static_cast<int>(magnification * kGroupPoints));
}

// Marks the tiles as taken until it meets one that already was, then looks for the group that
// holds it. Just that first hit is followed, so a match joins one earlier group at most. If no
// group holds the tile, the match is recorded on its own.
void ElasePieses::AddDeleteList(int countOrCode, Line line) {
    temporaryBox.eraceKind = groupCode(countOrCode, line);
    TemporaryBoxSort();

    auto crossed = deleteList.end();
    for (const Ref<Piece>& piece : temporaryBox.deletePiece) {
        if (!piece || !std::exchange(piece->elaseOverlapFlag, true)) continue;
        crossed = std::ranges::find_if(deleteList, [&](const DeleteBox& box) { return holds(box.deletePiece, piece); });
        break;
    }

    if (crossed == deleteList.end()) {
        record();
    } else {
        // A copy, because the erase ends the original and PreparePiece() adds to the same list.
        const DeleteBox earlier = *crossed;
        deleteList.erase(crossed);
        --deleteCount;
        PreparePiece(earlier);
    }
    search->Reset(false);
}

// Closes the gaps without changing the order: tiles in slots 2, 3 and 4 move to 0, 1 and 2, each
// with its effect flag. ElaseEffect() takes an empty next slot as the end of a group.
void ElasePieses::TemporaryBoxSort() {
    auto& [code, tiles, needsEffect, count] = temporaryBox;
    for (int slot = 0, next = 0; slot < kSlots; ++slot) {
        if (!tiles[slot]) continue;
        std::swap(tiles[next], tiles[slot]);
        std::swap(needsEffect[next], needsEffect[slot]);
        ++next;
    }
}

// Joins the new match and the earlier one, counting a shared tile once, and gives the result
// CROSS_ELASE whatever codes the two had.
void ElasePieses::PreparePiece(const DeleteBox& earlier) {
    prepareHash.clear();
    for (const DeleteBox& box : {temporaryBox, earlier}) {
        for (const Ref<Piece>& piece : box.deletePiece) {
            if (piece && !holds(prepareHash, piece)) prepareHash.push_back(piece);
        }
    }

    temporaryBox = {.eraceKind = BordManager::CROSS_ELASE};
    int count = 0;
    // A group is recorded when its eight slots are full or the tiles run out. A row and a column
    // of five that share a tile make nine tiles, recorded as groups of eight and one.
    for (const Ref<Piece>& piece : prepareHash) {
        count = DeleteObjListCount(count, *piece, count);
        if (count < kSlots && piece != prepareHash.back()) continue;
        record();
        count = 0;
    }
}

void ElasePieses::CheckReset() {
    search->Reset(false);
    ClearDeleteList();
    deleteCount = 0;
}

// ---- The steps

void ElasePieses::DestoryPiece() {
    if (!wentEffect) {
        startEffects();
        soundObj->get<Sound>().EraseSound();
    }
    if (!deleteFlag) return;
    for (DeleteBox& box : deleteList) destroyGroup(box, box.eraceKind != kPlain, true);
    DestoryProcessReset();
}

void ElasePieses::SPDestoryPiece(int maxTileX, int maxTileY, const TileGrid& pieceObjs) {
    if (!wentEffect) {
        soundObj->get<Sound>().EraseSPSound();
        // Returning before the effects start leaves wentEffect false, which is what makes the next
        // frame sweep again.
        sweep(maxTileX, maxTileY, pieceObjs);
        // A special that was armed after the sweep had passed it goes off in the next frame.
        if (std::ranges::any_of(pieceObjs, [](const Ref<Piece>& piece) { return piece->SetIsChange(); })) return;
        startEffects();
    }
    if (deleteFlag) Reset(true);
}

// Visits each cell once along its row and once along its column. As i serves as both row and
// column, the board has to be square, like the default 8 by 8.
void ElasePieses::sweep(int maxTileX, int maxTileY, const TileGrid& grid) {
    for (int i = 0; i < maxTileY; ++i) {
        for (int x = 0; x < maxTileX; ++x) search->SearchElaseProcess(x, i, maxTileX, *grid(x, i));
        for (int y = 0; y < maxTileY; ++y) search->SearchElaseProcess(i, y, maxTileY, *grid(i, y));
    }
}

void ElasePieses::ColorDestroyPiece(int maxTileX, int maxTileY, const TileGrid& pieceObjs) {
    if (!wentEffect) {
        deleteCount = 0;
        const auto used =
            std::ranges::find_if(counterList, [](const auto& counter) { return counter->colorSkillFlag; });
        if (used != counterList.end()) gatherColor(**used, maxTileX, maxTileY, pieceObjs);
        // Without a recorded tile no animation would set deleteFlag, and the game would stay in
        // COLOR_SKILL.
        if (deleteList.empty()) {
            BordManager::_m_PlayerCurrent = BordManager::OPERATION;
            return;
        }
        startEffects();
        soundObj->get<Sound>().EraseSPSound();
    }
    // The counters are left alone, as gatherColor() has already added these tiles to the colour's
    // total and the skill is not to charge itself.
    if (deleteFlag) Reset(false);
}

// Makes one group, with one bonus, of each column that holds the colour. The row serves as the
// slot, so the board can be no higher than kSlots; PutInBox() throws beyond that.
void ElasePieses::gatherColor(PieceCounter& counter, int maxTileX, int maxTileY, const TileGrid& grid) {
    counter.colorSkillFlag = false;
    for (int x = 0; x < maxTileX; ++x) {
        const int before = counter.pieceSummaryCount;
        for (int y = 0; y < maxTileY; ++y) {
            if (grid(x, y)->kind != counter.kind) continue;
            ++counter.pieceSummaryCount;
            PutInBox(y, *grid(x, y));
        }
        if (counter.pieceSummaryCount > before) PutInDeleteList();
    }
    // A skill that finds nothing is given back.
    if (deleteList.empty()) counter.pieceCounter = 0;
}

// Gives no points and fills no counters; the refill that follows puts new tiles into the empty
// cells.
void ElasePieses::ShufflePiece() {
    destroyRecordedTiles();
    DestoryProcessReset();
}

// ---- Effects

void ElasePieses::startEffects() {
    // Drops the references to effects that are already gone, so the list does not grow through the
    // whole game.
    std::erase(effectList, Ref<Object>());
    for (int i = 0; i < std::ssize(deleteList); ++i) {
        for (int x = 0; x < kSlots; ++x) ElaseEffect(i, x);
    }
    wentEffect = true;
}

void ElasePieses::ElaseEffect(int i, int x) {
    DeleteBox& box = deleteList[i];
    if (!box.deletePiece[x]) return;
    if (std::exchange(box.debuguAnimDelay[x], false)) spawnParticles(*box.deletePiece[x]);
    // A colour group can have gaps, so tiles in slots 1 and 5 both count as ends. They swell for
    // the same time and set the same flag.
    const bool endsGroup = x == kSlots - 1 || !box.deletePiece[x + 1];
    ElaseEffectAnim(*box.deletePiece[x], i == std::ssize(deleteList) - 1 && endsGroup);
}

void ElasePieses::ElaseEffectAnim(Piece& piece, bool last) {
    tween::Options swelling{.time = kSwellSeconds};
    // One callback is enough: all tiles start to swell in the same frame and take equally long.
    if (last) swelling.done = {this, &ElasePieses::DeletePieceFlag};
    tween::scaleBy(piece.object(), {kSwell, kSwell, 1}, swelling);
}

void ElasePieses::spawnParticles(const Piece& piece) {
    Object& effect = effectObj.instantiate(&object());
    effect.setPosition({Vec2(piece.object().position()), kParticleDepth});
    // The table is indexed by colour, so a special keeps the template's own colours.
    if (!piece.special())
        effect.get<ParticleSystem>().colors.assign(1, Color::hex(common::puzzle::kTileColors[piece.kind]));
    effectList.emplace_back(effect);
    ++effectCounter;
}

// ---- Destruction

void ElasePieses::destroyGroup(DeleteBox& box, bool createFlag, bool countFlag) {
    for (int slot = 0; slot < kSlots; ++slot) DestroyList(box, slot, box.count, createFlag, box.eraceKind, countFlag);
    // Both belong to one group; left over, they would deny the next group its special or misplace
    // it.
    createSpFlag = false;
    debugu = 0;
}

void ElasePieses::DestroyList(DeleteBox& box, int slot, int count, bool createFlag, int spKind, bool countFlag) {
    if (!box.deletePiece[slot]) return;
    Piece& piece = *box.deletePiece[slot];
    // The points of one tile are cut to a whole number before the chain multiplies them: a
    // magnification of 1.25 gives 62, and 186 at a chain of 3. At a chain of 0 a tile scores
    // nothing.
    addScore(conbo * static_cast<int>(magnification * kTilePoints));
    ++debugu;
    box.debuguAnimDelay[slot] = false;

    // The special appears where the slid tile was or, if none was slid, at the last one: in a
    // group of four, debugu reaches 4 at the fourth tile. It is made before the tile is destroyed,
    // because its cell is read from that tile.
    if (createFlag && !createSpFlag && (piece.SlideFlag() || debugu >= count)) {
        bordManager->CreateSpTile(piece, spKind);
        createSpFlag = true;
    }
    if (countFlag) PieceReduceCounters(piece);
    piece.object().destroy();
}

void ElasePieses::destroyRecordedTiles() {
    for (const DeleteBox& box : deleteList) {
        for (const Ref<Piece>& piece : box.deletePiece) {
            if (piece) piece->object().destroy();
        }
    }
}

void ElasePieses::Reset(bool countFlag) {
    for (DeleteBox& box : deleteList) destroyGroup(box, false, countFlag);
    DestoryProcessReset();
}

// Both flags have to fall before the next erase. A leftover wentEffect would skip its effects, and
// a leftover deleteFlag would destroy its tiles at once.
void ElasePieses::DestoryProcessReset() {
    debugu = deleteCount = 0;
    wentEffect = deleteFlag = false;
    ClearDeleteList();
    BordManager::_m_PlayerCurrent = BordManager::DOWN_PIECE;
}

void ElasePieses::addScore(int points) { score->scoreCounter = std::min(score->scoreCounter + points, SCORE_MAX); }

}  // namespace app
