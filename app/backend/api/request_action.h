#pragma once

#include "app/backend/api/api.h"
#include "engine/graph/machine.h"

namespace app {

/// The base of a graph's actions that send one request each time their state is entered and finish on its reply.
///
///     class GetRankingServer : public RequestAction {
///         void Set() override { post("ranking", SendRankingJson{"getRanking"}); }
///         void getJson(const std::string& text) override { rankingList = json::read<RankingList>(text); }
///     };
///
/// When the request fails the action stays unfinished and sends its machine `kFailed`, which a graph that can carry on
/// should take. A reply that comes after the state was left is still handed over, but finishes no later entry.
class RequestAction : public graph::Action {
public:
    static constexpr std::string_view kFailed = "FAILED";

protected:
    /// Asked every frame until it holds; only then is `Set` called.
    virtual bool ready() { return true; }
    /// Calls `post`, or for a kind that needs no request does its work and finishes at once.
    virtual void Set() = 0;
    virtual void getJson(const std::string& /*text*/) {}

    void post(std::string_view name) { postJson(name, "{}"); }
    template <json::detail::Record Body>
    void post(std::string_view name, const Body& body) {
        postJson(name, json::write(body));
    }
    void postJson(std::string_view name, std::string body);

    /// This entry's request has been sent.
    bool runningLoginFlag = false;
    /// Its reply has come.
    bool serverLoginFlag = false;

private:
    void onEnter() final;
    void onUpdate() final;
    void onExit() final { ++entry_; }
    void setOnce();

    int entry_ = 0;
    bool set_ = false;
};

}  // namespace app
