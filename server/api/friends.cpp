// Finding other users, friend requests and their answers, and the purchase of friend places.

#include "common/profile_limits.h"
#include "server/core/features.h"
#include "server/core/friendships.h"
#include "server/core/officials.h"
#include "server/core/users.h"
#include "server/core/wallet.h"

namespace server::friends {
namespace {

using friendships::Relation;

// Deals with friendships and requests through the friendships functions, and keeps in this table
// only how many places a user has, from the first purchase on. A "friend" request goes through
// answer, which picks a handler by the body's kind. Sending and approving both measure room as the
// count of friends against placesOf. An approval that finds the caller's own list full returns an
// offer instead of an error, so the app can buy places with "friendplus" and approve again. Each
// reply of the server also carries the friend count and the waiting requests.
constexpr Sql kSchema = R"(
    CREATE TABLE friend_places (
        user_id INTEGER PRIMARY KEY REFERENCES users,
        places INTEGER NOT NULL
    ))";

using common::kFirstFriendPlaces, common::kFriendPlacesSold, common::kFriendPlacesPrice, common::kMostFriendPlaces;
// Counted per receiver. requestsTo has no LIMIT and its rows go out with each reply, so this is
// what keeps them few.
constexpr int kMostWaitingRequests = 50;

// The price and the number of places are written out in the text, so it has to change together
// with kFriendPlacesPrice and kFriendPlacesSold.
constexpr const char* kOffer = "フレンド枠がいっぱいです。\n5ダイヤ消費してフレンド枠を\n5人分追加しますか？";

struct Body {
    std::string kind;
    UserId friendId = 0;
    RECORD(kind, friendId)
};

// Filled by column name, so the aliases in person's query must match these fields.
struct Person {
    std::string logon, name, greeting, userId, charaId, mascotId, area;
    int birthdayMonth = 0;
    RECORD(logon, name, greeting, userId, charaId, mascotId, area, birthdayMonth)
};

struct Request {
    UserId friendId = 0;
    std::string friendName, date, mascotId, charaId, area, greeting;
    int birthdayMonth = 0;
    RECORD(friendId, friendName, date, mascotId, charaId, area, greeting, birthdayMonth)
};

/// Each kind fills in its own fields. The requests themselves are in every envelope.
struct Reply {
    std::optional<std::vector<Person>> friends;
    std::optional<int> limitFriendCount, friendCount;
    std::optional<UserId> friendId;
    /// 1 when an approval was not made because the user's own list is full.
    std::optional<int> friend_p;
    std::optional<std::string> message;
    RECORD(friends, limitFriendCount, friendCount, friendId, friend_p, message)
};

// The app gets the same id twice here, as friendid and as f_userId.
struct Found {
    std::string friendid, f_name, f_greeting, f_userId, f_charaId, f_mascotId, f_area;
    int f_birthdayMonth = 0;
    Relation kind_i = Relation::None;
    RECORD(friendid, f_name, f_greeting, f_userId, f_charaId, f_mascotId, f_area, f_birthdayMonth, kind_i)
};

// The table holds the whole number of places, not those added, so a user without a row has just
// the first ones.
int placesOf(Context& context, UserId user) {
    return context.db.one<int>("SELECT places FROM friend_places WHERE user_id = ?", user).value_or(kFirstFriendPlaces);
}

// Officials have no limit. For others the comparison is strict: with 10 places, the ninth friend
// leaves room and the tenth does not. Requests still waiting take up no place.
bool hasRoom(Context& context, UserId user) {
    return officials::is(user) || friendships::count(context, user) < placesOf(context, user);
}

// The newest come first, and the sender's id settles the order of requests sent in the same
// second. Dates are in the server's local time.
std::vector<Request> requestsTo(Context& context, UserId user) {
    return context.db.all<Request>(R"(
        SELECT id AS friendId, name AS friendName, strftime('%Y/%m/%d %H:%M', sent_at, 'unixepoch', 'localtime') AS date,
               mascot_id AS mascotId, chara_id AS charaId, area, greeting, birthday_month AS birthdayMonth
        FROM friend_requests JOIN users ON id = sender WHERE receiver = ? ORDER BY sent_at DESC, sender)",
                                   user);
}

// An id whose user has not registered yet counts as not found, just like one that does not exist.
Person person(Context& context, UserId user) {
    return found(context.db.one<Person>(R"(
        SELECT strftime('%Y/%m/%d', last_login, 'unixepoch', 'localtime') AS logon, name, greeting, id AS userId,
               chara_id AS charaId, mascot_id AS mascotId, area, birthday_month AS birthdayMonth
        FROM users WHERE id = ? AND registered_at IS NOT NULL)",
                                        user),
                 Error::NotFound, "そのIDのユーザーは\n見つかりませんでした。");
}

/// Refuses the caller's own id and one that is nobody's.
Person somebodyElse(Call& call, UserId user) {
    require(user != call.user, Error::Invalid, "それはあなた自身のIDです。");
    return person(call, user);
}

// Keeps the order of the ids it is given. The count is the length of this list, while the limit is
// always the caller's own.
Reply listOf(Call& call, const std::vector<UserId>& users) {
    std::vector<Person> people;
    for (UserId user : users) people.push_back(person(call, user));
    return {.friends = people, .limitFriendCount = placesOf(call, call.user), .friendCount = std::ssize(people)};
}

Reply listRequests(Call& call) {
    std::vector<UserId> senders;
    for (const Request& request : requestsTo(call, call.user)) senders.push_back(request.friendId);
    // This reply's "friendCount" is the number of requests, which the app must not take for that of the friends.
    call.tell("myfriendCount", friendships::count(call, call.user));
    return listOf(call, senders);
}

Reply ask(Call& call, UserId other) {
    // listRequests looks up each sender with person, which refuses the unregistered, so a request
    // from one would make the receiver's whole list fail.
    require(users::isRegistered(call, call.user), Error::NotAllowed, "先にプロフィールを登録してください。");
    // Called only for its refusals; the person it returns is not needed.
    somebodyElse(call, other);
    const Relation relation = friendships::relation(call, call.user, other);
    require(relation != Relation::Friend, Error::Already, "すでにフレンドです。");
    // This relation is the other user's request to the caller. The caller's own request is a
    // separate question, asked with isAsking below.
    require(relation != Relation::Asking, Error::Already, "このユーザーからの申請が\n届いています。");
    require(!friendships::isAsking(call, call.user, other), Error::Already, "すでにフレンド申請しています。");
    require(hasRoom(call, call.user), Error::Limit, "フレンド枠がいっぱいのため\n申請できません。");
    // The 50th request still passes, as 49 are waiting then, and the 51st is refused. Whether the
    // receiver has a free place is left to approve.
    require(std::ssize(requestsTo(call, other)) < kMostWaitingRequests, Error::Limit,
            "このユーザーは今、これ以上\n申請を受け取れません。");
    // Nobody is there to answer for an official account.
    (officials::is(other) ? friendships::make : friendships::ask)(call, call.user, other);
    return {.friendId = other};
}

Reply approve(Call& call, UserId other) {
    // The direction matters: the other user must be the one who asked, the reverse of the check in
    // ask.
    require(friendships::isAsking(call, other, call.user), Error::NotFound, "フレンド申請が見つかりません。");
    // First, so that nobody buys places for an approval that would still fail.
    require(hasRoom(call, other), Error::Limit, "相手のフレンド枠がいっぱいです。");
    // Returns before make, so the request is left as it was and can be approved once places have
    // been bought.
    if (!hasRoom(call, call.user)) return {.friendId = other, .friend_p = 1, .message = kOffer};
    friendships::make(call, call.user, other);
    return {.friendId = other, .friend_p = 0};
}

// Serves both to turn down a request and to end a friendship; end says whether there was either.
Reply reject(Call& call, UserId other) {
    require(friendships::end(call, call.user, other), Error::NotFound, "フレンドも申請も見つかりません。");
    return {.friendId = other};
}

Reply answer(Call& call, const Body& body) {
    if (body.kind == "list") return listOf(call, friendships::of(call, call.user));
    if (body.kind == "requestList") return listRequests(call);
    if (body.kind == "friendRequest") return ask(call, body.friendId);
    if (body.kind == "approval") return approve(call, body.friendId);
    // An unknown kind must stop here, or it would fall through to reject and end a friendship.
    require(body.kind == "rejection");
    return reject(call, body.friendId);
}

// The result is filled by position, so its order must follow the fields of Found.
Found search(Call& call, const Body& body) {
    const Person other = somebodyElse(call, body.friendId);
    return {other.userId, other.name,          other.greeting,
            other.userId, other.charaId,       other.mascotId,
            other.area,   other.birthdayMonth, friendships::relation(call, call.user, body.friendId)};
}

Reply buyPlaces(Call& call, const Body& body) {
    require(body.kind == "dia");
    const int places = placesOf(call, call.user) + kFriendPlacesSold;
    // Tests the total after the purchase and before the payment, so a refused purchase costs
    // nothing.
    require(places <= kMostFriendPlaces, Error::Limit, "フレンド枠はこれ以上\n追加できません。");
    wallet::spend(call, call.user, Currency::Dia, kFriendPlacesPrice);
    // Writes the new total over the old row, since placesOf reads it as it stands.
    call.db.run("REPLACE INTO friend_places VALUES (?, ?)", call.user, places);
    return {.limitFriendCount = places};
}

void tellNotices(Call& call) {
    call.tell("friendCount", friendships::count(call, call.user));
    call.tell("requestFriends", requestsTo(call, call.user));
}

}  // namespace

void install(Features& features) {
    features.migration("friends-1", kSchema);
    features.request("friend", answer);
    features.request("friendserch", search);
    features.request("friendplus", buyPlaces);
    features.onReply.push_back(tellNotices);
    // Requests are answered in the settings.
    features.onHome.push_back(
        [](Call& call, Badges& badges) { badges.option.update = std::ssize(requestsTo(call, call.user)); });
}

}  // namespace server::friends
