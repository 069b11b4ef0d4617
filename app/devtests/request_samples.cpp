#include "app/devtests/request_samples.h"

#include "app/backend/api/api.h"
#include "app/puzzle/home/game_home.h"
#include "engine/core/random.h"
#include "platform/opener.h"
#include "platform/settings.h"

namespace app::devtests {

DiffClass2::DiffClass2() : dif(Random::range(0, 3)) {}

std::optional<int> userIdSetting(std::string_view key) {
    const auto id = sampleSetting(key, "[1-9][0-9]{8}");
    return id ? std::optional(std::stoi(*id)) : std::nullopt;
}

void RequestSample::post(std::string_view name, std::string body) {
    name_ = name;
    report("{} を送ります", name);
    api::postJson(name, std::move(body), {this, &RequestSample::getJson});
}

void RequestSample::getJson(const std::string& json) { reportReply(name_ + " の答え", json); }

void FriendSample::start() {
    const auto friendId = userIdSetting("friend_id");
    if (friendId) post("friend", json::write(TestSendCodeRequestJson{"friendRequest", *friendId}));
}

void TEST::start() {
    const std::string body = json::write(DiffClass2{});
    report("{}", body);
    post("mission", body);
}

void TEST::getJson(const std::string& json) {
    RequestSample::getJson(json);
    GameHome::staticStructs.inBox = json::read<MissionInBox>(json);
    GameHome::staticStructs.startFlag = true;
}

void CdShopSample::ButtonShare() {
    const auto code = sampleSetting("music_code");
    const auto title = sampleSetting("music_title");
    const auto song = sampleSetting("music_song");
    if (!code || !title || !song) return;
    const SendCdShareJson body{.id = *code, .title = *title, .song = *song};
    api::post("cdshop", body, {this, &CdShopSample::getJson});
}

void CdShopSample::getJson(const std::string& json) {
    report("サーバーから答えが返ってきました");
    reportReply("cdshop の答え", json);
    const auto reply = json::tryRead<ReceiveCdShareJson>(json).value_or(ReceiveCdShareJson{});
    report("error = {}", reply.error);
    report("message = {}", reply.message);
    report("share = {}", reply.share);
}

void CdShopSample::ButtonShopUrl() {
    const auto links = sampleSetting("store_links");
    if (!links) return;
    // The links are one text, as a page would show them; each is an address of its own.
    for (size_t from = 0;;) {
        const size_t to = links->find("<br>", from);
        const std::string link = links->substr(from, to == std::string::npos ? to : to - from);
        if (!link.empty()) opener::open(link);
        if (to == std::string::npos) break;
        from = to + 4;
    }
}

void FriendSerch::start() {
    const auto friendId = userIdSetting("friend_id");
    if (!friendId) return DispatchEvent(VelmorEvent::SCENE_READY);
    report("friendserch を送ります");
    api::postJson("friendserch", fmt::format(R"({{"friendId":{}}})", *friendId), {this, &FriendSerch::getJson});
}

void FriendSerch::getJson(const std::string& json) {
    reportReply("friendserch の答え", json);
    DispatchEvent(VelmorEvent::SCENE_READY);
}

}  // namespace app::devtests
