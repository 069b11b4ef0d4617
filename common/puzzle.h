#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json.h"

/// What the app, the server and the content builder all know about the tile puzzle.
namespace common::puzzle {

inline constexpr int kColors = 6;
inline constexpr int kBackdrops = 12;
inline constexpr int kMostScore = 9'999'999;

inline constexpr int kContinueCoins = 100;
inline constexpr int kContinueMoves = 10;

/// Each colour's tile, as 0xRRGGBB.
inline constexpr std::array<uint32_t, kColors> kTileColors{0xff9fbd, 0x7fcdff, 0xffd65c, 0x8fe3a0, 0xfffafc, 0xc39bff};

struct Level {
    /// As "highScore" names it.
    std::string_view name;
    float magnification;
    int moves;
    int colors;
};

/// The difficulties 1 to 3.
inline constexpr std::array<Level, 3> kLevels{{{"easy", 0.5f, 15, 4}, {"normal", 1, 20, 5}, {"hard", 2.5f, 30, 6}}};
inline constexpr int kEventDifficulty = 4;
/// In event and practice games.
inline constexpr int kEventColors = 5;

/// A mission's `missionKind`, and an event's `missionType`.
inline constexpr int kEraseMission = 1;
inline constexpr int kScoreMission = 2;

/// The reply of "useStamina" for a normal game.
struct MissionInBox {
    int stamina = 0;
    std::string staminaTime;
    int id = 0;
    std::string name;
    /// The colour to erase, from 0.
    int kind = 0;
    /// The number of tiles to erase, or the score to reach.
    int score = 0;
    int missionKind = 0;
    int diff = 0;
    int missionType = 0;
    bool isMissionTotal = false;
    RECORD(stamina, staminaTime, id, name, kind, score, missionKind, diff, missionType, isMissionTotal)
};

/// The reply of "useStamina" for an event game.
struct EventMissionBox {
    int stamina = 0;
    std::string staminaTime;
    int missionType = 0;
    int pieceKind = 0;
    int missionTotal = 0;
    std::string message;
    RECORD(stamina, staminaTime, missionType, pieceKind, missionTotal, message)
};

struct EventRanking {
    std::string rank, name, score;
    RECORD(rank, name, score)
};

/// The reply of "ranking": the event, its mission and its leaders.
struct RankingList {
    std::string rankingId, name, contents, missionType, pieceKind, missionTotal;
    std::vector<EventRanking> ranking;
    /// 0 for a user who has not taken part.
    int youRank = 0;
    RECORD(rankingId, name, contents, missionType, pieceKind, missionTotal, ranking, youRank)
};

}  // namespace common::puzzle
