#pragma once

#include <string>
#include <vector>

#include "platform/json.h"

namespace common {

/// One mascot of the room record. Every text is an item's asset name, or "null". The decoration counts in the first
/// entry only.
struct charas {
    std::string body, arm, head, back, bodytype, paint, face, effect;
    std::string room, ontable, tapestry, poster, rightcorner;
    float scalex = 1, scaley = 1, scalez = 1;
    RECORD(body, arm, head, back, bodytype, paint, face, effect, room, ontable, tapestry, poster, rightcorner, scalex,
           scaley, scalez)
};

/// The reply of "room": the user's mascots and then a friend's, and the lines for their placards.
struct Characters {
    std::vector<common::charas> charas;
    std::vector<std::string> signboards;
    RECORD(charas, signboards)
};

}  // namespace common
