// The mascots' proportions, which drift from day to day unless the user pays to fix them.

#include <algorithm>

#include "common/wardrobe.h"
#include "server/core/features.h"
#include "server/core/rooms.h"
#include "server/core/wallet.h"

namespace server::forms {
namespace {

// In hundredths of the natural size.
constexpr int kLongestStep = 3;
// Both bounds are themselves allowed sizes.
constexpr int kSmallest = 80;
constexpr int kLargest = 120;

// A missing row means that the doll has not been met yet, which `drift` treats differently from a
// row that is not fixed.
struct Form {
    bool fixed = false;
    /// The last day that has had its say.
    std::string day;
    RECORD(fixed, day)
};

// `number` is the doll's index from 0, not the `roomNo` from 1 that the app uses.
std::optional<Form> formOf(Call& call, int index) {
    return call.db.one<Form>("SELECT fixed, day FROM forms WHERE user_id = ? AND number = ?", call.user, index);
}

bool isFixed(Call& call, int index) { return formOf(call, index).value_or(Form{}).fixed; }

// Writes the whole row, so callers must pass the `fixed` value they want kept. Stamping today also
// stops `drift` from moving the doll again before tomorrow.
void settleForToday(Call& call, int index, bool fixed) {
    call.db.run("INSERT OR REPLACE INTO forms VALUES (?, ?, ?, ?)", call.user, index, fixed, call.today());
}

// Works in whole hundredths so that rounding errors do not build up. A step that would leave the
// bounds is taken the other way: 1.19 is 119, a step of +3 would give 122, so the result is 116,
// or 1.16.
float drifted(Call& call, float scale) {
    const int now = static_cast<int>(std::lround(scale * 100));
    const int step = call.random(1, kLongestStep) * (call.random(0, 1) == 0 ? -1 : 1);
    const bool inBounds = now + step >= kSmallest && now + step <= kLargest;
    return (inBounds ? now + step : now - step) / 100.f;
}

/// One step for each day on which the user comes.
void drift(Call& call) {
    std::vector<rooms::Doll> dolls = rooms::dolls(call, call.user);
    for (int index = 0; index < std::ssize(dolls); ++index) {
        const std::optional<Form> form = formOf(call, index);
        if (form && (form->fixed || form->day >= call.today())) continue;
        // The day is recorded even for a doll without a row, which then keeps its size until a
        // later day. However many days the user stayed away, the doll takes one step.
        settleForToday(call, index, false);
        if (!form) continue;
        rooms::Doll& doll = dolls[index];
        // Width and depth share one draw and so stay equal; height drifts by its own.
        doll.scalex = doll.scalez = drifted(call, doll.scalex);
        doll.scaley = drifted(call, doll.scaley);
        rooms::saveDoll(call, call.user, index, doll);
    }
}

// Room 1 is index 0. The range check keeps the result valid for indexing the user's dolls.
int dollIndex(Call& call, int roomNo) { return inRange(roomNo, 1, rooms::dolls(call, call.user).size()) - 1; }

common::RoomStateUpdate states(Call& call) {
    common::RoomStateUpdate reply;
    for (const rooms::Doll& doll : rooms::dolls(call, call.user)) {
        // The number of entries already in the reply is this doll's index.
        const int index = static_cast<int>(reply.status.size());
        const std::string name = found(common::itemById(doll.bodytype)).name;
        reply.status.push_back({.roomNo = index + 1, .name = name, .fix = isFixed(call, index)});
    }
    return reply;
}

/// Asking for what holds already costs nothing, so a repeated request is harmless.
void fixOrRelease(Call& call, const common::RoomStateUpdate3& body) {
    const int index = dollIndex(call, body.roomNo);
    if (isFixed(call, index) == body.fix) return;
    // Releasing costs the same as fixing. Either way today is settled, so a released doll starts
    // to drift on a later day.
    wallet::spend(call, call.user, Currency::Coin, common::kFormPrice);
    settleForToday(call, index, body.fix);
}

void reset(Call& call, const common::ScaleInitJson& body) {
    const int index = dollIndex(call, body.roomNo);
    wallet::spend(call, call.user, Currency::Coin, common::kFormPrice);
    rooms::Doll doll = rooms::dolls(call, call.user)[index];
    doll.scalex = doll.scaley = doll.scalez = 1;
    rooms::saveDoll(call, call.user, index, doll);
    // Keeps the fixed flag as it was and stamps today, so that the natural size is not drifted
    // away from on the same day.
    settleForToday(call, index, isFixed(call, index));
}

}  // namespace

void install(Features& features) {
    features.migration("forms-1", R"(
        CREATE TABLE forms (
            user_id INTEGER NOT NULL REFERENCES users,
            number INTEGER NOT NULL,
            fixed INTEGER NOT NULL,
            day TEXT NOT NULL,
            PRIMARY KEY (user_id, number)
        ))");
    features.request("roomstate", states);
    features.request("roomstateupdate", fixOrRelease);
    features.request("scaleinit", reset);
    // Login and the home screen both call `drift`; the stored day makes the second call of a day
    // do nothing.
    features.onLogin.push_back(drift);
    features.onHome.push_back([](Call& call, Badges&) { drift(call); });
}

}  // namespace server::forms
