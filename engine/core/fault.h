#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

/// A mistake in our own code, such as using an empty `Ref`. The engine catches it at the component's boundary,
/// reports it and goes on. Foreseeable bad input is handled where it arrives and is no fault.
struct Fault : std::logic_error {
    using std::logic_error::logic_error;
};

namespace faults {

/// Logs and counts a fault.
void report(std::string_view where, std::string_view what);

/// How many were reported since the start or the last `reset`.
int count();

/// The log line of the latest one.
const std::string& last();

/// For tests that provoke a fault on purpose.
void reset();

}  // namespace faults
}  // namespace engine
