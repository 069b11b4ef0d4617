// The home menu: the badges that the other features count, and the lines of the news ticker.

#include <fmt/format.h>

#include "common/roster.h"
#include "server/core/features.h"

namespace server::home {
namespace {

// Builds the reply of the home menu out of what the features hook in. The onHome hooks first write
// their badges into the reply, then the news is put together: these standing lines, the day's
// birthdays, and last whatever the onNews hooks make of the list. The 15 diamonds of the seventh
// day repeat the last entry of the login bonus cycle and must change with it.
constexpr const char* kStandingNews[] = {
    "ペロランワールドへようこそ！推しと過ごす毎日をお楽しみください♪",
    "毎日ログインするとコインやダイヤがもらえます。7日目はダイヤが15個！",
    "今日の運勢はもうチェックしましたか？占いは毎日更新されます。",
    "マスコットがお部屋で待っています。着せ替えや模様替えで遊んであげましょう。",
    "パズルのクレジットは10分ごとに1つ回復します。ハイスコアを目指そう！",
    "タレントたちの日常をのぞけるストーリーを配信中です。",
    "機種変更の前に、オプションで引継ぎコードを発行してください。",
};

// Derives from Badges so that the onHome hooks can fill it directly.
struct Reply : Badges {
    std::vector<std::string> news;
    RECORD(info, web, gift, lucky, alarm, calender, room, story, shop, game, camera, option, news)
};

std::vector<std::string> newsOf(const platform::clock::LocalTime& today) {
    std::vector<std::string> lines(std::begin(kStandingNews), std::end(kStandingNews));
    for (const common::Talent& talent : common::talents()) {
        // The year plays no part, so a birthday on 29 February is announced in leap years only.
        if (talent.birthday.month != today.month || talent.birthday.day != today.day) continue;
        lines.push_back(fmt::format("本日{}月{}日は{}の{}さんのお誕生日です。おめでとうございます！", today.month,
                                    today.day, talent.unit->displayName, talent.name));
    }
    return lines;
}

Reply home(Call& call) {
    Reply reply;
    for (const auto& hook : call.features.onHome) hook(call, reply);
    reply.news = newsOf(platform::clock::local(call.now));
    for (const auto& hook : call.features.onNews) hook(call, reply.news);
    return reply;
}

}  // namespace

void install(Features& features) { features.request("home", home); }

}  // namespace server::home
