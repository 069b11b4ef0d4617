/*
 * Opens the first accelerometer found and derives the device's tilt about its x axis from gravity.
 */
#include "platform/attitude.h"

#include <SDL.h>

#include <cmath>

namespace platform::attitude {
namespace {

SDL_Sensor* sensor = nullptr;

}  // namespace

void enable() {
    if (!SDL_WasInit(SDL_INIT_SENSOR) && SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
    for (int i = 0; !sensor && i < SDL_NumSensors(); ++i) {
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) sensor = SDL_SensorOpen(i);
    }
}

float x() {
    float gravity[3] = {};
    if (!sensor || SDL_SensorGetData(sensor, gravity, 3) != 0) return 0;
    // A quaternion's x is the sine of half the angle: gravity along y alone means 90 degrees,
    // giving about 0.71.
    return std::sin(std::atan2(gravity[1], gravity[2]) / 2);
}

}  // namespace platform::attitude
