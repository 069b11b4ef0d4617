// Songs of the music catalogue that users share with their friends, who read of them in their home menu's news.

#include <fmt/format.h>

#include "common/music.h"
#include "server/core/features.h"
#include "server/core/users.h"

namespace server::music {
namespace {

using common::music::R_CdShareJson;
using common::music::S_CdShareJson;

constexpr Sql kSchema = R"(
    CREATE TABLE music_shares (
        user_id INTEGER NOT NULL REFERENCES users,
        song_id TEXT NOT NULL,
        title TEXT NOT NULL,
        song TEXT NOT NULL,
        shared_at INTEGER NOT NULL,
        PRIMARY KEY (user_id, song_id)
    ))";

/// "QXRL-0115_3": a catalogue code and a song's number from 1.
bool isSongId(std::string_view id) {
    const std::size_t underscore = id.rfind('_');
    if (underscore == std::string_view::npos || id.size() > 40) return false;
    const std::string_view number = id.substr(underscore + 1);
    return common::music::jacketBundle(id.substr(0, underscore)) && !number.empty() && number.size() <= 3 &&
           std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; }) && number[0] != '0';
}

R_CdShareJson cdshop(Call& call, const S_CdShareJson& body) {
    require(body.kind == "share" && isSongId(body.id) && isPlainText(body.title, 80) && isPlainText(body.song, 80) &&
            !body.song.empty());
    const int added = call.db.run("INSERT OR IGNORE INTO music_shares VALUES (?, ?, ?, ?, ?)", call.user, body.id,
                                  body.title, body.song, call.unixNow());
    if (added == 0) return {0, fmt::format("「{}」はもうフレンドにシェアしています。", body.song), false};
    return {0, fmt::format("「{}」をフレンドにシェアしました！", body.song), true};
}

/// How long, and how many of, the friends' shares the news tells.
constexpr std::chrono::seconds kNewsFor = std::chrono::days(7);
constexpr int kMostInNews = 5;

/// The latest songs that the user's friends have shared, newest first.
void friendsShares(Call& call, std::vector<std::string>& news) {
    struct Share {
        UserId user_id = 0;
        std::string title, song;
        RECORD(user_id, title, song)
    };
    const auto shares = call.db.all<Share>(
        "SELECT s.user_id, s.title, s.song FROM music_shares s JOIN friendships f ON f.friend_id = s.user_id "
        "WHERE f.user_id = ? AND s.shared_at >= ? ORDER BY s.shared_at DESC, s.rowid DESC LIMIT ?",
        call.user, call.unixNow() - kNewsFor.count(), kMostInNews);
    for (const Share& share : shares) {
        news.push_back(fmt::format("フレンドの{}さんが「{}」（{}）をシェアしました。",
                                   users::profile(call, share.user_id).userName, share.song, share.title));
    }
}

}  // namespace

void install(Features& features) {
    features.migration("music-1", kSchema);
    features.request("cdshop", cdshop);
    features.onNews.push_back(friendsShares);
}

}  // namespace server::music
