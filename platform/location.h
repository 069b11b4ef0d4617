#pragma once

/// Where the device is. A desktop has no such sensor, so the position is one that the user wrote into the settings.
namespace platform::location {

struct Position {
    float latitude = 0;
    float longitude = 0;
    /// Metres above sea level.
    float altitude = 0;
    /// Metres within which the true position lies.
    float horizontalAccuracy = 0;
    /// When the fix was taken: seconds since 1970.
    double timestamp = 0;
};

enum class Status { Stopped, Initializing, Running, Failed };

/// Whether the user allows the app to know.
bool enabled();

/// Switches the service on. It fails while it is not enabled, and for a position that is not on the globe.
void start();
void stop();
Status status();

/// Meaningful while the service is running.
Position last();

}  // namespace platform::location
