#include "app/backend/api/reply.h"

#include "app/backend/api/crypt.h"
#include "platform/log.h"

namespace app {
namespace {

template <class T>
void copy(const std::optional<T>& carried, T& state) {
    if (carried) state = *carried;
}

void copy(int carried, int& state, int least = 0) {
    if (carried >= least) state = carried;
}

}  // namespace

std::optional<Reply> Reply::open(std::string_view body, const platform::crypto::CipherPair* pair) {
    const std::string text = pair ? platform::crypto::decrypt(body, *pair).value_or("") : std::string(body);
    const size_t first = text.find('{');
    const size_t last = text.rfind('}');
    if (last == std::string::npos || first > last) return std::nullopt;

    std::string json = text.substr(first, last - first + 1);
    auto envelope = platform::json::tryRead<StandardAPI>(json);
    if (!envelope) return std::nullopt;
    return Reply{std::move(json), std::move(*envelope)};
}

void Reply::applyToUserState() const {
    using State = StatusKeeper;
    copy(envelope.userid, State::UserID);
    copy(envelope.userName, State::UserName);
    // The server tells the profile of a registered user and the placeholder to one who has yet to register, so its
    // word keeps the flag right wherever the reply comes: after a sign-in that the logo missed, or a registration
    // whose reply was lost.
    if (envelope.userName) State::FirstUser = *envelope.userName == State::kUnknownName;
    copy(envelope.coin, State::Coin);
    copy(envelope.dia, State::Dia);
    copy(envelope.stamina, State::Stamina);
    copy(envelope.greeting, State::Greeting);
    copy(envelope.area, State::Area);
    copy(envelope.birthdayMonth, State::BirthdayMonth, 1);
    copy(envelope.charaId, State::CharaId);
    copy(envelope.mascotId, State::MascotId);
    copy(envelope.roomId, State::RoomId);
    // These two wait for the home menu to show them.
    if (State::loginbonus.empty()) copy(envelope.loginbonus, State::loginbonus);
    if (State::logingift.empty()) copy(envelope.logingift, State::logingift);
    copy(envelope.credits, State::credits);
    copy(envelope.requestFriends, State::requestFriends);
    copy(envelope.friendCount, State::FriendCount);
    copy(envelope.myfriendCount, State::FriendCount);
    if (envelope.creditPossible >= 0) State::creditPossible = envelope.creditPossible != 0;
    platform::logs::debug("requestFriends = {}", State::requestFriends.size());
}

bool Reply::takeCipherPair() const {
    return !envelope.key || !envelope.iv || Crypt::setPair(*envelope.key, *envelope.iv);
}

}  // namespace app
