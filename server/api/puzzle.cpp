// The tile puzzle: its missions, the continue, best scores, and the daily event with its ranking.
//
// The game is played in the app, so a score can only be checked for its range. What the server does hold on to is that
// each reward and each entry in the ranking belongs to one game that was paid for.

#include "common/puzzle.h"

#include <fmt/format.h>

#include "server/core/features.h"
#include "server/core/stamina.h"
#include "server/core/wallet.h"

namespace server::puzzle {
namespace {

using namespace common::puzzle;

struct Terms {
    /// The easiest mission of each kind, and what each of the harder grades adds.
    int tiles, tilesStep;
    int score, scoreStep;
    int reward;
};

/// From easy to hard. Fewer colours mean longer chains, so the easy level asks for the most tiles.
constexpr Terms kTerms[] = {{60, 20, 8000, 2000, 100}, {40, 10, 10000, 3000, 200}, {45, 10, 35000, 10000, 400}};
constexpr int kGrades = 3;

constexpr int kEventReward = 150;
constexpr int kEventTiles = 100;
/// Far more tiles than one game can erase.
constexpr int kMostEventTiles = 99'999;
constexpr int kRankingLength = 50;

/// The one game that a user has under way; starting another gives it up.
struct OpenGame {
    int difficulty = 0;
    /// The least score that wins it.
    int goal = 0;
    int event = 0;
    RECORD(difficulty, goal, event)
};

std::optional<OpenGame> openGame(Call& call) {
    return call.db.one<OpenGame>("SELECT difficulty, goal, event FROM puzzle_games WHERE user_id = ?", call.user);
}

/// Ends the user's game and gives it, if it is one of that difficulty.
std::optional<OpenGame> finishGame(Call& call, int difficulty) {
    const auto game = openGame(call);
    if (!game || game->difficulty != difficulty) return std::nullopt;
    call.db.run("DELETE FROM puzzle_games WHERE user_id = ?", call.user);
    return game;
}

Stamina startGame(Call& call, const OpenGame& game) {
    call.db.run("INSERT OR REPLACE INTO puzzle_games (user_id, difficulty, goal, event) VALUES (?, ?, ?, ?)", call.user,
                game.difficulty, game.goal, game.event);
    return stamina::spend(call, call.user);
}

/// A day's event. Its two types take turns, and so do the colours.
struct Event {
    static Event today(const Context& context) {
        using namespace std::chrono;
        const auto date = platform::clock::local(context.now);
        return {static_cast<int>(sys_days(year(date.year) / date.month / date.day).time_since_epoch().count())};
    }

    bool erasing() const { return id % 2 == 0; }
    int type() const { return erasing() ? kEraseMission : kScoreMission; }
    int color() const { return id / 2 % kEventColors; }
    int tiles() const { return erasing() ? kEventTiles : 0; }
    std::string name() const {
        constexpr const char* kAnimals[kEventColors] = {"うさぎ", "ねこ", "くま", "ポムル", "わんこ"};
        return erasing() ? fmt::format("{}あつめ大会", kAnimals[color()]) : "タイムアタック杯";
    }
    std::string rules() const {
        return erasing() ? "お題のピースを消した数の合計で競います。\nイベントは毎日かわります。"
                         : "制限時間内のベストスコアで競います。\nイベントは毎日かわります。";
    }

    /// The day's number.
    int id = 0;
};

// ---- "useStamina" and "coinSub"

struct Start {
    int dif = 0;
    std::string kind;
    RECORD(dif, kind)
};

/// A mission of that difficulty, drawn at random, with the credits as they are.
MissionInBox drawMission(Call& call, int difficulty) {
    const Terms& terms = kTerms[difficulty - 1];
    const int grade = call.random(0, kGrades - 1);
    const int kind = call.random(kEraseMission, kScoreMission);
    const bool erasing = kind == kEraseMission;
    const int target = erasing ? terms.tiles + grade * terms.tilesStep : terms.score + grade * terms.scoreStep;
    const Stamina now = stamina::current(call, call.user);
    return {.stamina = now.stamina,
            .staminaTime = now.staminaTime,
            .id = difficulty * 100 + kind * 10 + grade,
            .name = erasing ? fmt::format("ピースを{}個消そう", target) : fmt::format("スコア{}をめざそう", target),
            .kind = erasing ? call.random(0, kLevels[difficulty - 1].colors - 1) : 0,
            .score = target,
            .missionKind = kind,
            .diff = difficulty,
            .missionType = kind};
}

MissionInBox startNormalGame(Call& call, int difficulty) {
    MissionInBox mission = drawMission(call, difficulty);
    const bool erasing = mission.missionKind == kEraseMission;
    const Stamina left = startGame(call, {.difficulty = difficulty, .goal = erasing ? 1 : mission.score});
    mission.stamina = left.stamina;
    mission.staminaTime = left.staminaTime;
    return mission;
}

EventMissionBox startEventGame(Call& call) {
    const Event event = Event::today(call);
    const Stamina left = startGame(call, {.difficulty = kEventDifficulty, .event = event.id});
    return {.stamina = left.stamina,
            .staminaTime = left.staminaTime,
            .missionType = event.type(),
            .pieceKind = event.color(),
            .missionTotal = event.tiles(),
            // The app adds its own line, and begins it with a line feed only for the erasing type.
            .message = event.name() + (event.erasing() ? "" : "\n")};
}

platform::json::Value useStamina(Call& call, const Start& body) {
    const bool event = inRange(body.dif, 1, kEventDifficulty) == kEventDifficulty;
    require(body.kind == (event ? "event" : "normal"));
    return event ? platform::json::toValue(startEventGame(call))
                 : platform::json::toValue(startNormalGame(call, body.dif));
}

void buyContinue(Call& call) {
    const auto game = openGame(call);
    require(game && game->difficulty != kEventDifficulty, Error::NotAllowed,
            "コンティニューできるゲームがありません。");
    wallet::spend(call, call.user, Currency::Coin, kContinueCoins);
}

// ---- "mission" and "gameclear", for trying out the puzzle: neither starts or ends a game

/// A difficulty from 0 (easy) to 2 (hard).
struct Trial {
    int dif = 0;
    RECORD(dif)
};

MissionInBox previewMission(Call& call, const Trial& body) {
    return drawMission(call, inRange(body.dif, 0, std::ssize(kLevels) - 1) + 1);
}

struct ClearQuery {
    int level = 0;
    RECORD(level)
};

struct ClearRecord {
    int level = 0;
    /// Whether a game of that difficulty has been won.
    bool clear = false;
    int best = 0;
    RECORD(level, clear, best)
};

// ---- "highScore"

struct ScorePost {
    std::string kind;
    int score = 0;
    std::string level;
    RECORD(kind, score, level)
};

struct BestScores {
    bool hiscore = false;
    std::string easy, normal, hard;
    RECORD(hiscore, easy, normal, hard)
};

int bestScore(Call& call, int difficulty) {
    return call.db
        .one<int>("SELECT score FROM puzzle_bests WHERE user_id = ? AND difficulty = ?", call.user, difficulty)
        .value_or(0);
}

/// Says whether it is a new best.
bool setScore(Call& call, const ScorePost& body) {
    const auto level = std::ranges::find(kLevels, body.level, &Level::name);
    require(level != kLevels.end());
    const int difficulty = level - kLevels.begin() + 1;
    const int score = inRange(body.score, 0, kMostScore);

    const auto game = finishGame(call, difficulty);
    if (game && score >= game->goal) {
        wallet::earn(call, call.user, Currency::Coin, kTerms[difficulty - 1].reward);
        call.db.run("INSERT OR IGNORE INTO puzzle_clears (user_id, difficulty) VALUES (?, ?)", call.user, difficulty);
    }
    if (score <= bestScore(call, difficulty)) return false;
    call.db.run("INSERT OR REPLACE INTO puzzle_bests (user_id, difficulty, score) VALUES (?, ?, ?)", call.user,
                difficulty, score);
    return true;
}

ClearRecord gameClear(Call& call, const ClearQuery& body) {
    const int difficulty = inRange(body.level, 0, std::ssize(kLevels) - 1) + 1;
    const bool won =
        call.db.one<int>("SELECT 1 FROM puzzle_clears WHERE user_id = ? AND difficulty = ?", call.user, difficulty)
            .has_value();
    return {body.level, won, bestScore(call, difficulty)};
}

BestScores highScore(Call& call, const ScorePost& body) {
    require(body.kind == "set" || body.kind == "get");
    const bool newBest = body.kind == "set" && setScore(call, body);
    const auto best = [&](int difficulty) { return std::to_string(bestScore(call, difficulty)); };
    return {newBest, best(1), best(2), best(3)};
}

// ---- "ranking"

/// A game counts for the day on which it began. Erased tiles add up, and of time attacks the best one counts.
void enterRanking(Call& call, int score) {
    const auto game = finishGame(call, kEventDifficulty);
    if (!game) return;
    const Event event{game->event};
    inRange(score, 0, event.erasing() ? kMostEventTiles : kMostScore);

    call.db.run(R"(INSERT INTO puzzle_ranking (event, user_id, score) VALUES (?, ?, ?)
                   ON CONFLICT DO UPDATE SET score = iif(?, score + excluded.score, max(score, excluded.score)))",
                event.id, call.user, score, event.erasing());
    wallet::earn(call, call.user, Currency::Coin, kEventReward);
}

RankingList ranking(Call& call, const ScorePost& body) {
    require(body.kind == "add" || body.kind == "getRanking");
    if (body.kind == "add") enterRanking(call, body.score);

    const Event event = Event::today(call);
    auto leaders = call.db.all<EventRanking>(R"(
        SELECT rank() OVER (ORDER BY score DESC) AS rank, name, score
        FROM puzzle_ranking JOIN users ON users.id = user_id
        WHERE event = ? ORDER BY score DESC, puzzle_ranking.rowid LIMIT ?)",
                                             event.id, kRankingLength);
    const auto place = call.db.one<int>(R"(
        SELECT 1 + (SELECT count(*) FROM puzzle_ranking WHERE event = own.event AND score > own.score)
        FROM puzzle_ranking AS own WHERE event = ? AND user_id = ?)",
                                        event.id, call.user);
    return {.rankingId = std::to_string(event.id),
            .name = event.name(),
            .contents = event.rules(),
            .missionType = std::to_string(event.type()),
            .pieceKind = std::to_string(event.color()),
            .missionTotal = std::to_string(event.tiles()),
            .ranking = std::move(leaders),
            .youRank = place.value_or(0)};
}

}  // namespace

void install(Features& features) {
    features.migration("puzzle-1", R"(
        CREATE TABLE puzzle_games (
            user_id INTEGER PRIMARY KEY REFERENCES users,
            difficulty INTEGER NOT NULL,
            goal INTEGER NOT NULL,
            event INTEGER NOT NULL
        );
        CREATE TABLE puzzle_bests (
            user_id INTEGER NOT NULL REFERENCES users,
            difficulty INTEGER NOT NULL,
            score INTEGER NOT NULL,
            PRIMARY KEY (user_id, difficulty)
        );
        CREATE TABLE puzzle_ranking (
            event INTEGER NOT NULL,
            user_id INTEGER NOT NULL REFERENCES users,
            score INTEGER NOT NULL,
            PRIMARY KEY (event, user_id)
        );
        CREATE INDEX puzzle_ranking_by_score ON puzzle_ranking (event, score);)");
    features.migration("puzzle-2", R"(
        CREATE TABLE puzzle_clears (
            user_id INTEGER NOT NULL REFERENCES users,
            difficulty INTEGER NOT NULL,
            PRIMARY KEY (user_id, difficulty)
        );)");
    features.request("useStamina", useStamina);
    features.request("coinSub", buyContinue);
    features.request("highScore", highScore);
    features.request("ranking", ranking);
    features.request("mission", previewMission);
    features.request("gameclear", gameClear);
}

}  // namespace server::puzzle
