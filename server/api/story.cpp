// The two lists of stories, and the record of which ones a user has opened.

#include <fmt/format.h>

#include "server/core/bookshelf.h"
#include "server/core/features.h"

namespace server::story {
namespace {

using common::Story;
using common::StoryKind;

constexpr Sql kSchema = R"(
    CREATE TABLE owned_stories (
        user_id INTEGER NOT NULL REFERENCES users,
        kind INTEGER NOT NULL,
        story_id INTEGER NOT NULL,
        PRIMARY KEY (user_id, kind, story_id)
    );
    CREATE TABLE read_stories (
        user_id INTEGER NOT NULL REFERENCES users,
        kind INTEGER NOT NULL,
        story_id INTEGER NOT NULL,
        PRIMARY KEY (user_id, kind, story_id)
    ))";

struct Entry {
    std::string title;
    std::vector<std::string> charas;
    std::string cost;
    std::string file;
    bool lockkey = false;
    bool read = false;
    /// Owned and never opened.
    bool star = false;
    int id = 0;
    int coin = 0;
    int dia = 0;
    RECORD(title, charas, cost, file, lockkey, read, star, id, coin, dia)
};

struct ChatList {
    std::vector<Entry> sslist;
    RECORD(sslist)
};

struct AdventureList {
    std::vector<Entry> advlist;
    RECORD(advlist)
};

struct ChatChoice {
    int ssid = 0;
    RECORD(ssid)
};

struct AdventureChoice {
    int eventId = 0;
    RECORD(eventId)
};

Entry entryOf(Call& call, const Story& story) {
    constexpr Sql kRead = "SELECT 1 FROM read_stories WHERE user_id = ? AND kind = ? AND story_id = ?";
    Entry entry{.title = std::string(story.title),
                .cost = std::to_string(story.coin),
                .file = std::string(story.file),
                .lockkey = !bookshelf::owns(call, call.user, story),
                .read = call.db.any(kRead, call.user, story.kind, story.id),
                .id = story.id,
                .coin = story.coin,
                .dia = story.dia};
    entry.star = !entry.lockkey && !entry.read;
    for (const std::string_view code : story.cast) {
        entry.charas.push_back(fmt::format("{}{}", story.kind == StoryKind::Chat ? "ss" : "tr", code));
    }
    return entry;
}

std::vector<Entry> list(Call& call, StoryKind kind) {
    std::vector<Entry> entries;
    for (const Story& story : common::stories()) {
        if (story.kind == kind) entries.push_back(entryOf(call, story));
    }
    return entries;
}

void open(Call& call, StoryKind kind, int id) {
    const Story story = found(common::storyById(kind, id), Error::NotFound, "ストーリーが見つかりません。");
    require(bookshelf::owns(call, call.user, story), Error::NotAllowed, "このストーリーは所持していません。");
    call.db.run("INSERT OR IGNORE INTO read_stories VALUES (?, ?, ?)", call.user, kind, id);
}

void countUnread(Call& call, Badges& badges) {
    for (const Story& story : common::stories()) badges.story.update += entryOf(call, story).star;
}

}  // namespace

void install(Features& features) {
    using enum StoryKind;
    features.migration("story-1", kSchema);
    features.request("sslist", [](Call& call) { return ChatList{list(call, Chat)}; });
    features.request("advlist", [](Call& call) { return AdventureList{list(call, Adventure)}; });
    features.request("ssread", [](Call& call, const ChatChoice& body) { open(call, Chat, body.ssid); });
    features.request("eventread", [](Call& call, const AdventureChoice& body) { open(call, Adventure, body.eventId); });
    features.onHome.push_back(countUnread);
}

}  // namespace server::story
