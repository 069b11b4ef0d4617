// What a new user finds waiting: gifts, and a friend request and a footprint from the official accounts.

#include "server/core/features.h"
#include "server/core/friendships.h"
#include "server/core/gifts.h"
#include "server/core/officials.h"
#include "server/core/visits.h"

namespace server::welcome {
namespace {

constexpr int kCoins = 1000;
constexpr int kDiamonds = 30;
constexpr const char* kComment = "ペロランワールドへようこそ！";

void greet(Call& call) {
    gifts::give(call, call.user, {.kind = Gift::Kind::Coin, .count = kCoins, .comment = kComment});
    gifts::give(call, call.user, {.kind = Gift::Kind::Dia, .count = kDiamonds, .comment = kComment});
    UserId host = officials::all().front();
    friendships::ask(call, host, call.user);
    visits::leaveFootprint(call, host, call.user);
}

}  // namespace

void install(Features& features) {
    features.onStart.push_back(officials::establish);
    features.onRegistration.push_back(greet);
}

}  // namespace server::welcome
