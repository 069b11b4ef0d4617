// Songs of the music catalogue that users share with their friends.

#include <fmt/format.h>

#include "common/music.h"
#include "server/core/features.h"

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

}  // namespace

void install(Features& features) {
    features.migration("music-1", kSchema);
    features.request("cdshop", cdshop);
}

}  // namespace server::music
