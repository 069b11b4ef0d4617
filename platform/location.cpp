#include "platform/location.h"

#include <cmath>

#include "platform/settings.h"

namespace platform::location {
namespace {

Status current = Status::Stopped;

}  // namespace

bool enabled() { return settings().flag("location.enabled"); }

void start() {
    const bool onTheGlobe = std::abs(last().latitude) <= 90 && std::abs(last().longitude) <= 180;
    current = enabled() && onTheGlobe ? Status::Running : Status::Failed;
}

void stop() { current = Status::Stopped; }

Status status() { return current; }

Position last() {
    return {static_cast<float>(settings().number("location.latitude")),
            static_cast<float>(settings().number("location.longitude"))};
}

}  // namespace platform::location
