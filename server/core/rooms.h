#pragma once

#include "common/items.h"
#include "server/core/call.h"

/// What a user's mascots wear and how the room is decorated, by item id. Nothing here checks ownership.
namespace server::rooms {

inline constexpr int kMostDolls = 2;

struct Doll {
    int bodytype = common::kNoItem;
    int head = common::kNoItem;
    int face = common::kNoItem;
    int body = common::kNoItem;
    int back = common::kNoItem;
    int arm = common::kNoItem;
    int paint = common::kNoItem;
    int effect = common::kNoItem;
    float scalex = 1, scaley = 1, scalez = 1;
    RECORD(bodytype, head, face, body, back, arm, paint, effect, scalex, scaley, scalez)
};

struct Decoration {
    int room = common::kNoItem;
    int poster = common::kNoItem;
    int tapestry = common::kNoItem;
    int ontable = common::kNoItem;
    int rightcorner = common::kNoItem;
    RECORD(room, poster, tapestry, ontable, rightcorner)
};

/// One for each mascot that the user owns, up to `kMostDolls`. One that was never saved is a mascot that the other
/// is not, wearing nothing.
std::vector<Doll> dolls(Context& context, UserId user);

/// `index` counts from 0.
void saveDoll(Context& context, UserId user, int index, const Doll& doll);

/// Until it is saved, the first starter item of each slot.
Decoration decoration(Context& context, UserId user);

void saveDecoration(Context& context, UserId user, const Decoration& decoration);

}  // namespace server::rooms
