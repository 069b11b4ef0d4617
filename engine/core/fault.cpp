/*
 * Formats each fault once, so the log and `last()` carry the same text; the globals have no lock,
 * so one thread must do the reporting.
 */
#include "engine/core/fault.h"

#include "platform/log.h"

namespace engine::faults {
namespace {

int counted = 0;
std::string latest;

}  // namespace

void report(std::string_view where, std::string_view what) {
    ++counted;
    latest = fmt::format("Fault in {}: {}", where, what);
    platform::logs::error("{}", latest);
}

int count() { return counted; }

const std::string& last() { return latest; }

void reset() {
    counted = 0;
    latest.clear();
}

}  // namespace engine::faults
