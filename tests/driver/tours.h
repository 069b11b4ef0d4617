#pragma once

#include <span>

#include "tests/driver/driver.h"

namespace driver {

/// The main road through one feature, by taps from the home menu and back to it. It can be played again and again,
/// on a first visit or a later one. The failure sweep, the check of the log and the benchmark all play these.
struct Tour {
    const char* name;
    void (*play)(Driver&);
};

std::span<const Tour> tours();

}  // namespace driver
