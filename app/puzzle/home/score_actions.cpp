/*
 * Sends a graph's requests for best scores and the event's ranking, and keeps the latest replies
 * in static records that outlive the action.
 */
#include "app/puzzle/home/score_actions.h"

#include "app/backend/api/api_connect_manager.h"

namespace app {

void GetMyBestScore::Set() {
    const bool setting = bestScoreKind != BEST_SCORE_KIND::GET_SCORE;
    sendCodeRequestJson.kind = setting ? "set" : "get";
    if (setting) {
        // The enum's first three values serve as indexes into kLevels, so both must keep the same
        // order.
        sendCodeRequestJson.level = common::puzzle::kLevels[static_cast<int>(bestScoreKind)].name;
        sendCodeRequestJson.score = *myScore;
    }
    post("highScore", sendCodeRequestJson);
}

void GetMyBestScore::getJson(const std::string& text) {
    logs::debug("The best scores have arrived");
    myBestScore = json::read<GetScore>(text);
}

void GetRankingServer::Set() {
    // Counts the entries of the last reply without a request, so it gives 0 before a ranking has
    // been read.
    if (rankingKind == RANKING_KIND::RANKING_COUNT) {
        *rankingCount = std::ssize(rankingList.ranking);
        return;
    }
    sendCodeRequestJson.kind = rankingKind == RANKING_KIND::ADD ? "add" : "getRanking";
    APIConnectManager::Instance().LoadingAnimeStart();
    post("ranking", sendCodeRequestJson);
}

void GetRankingServer::getJson(const std::string& text) {
    APIConnectManager::Instance().LoadingAnimeEnd();
    logs::debug("The ranking has arrived");
    rankingList = json::read<RankingList>(text);
}

}  // namespace app
