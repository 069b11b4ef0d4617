#pragma once

#include <memory>
#include <optional>

#include "platform/picture.h"

namespace platform::camera {

enum class Status { Stopped, Playing, Failed };

/// Loads the libraries that a feed needs, which takes milliseconds the first time and nothing later. Call it on the
/// main thread before a feed starts on another: libraries are best loaded where the process began.
void prepare();

/// The live picture of the device's camera, or of the video or picture file that the setting "camera.source" names
/// in its place; the same pipeline serves both. One thread at a time: it may be started on one and then handed over.
///
/// A picture file shows as a camera that never moves, and a video starts again at its end. Frames are never larger
/// than the size asked for, and keep their shape.
class Feed {
public:
    Feed();
    ~Feed();
    Feed(const Feed&) = delete;
    Feed& operator=(const Feed&) = delete;

    /// Asks for frames of at most `width` × `height` at `framesPerSecond`, and returns once the first has come, or
    /// after at most two seconds for the source to open and two more for that frame: best called off the main thread. A
    /// source that cannot be opened leaves the feed `Failed`, with a line in the log. Starting a feed that plays starts
    /// it again.
    void start(int width, int height, int framesPerSecond);
    void stop();
    Status status();

    /// The newest frame since the last call, if one came.
    std::optional<Picture> takeFrame();

    /// Degrees that the picture must be turned by to stand upright. Desktop cameras stand upright.
    int rotation() const { return 0; }

private:
    struct Pipeline;
    std::unique_ptr<Pipeline> pipeline_;
    Status status_ = Status::Stopped;
};

}  // namespace platform::camera
