#pragma once

#include <string>
#include <vector>

#include "platform/json.h"

namespace app {

/// A story without its number. No request uses it on its own.
struct advlist {
    /// "<br>" breaks its line.
    std::string title;
    /// The names of the cast's icons, each ending in a talent code.
    std::vector<std::string> charas;
    std::string cost;
    /// The script's name, without folder and extension.
    std::string file;
    /// The user does not own it.
    bool lockkey = false;
    bool read = false;
    /// It shows its badge.
    bool star = false;
    RECORD(title, charas, cost, file, lockkey, read, star)
};

/// One story of either list.
struct sslist : advlist {
    int id = 0;
    RECORD(title, charas, cost, file, lockkey, read, star, id)
};

/// The reply of "sslist" and of "advlist".
struct StoryLists {
    std::vector<app::sslist> sslist;
    std::vector<app::sslist> advlist;
    RECORD(sslist, advlist)
};

}  // namespace app
