// Who is in the user's room, and what everyone starts out with.

#include <fmt/format.h>

#include "common/room_record.h"
#include "server/core/belongings.h"
#include "server/core/features.h"
#include "server/core/friendships.h"
#include "server/core/officials.h"
#include "server/core/rooms.h"
#include "server/core/users.h"
#include "server/core/visits.h"

namespace server::room {
namespace {

constexpr const char* kPlacardLines[] = {
    "きょうも<br>おつかれさま！", "あえて<br>うれしいな♪", "おやつは<br>まだかな？",
    "いっしょに<br>あそぼうよ！", "いつも<br>ありがとう",  "むりしないで<br>ひとやすみ",
    "あしたも<br>いい日になるよ",
};

/// In the order of the official accounts, which keep their own body types.
constexpr rooms::Doll kOfficialOutfits[] = {
    {.face = 2001, .body = 3006, .arm = 5008, .effect = 7001},
    {.head = 1004, .body = 3007, .back = 4004, .arm = 5006, .paint = 6003, .effect = 7003},
    {.head = 1011, .body = 3004, .back = 4005, .arm = 5002, .paint = 6001, .effect = 7002},
};

common::charas entryOf(const rooms::Doll& doll, const rooms::Decoration& decoration) {
    using common::assetNameOf;
    return {.body = assetNameOf(doll.body),
            .arm = assetNameOf(doll.arm),
            .head = assetNameOf(doll.head),
            .back = assetNameOf(doll.back),
            .bodytype = assetNameOf(doll.bodytype),
            .paint = assetNameOf(doll.paint),
            .face = assetNameOf(doll.face),
            .effect = assetNameOf(doll.effect),
            .room = assetNameOf(decoration.room),
            .ontable = assetNameOf(decoration.ontable),
            .tapestry = assetNameOf(decoration.tapestry),
            .poster = assetNameOf(decoration.poster),
            .rightcorner = assetNameOf(decoration.rightcorner),
            .scalex = doll.scalex,
            .scaley = doll.scaley,
            .scalez = doll.scalez};
}

UserId pickVisitor(Call& call) {
    std::vector<UserId> candidates = friendships::of(call, call.user);
    if (candidates.empty()) candidates = officials::all();
    return candidates[call.random(0, static_cast<int>(candidates.size()) - 1)];
}

common::Characters room(Call& call) {
    require(users::isRegistered(call, call.user), Error::NotAllowed, "先にプロフィールを登録してください。");
    common::Characters reply;
    const rooms::Decoration decoration = rooms::decoration(call, call.user);
    for (const rooms::Doll& doll : rooms::dolls(call, call.user)) reply.charas.push_back(entryOf(doll, decoration));

    const UserId visitor = pickVisitor(call);
    reply.charas.push_back(entryOf(rooms::dolls(call, visitor).at(0), {}));
    visits::leaveFootprint(call, visitor, call.user);

    reply.signboards.assign(std::begin(kPlacardLines), std::end(kPlacardLines));
    reply.signboards.push_back(fmt::format("{}さん<br>だいすき！", users::profile(call, call.user).userName));
    return reply;
}

void grantStarterItems(Call& call) {
    for (const common::Item& item : common::items()) {
        if (item.starter) belongings::grant(call, call.user, item.id);
    }
}

void dressOfficials(Context& context) {
    officials::establish(context);
    const std::vector<UserId> accounts = officials::all();
    for (size_t i = 0; i < accounts.size(); ++i) {
        rooms::Doll doll = kOfficialOutfits[i % std::size(kOfficialOutfits)];
        doll.bodytype = belongings::mascots(context, accounts[i]).at(0);
        rooms::saveDoll(context, accounts[i], 0, doll);
    }
}

}  // namespace

void install(Features& features) {
    features.request("room", room);
    features.onRegistration.push_back(grantStarterItems);
    features.onStart.push_back(dressOfficials);
}

}  // namespace server::room
