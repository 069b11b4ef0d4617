/*
 * Keeps a fixed table of accounts and creates the ones that are not yet registered, so establish
 * can run again without changing those that are. The list, the membership test and the creation
 * all read the same table, and its order is the order of the list.
 */
#include "server/core/officials.h"

#include <algorithm>

#include "common/roster.h"
#include "server/core/belongings.h"
#include "server/core/users.h"

namespace server::officials {
namespace {

struct Account {
    UserId id;
    const char* name;
    // Has to be a code that common::talentByCode knows, since establish dereferences the result
    // directly.
    const char* talent;
    const char* greeting;
};

// The help page names these ids.
constexpr Account kAccounts[] = {
    {100'000'001, "ペロラン事務所", "1301", "ようこそ！\nわからないことはヘルプを見てね。"},
    {100'000'002, "おさんぽ係", "0101", "みんなのお部屋をおさんぽ中です♪"},
    {100'000'003, "パズル部", "0501", "フレンドにクレジットを送って、\nいっしょに遊ぼう！"},
};

}  // namespace

std::vector<UserId> all() {
    std::vector<UserId> ids;
    for (const Account& account : kAccounts) ids.push_back(account.id);
    return ids;
}

bool is(UserId user) { return std::ranges::count(kAccounts, user, &Account::id) > 0; }

void establish(Context& context) {
    for (const Account& account : kAccounts) {
        // A registered account is skipped as a whole, so a greeting or name edited in the table
        // does not reach a database that already has the account.
        if (users::isRegistered(context, account.id)) continue;
        const common::Talent& talent = *common::talentByCode(account.talent);
        users::create(context, account.id);
        users::saveProfile(context, account.id,
                           {.greeting = account.greeting,
                            .charaId = talent.code,
                            .mascotId = std::to_string(talent.mascotNumber),
                            .userName = std::string(kMark) + account.name,
                            .birthdayMonth = talent.birthday.month});
        // Grants the same mascot number that the profile above names as text, so the two must
        // change together.
        belongings::grant(context, account.id, talent.mascotNumber);
    }
}

}  // namespace server::officials
