// Whose mascots have come to the user's room lately, and whose rooms the user's mascot has been to.

#include "common/roster.h"
#include "platform/text.h"
#include "server/core/features.h"
#include "server/core/friendships.h"
#include "server/core/officials.h"
#include "server/core/users.h"

namespace server::footprints {
namespace {

constexpr int kMostListed = 30;
// Kept in seconds, 2,592,000 of them, so that its count can be taken straight from a Unix time.
constexpr std::chrono::seconds kLifetime = std::chrono::days(30);

// One row seen from the user's side: both queries rename the other party's column to `other`, so
// hosts and visitors fill the same record.
struct Footprint {
    UserId other = 0;
    std::int64_t left_at = 0;
    RECORD(other, left_at)
};

// The part that both directions share. It has no RECORD of its own; the derived types list these
// fields among theirs.
struct Visit {
    std::string visitorDate, friendKind, area, greeting, mascotId, charaId;
    UserId friendId = 0;
};

// Here `birthdayMonth` is text, while `Visitor` sends it as a number.
struct Outing : Visit {
    std::string friendName, birthdayMonth;
    RECORD(visitorDate, friendName, friendKind, area, greeting, mascotId, charaId, birthdayMonth, friendId)
};

struct Visitor : Visit {
    std::string visitorName, kind;
    int birthdayMonth = 0;
    RECORD(visitorDate, visitorName, kind, friendKind, area, greeting, mascotId, charaId, birthdayMonth, friendId)
};

struct Reply {
    std::vector<Outing> outings;
    std::vector<Visitor> visitors;
    RECORD(outings, visitors)
};

// Any relation besides Friend and Asking is reported as "noFriend".
const char* friendKind(friendships::Relation relation) {
    if (relation == friendships::Relation::Friend) return "friend";
    return relation == friendships::Relation::Asking ? "beApplied" : "noFriend";
}

// Takes the other's profile from the caller, which needs it for the name and birthday too, so it
// is looked up once per footprint.
Visit visitOf(Call& call, const Footprint& footprint, const Profile& other) {
    return {
        .visitorDate = platform::clock::format(platform::clock::fromUnixSeconds(footprint.left_at), "%y/%m/%d %H:%M"),
        .friendKind = friendKind(friendships::relation(call, call.user, footprint.other)),
        .area = other.area,
        .greeting = other.greeting,
        .mascotId = other.mascotId,
        .charaId = other.charaId,
        .friendId = footprint.other};
}

Visitor visitorOf(Call& call, const Footprint& footprint) {
    const Profile other = users::profile(call, footprint.other);
    // The values follow declaration order: the base first, then name, kind and birthday month.
    // "user" stands unless the visitor proves to be an official.
    Visitor visitor{visitOf(call, footprint, other), other.userName, "user", other.birthdayMonth};
    if (officials::is(footprint.other)) {
        visitor.kind = "official";
        // The app takes an official visitor's mascot by its talent's code.
        visitor.mascotId = common::talentByMascotNumber(*platform::text::parseInt(other.mascotId))->code;
    }
    return visitor;
}

Reply list(Call& call) {
    // The join leaves out hosts whose `registered_at` is null. As it filters before LIMIT applies,
    // such hosts do not use up places in the list.
    constexpr Sql kOutings = R"(
        SELECT host AS other, left_at FROM footprints JOIN users ON id = host
        WHERE visitor = ? AND left_at > ? AND registered_at IS NOT NULL ORDER BY left_at DESC LIMIT ?)";
    constexpr Sql kVisitors =
        "SELECT visitor AS other, left_at FROM footprints WHERE host = ? AND left_at > ? ORDER BY left_at DESC LIMIT ?";
    // Both queries must keep their placeholders in this order: user, oldest time, count. The time
    // test is strict, so a footprint exactly thirty days old is already gone.
    const auto recent = [&](Sql sql) {
        return call.db.all<Footprint>(sql, call.user, call.unixNow() - kLifetime.count(), kMostListed);
    };
    Reply reply;
    for (const Footprint& footprint : recent(kOutings)) {
        const Profile host = users::profile(call, footprint.other);
        reply.outings.push_back({visitOf(call, footprint, host), host.userName, std::to_string(host.birthdayMonth)});
    }
    for (const Footprint& footprint : recent(kVisitors)) reply.visitors.push_back(visitorOf(call, footprint));
    return reply;
}

}  // namespace

void install(Features& features) { features.request("footprints", list); }

}  // namespace server::footprints
