#pragma once

namespace platform::attitude {

/// Turns the device's motion sensor on, if it has one. Main thread only.
void enable();

/// The x component of the rotation that the device is held in: 0 when it lies level, or has no sensor.
float x();

}  // namespace platform::attitude
