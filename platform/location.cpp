/*
 * Serves a position read from the settings. `start` judges it once and fixes the status and the
 * time stamp, while `last` reads the settings anew at each call, whatever the status.
 */
#include "platform/location.h"

#include <cmath>

#include "platform/clock.h"
#include "platform/settings.h"

namespace platform::location {
namespace {

Status current = Status::Stopped;
/// The written position is taken as a fix when the service starts.
double fixedAt = 0;

}  // namespace

bool enabled() { return settings().flag("location.enabled"); }

void start() {
    // The limits themselves count as on the globe: a latitude of 90 runs, 90.5 fails, and so does
    // one that is not a number, as it fails the comparison.
    const bool onTheGlobe = std::abs(last().latitude) <= 90 && std::abs(last().longitude) <= 180;
    current = enabled() && onTheGlobe ? Status::Running : Status::Failed;
    fixedAt = static_cast<double>(clock::unixSeconds());
}

void stop() { current = Status::Stopped; }

Status status() { return current; }

Position last() {
    return {.latitude = static_cast<float>(settings().number("location.latitude")),
            .longitude = static_cast<float>(settings().number("location.longitude")),
            .altitude = static_cast<float>(settings().number("location.altitude")),
            .horizontalAccuracy = static_cast<float>(settings().number("location.accuracy")),
            .timestamp = fixedAt};
}

}  // namespace platform::location
