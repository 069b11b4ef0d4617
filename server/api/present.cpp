// The gift box: what waits in it, taking gifts out, and the history of those taken.

#include "common/items.h"
#include "platform/text.h"
#include "server/core/belongings.h"
#include "server/core/features.h"
#include "server/core/gifts.h"
#include "server/core/stamina.h"
#include "server/core/wallet.h"

namespace server::present {
namespace {

/// Of each list. More gifts than this wait their turn, those nearest their deadline first.
constexpr int kMostListed = 100;
// These notices travel with each reply, not just with the gift box, hence a smaller limit than for
// the lists.
constexpr int kMostNotices = 30;
// Held in seconds, 30 days being 2,592,000, because forgetOldGifts subtracts its count from a Unix
// time.
constexpr std::chrono::seconds kHistory = std::chrono::days(30);

struct Body {
    std::string kind;
    std::vector<std::string> presentIds;
    RECORD(kind, presentIds)
};

// Filled by column name, and a column that a query leaves out keeps its default. So taken_at can
// be relied on only after ownGift: history does not select it, and its gifts show 0 although they
// were taken.
struct Stored {
    std::int64_t id = 0;
    Gift::Kind kind = Gift::Kind::Coin;
    int count = 0;
    int item_id = 0;
    std::string comment;
    std::int64_t deadline = 0;
    std::int64_t taken_at = 0;
    RECORD(id, kind, count, item_id, comment, deadline, taken_at)
};

// The app gets all of these as text, the id and the count included.
struct Listed {
    std::string presentId, itemId, itemName, itemCount, itemComment, limitTime;
    RECORD(presentId, itemId, itemName, itemCount, itemComment, limitTime)
};

struct Reply {
    std::vector<Listed> presents, presentAlreadys;
    RECORD(presents, presentAlreadys)
};

struct CreditNotice {
    UserId friendId = 0;
    std::string friendName;
    int presentId = 0;
    std::string comment, date, mascotId, charaId;
    RECORD(friendId, friendName, presentId, comment, date, mascotId, charaId)
};

/// The id by which the app tells a gift's kind, and its name.
std::pair<std::string, std::string> describe(const Stored& gift) {
    switch (gift.kind) {
        case Gift::Kind::Coin: return {"1", "コイン"};
        case Gift::Kind::Dia: return {"2", "ダイヤ"};
        case Gift::Kind::Credit: return {"3", "クレジット"};
        // Items leave the switch to be looked up in the catalogue below.
        case Gift::Kind::Item: break;
    }
    const common::Item* item = common::itemById(gift.item_id);
    // A gift whose item is not in the catalogue still gets a row, under a general name, so the
    // rest of the box can be listed.
    if (!item) return {"", "アイテム"};
    return {item->assetName, item->name};
}

std::vector<Listed> listed(const std::vector<Stored>& gifts) {
    std::vector<Listed> rows;
    for (const Stored& gift : gifts) {
        const auto [itemId, itemName] = describe(gift);
        const auto deadline = platform::clock::fromUnixSeconds(gift.deadline);
        rows.push_back({std::to_string(gift.id), itemId, itemName, std::to_string(gift.count), gift.comment,
                        platform::clock::format(deadline, "%Y/%m/%d %H:%M")});
    }
    return rows;
}

// The deadline itself is already too late, as in receive, so the two agree on which gifts can be
// had. One that runs out untaken appears in neither list.
std::vector<Stored> waiting(Call& call) {
    return call.db.all<Stored>(R"(
        SELECT id, kind, count, item_id, comment, deadline FROM gifts
        WHERE user_id = ? AND taken_at IS NULL AND deadline > ? ORDER BY deadline, id LIMIT ?)",
                               call.user, call.unixNow(), kMostListed);
}

std::vector<Stored> history(Call& call) {
    return call.db.all<Stored>(R"(
        SELECT id, kind, count, item_id, comment, deadline FROM gifts
        WHERE user_id = ? AND taken_at IS NOT NULL ORDER BY taken_at DESC, id LIMIT ?)",
                               call.user, kMostListed);
}

// Asks for the owner as well, so another user's gift looks the same as one that does not exist.
Stored ownGift(Call& call, const std::string& id) {
    constexpr Sql kGift = "SELECT id, kind, count, item_id, deadline, taken_at FROM gifts WHERE id = ? AND user_id = ?";
    return found(call.db.one<Stored>(kGift, platform::text::parseInt64(id), call.user), Error::NotFound,
                 "ギフトが見つかりません。");
}

void payOut(Call& call, const Stored& gift) {
    switch (gift.kind) {
        case Gift::Kind::Coin: return wallet::earn(call, call.user, Currency::Coin, gift.count);
        case Gift::Kind::Dia: return wallet::earn(call, call.user, Currency::Dia, gift.count);
        case Gift::Kind::Credit:
            // Credits change the stamina, so its new state is merged into the envelope and the app
            // learns it from this same reply.
            return call.envelope.merge(platform::json::toValue(stamina::add(call, call.user, gift.count)));
        case Gift::Kind::Item: belongings::grant(call, call.user, gift.item_id);
    }
}

/// A gift that was taken before is no error: the app sends a request again when its reply was lost.
void receive(Call& call, const Stored& gift) {
    if (gift.taken_at != 0) return;
    require(call.unixNow() < gift.deadline, Error::NotAllowed, "受け取り期限を過ぎた\nギフトがあります。");
    // Marked as taken before it is paid, which is what the first check of this method looks for.
    call.db.run("UPDATE gifts SET taken_at = ? WHERE id = ?", call.unixNow(), gift.id);
    payOut(call, gift);
}

/// Takes a gift off the history. One that still waits cannot be thrown away.
void disable(Call& call, const std::string& id) {
    call.db.run("DELETE FROM gifts WHERE id = ? AND user_id = ? AND taken_at IS NOT NULL",
                platform::text::parseInt64(id), call.user);
}

Reply answer(Call& call, const Body& body) {
    // Checked ahead of the loop, so an unknown kind is refused even when no ids are sent. For
    // "list" the ids are ignored.
    require(body.kind == "list" || body.kind == "receive" || body.kind == "disable");
    for (const std::string& id : body.presentIds) {
        // Each gift is read afresh in its turn. With the ids 7 and 7, the second reading finds
        // taken_at set and pays nothing more.
        if (body.kind == "receive") receive(call, ownGift(call, id));
        if (body.kind == "disable") disable(call, id);
    }
    // Read after the loop, so the lists already show what this request took or removed.
    return {listed(waiting(call)), listed(history(call))};
}

// A taken gift ages from the moment it was taken, any other from its deadline. One that ran out on
// 1 March goes at the user's first login after 31 March. Gifts still waiting have a deadline ahead
// and are never touched.
void forgetOldGifts(Call& call) {
    call.db.run("DELETE FROM gifts WHERE user_id = ? AND coalesce(taken_at, deadline) < ?", call.user,
                call.unixNow() - kHistory.count());
}

// Tells of credits sent by other users. The join drops a gift whose sender is not in the users
// table.
void tellCredits(Call& call) {
    call.tell("credits", call.db.all<CreditNotice>(R"(
        SELECT sender AS friendId, name AS friendName, gifts.id AS presentId, comment,
               strftime('%Y/%m/%d %H:%M', sent_at, 'unixepoch', 'localtime') AS date,
               mascot_id AS mascotId, chara_id AS charaId
        FROM gifts JOIN users ON users.id = sender
        WHERE user_id = ? AND taken_at IS NULL AND deadline > ? AND kind = ? ORDER BY gifts.id DESC LIMIT ?)",
                                                   call.user, call.unixNow(), Gift::Kind::Credit, kMostNotices));
}

}  // namespace

void install(Features& features) {
    features.request("present", answer);
    features.onLogin.push_back(forgetOldGifts);
    features.onReply.push_back(tellCredits);
    // Counts the rows that waiting lists, so the badge stops at 100 even if more gifts wait.
    features.onHome.push_back([](Call& call, Badges& badges) { badges.gift.update = std::ssize(waiting(call)); });
}

}  // namespace server::present
