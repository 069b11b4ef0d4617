#pragma once

#include <iosfwd>

#include "tests/driver/driver.h"

namespace driver {

/// Carries out one command a line and answers each with one line of JSON. Blank lines and those that start with "#"
/// are passed over, and a command that fails does not stop the rest. Returns whether all of them succeeded.
///
///     frames N                          until scene NAME      until text TEXT
///     tap X Y | TEXT | @PATH            press X Y             move X Y             release
///     pinch X Y FROM TO                 type TEXT             see                  shot FILE
///     monkey N
bool runScript(Driver& driver, uint64_t seed, std::istream& script, std::ostream& replies);

}  // namespace driver
