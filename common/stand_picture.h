#pragma once

#include <string>

#include "common/roster.h"

namespace common {

/// The bundle with a talent's full-length pictures: "st0101".
inline std::string standBundle(const Talent& talent) { return "st" + talent.code; }

/// The one of them that the talent camera shows, named for the year it was taken: "st0101_2019".
inline std::string standPicture(const Talent& talent) {
    int year = 2019;
    if (talent.unit->number == 3 || talent.unit->number == 4) year = 2017;
    if (talent.code == "0107" || talent.code == "0207") year = 2013;
    if (talent.code == "0705") year = 2015;
    return standBundle(talent) + "_" + std::to_string(year);
}

}  // namespace common
