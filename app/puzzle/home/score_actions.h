#pragma once

#include "app/backend/api/records.h"
#include "app/backend/api/request_action.h"
#include "common/puzzle.h"
#include "engine/ui/text.h"

namespace app {

using common::puzzle::EventRanking;
using common::puzzle::RankingList;

/// The reply of "highScore".
struct GetScore {
    std::string message;
    /// The score that was sent is a new best.
    bool hiscore = false;
    std::string easy, normal, hard;
    std::string error;
    RECORD(message, hiscore, easy, normal, hard, error)
};

/// A graph's action that sets or reads the user's best scores.
class GetMyBestScore : public RequestAction {
public:
    enum class BEST_SCORE_KIND { SET_EASY, SET_NORMAL, SET_HARD, GET_SCORE };

    /// The latest reply.
    static inline GetScore myBestScore;

    BEST_SCORE_KIND bestScoreKind = BEST_SCORE_KIND::GET_SCORE;
    /// The score to set.
    graph::Variable<int> myScore;
    SendCodeScoreRequestJson sendCodeRequestJson;
    /// A text for the graph's own use; the action writes nothing into it.
    Ref<Text> uiText;

private:
    void Set() override;
    void getJson(const std::string& text) override;
};

/// A graph's action that adds to or reads the event's ranking, or counts the entries that were read.
class GetRankingServer : public RequestAction {
public:
    enum class RANKING_KIND { ADD, GET_RANKING, RANKING_COUNT };

    /// The latest reply.
    static inline RankingList rankingList;

    RANKING_KIND rankingKind = RANKING_KIND::GET_RANKING;
    graph::Variable<int> rankingCount;
    SendRankingJson sendCodeRequestJson;
    /// A text for the graph's own use; the action writes nothing into it.
    Ref<Text> uiText;

private:
    void Set() override;
    void getJson(const std::string& text) override;
};

}  // namespace app
