#include "server/core/users.h"

#include "server/core/stamina.h"

namespace server::users {
namespace {

constexpr UserId kFirstId = 100'000'000;
constexpr UserId kLastId = 999'999'999;
constexpr int kStartingCoins = 200;
constexpr int kStartingDiamonds = 150;

UserId unusedId(Context& context) {
    for (;;) {
        UserId id = context.random(kFirstId, kLastId);
        if (!context.db.any("SELECT 1 FROM users WHERE id = ?", id)) return id;
    }
}

}  // namespace

UserId create(Context& context, std::optional<UserId> id) {
    UserId user = id ? *id : unusedId(context);
    context.db.run(
        "INSERT INTO users (id, created_at, coin, dia, stamina, stamina_time) VALUES (?1, ?2, ?3, ?4, ?5, ?2)", user,
        context.unixNow(), kStartingCoins, kStartingDiamonds, stamina::kMax);
    return user;
}

bool isRegistered(Context& context, UserId user) {
    return context.db.any("SELECT 1 FROM users WHERE id = ? AND registered_at IS NOT NULL", user);
}

Profile profile(Context& context, UserId user) {
    return found(context.db.one<Profile>(R"(
        SELECT greeting, chara_id AS charaId, mascot_id AS mascotId, room_id AS roomId, name AS userName,
               birthday_month AS birthdayMonth, area
        FROM users WHERE id = ?)",
                                         user),
                 Error::NotFound, "ユーザーが見つかりません。");
}

void saveProfile(Context& context, UserId user, const Profile& profile) {
    context.db.run(R"(
        UPDATE users SET greeting = ?, chara_id = ?, mascot_id = ?, room_id = ?, name = ?, birthday_month = ?,
                         area = ?, registered_at = coalesce(registered_at, ?)
        WHERE id = ?)",
                   profile.greeting, profile.charaId, profile.mascotId, profile.roomId, profile.userName,
                   profile.birthdayMonth, profile.area, context.unixNow(), user);
}

void tellProfile(Call& call) { call.envelope.merge(platform::json::toValue(profile(call, call.user))); }

}  // namespace server::users
