#pragma once

#include <memory>

#include "engine/render/screen.h"
#include "platform/window.h"

namespace engine {

/// The picture in the app's window, brought up to date a frame at a time.
///
/// It is kept in the window itself where the window shows nothing of what is drawn until it is presented, and is
/// otherwise kept in a texture and copied onto the window where it changed.
class WindowPicture {
public:
    explicit WindowPicture(platform::Window& window);

    /// Draws what changed since the last frame and presents it; all of it when the window lost what it showed, was
    /// resized or has only one picture to give. False when nothing had changed, and so nothing was presented.
    bool draw();

    /// Whether the picture is kept in the window itself, as was chosen for the window when this was made.
    bool inWindow() const { return inWindow_; }
    const KeptScreen& screen() const { return *screen_; }

private:
    platform::Window& window_;
    bool inWindow_;
    std::unique_ptr<KeptScreen> screen_;
    glm::ivec2 windowSize_{0};
};

}  // namespace engine
