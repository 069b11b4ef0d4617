/*
 * Brings the window's picture up to date through a `KeptScreen` and presents it only when
 * something changed or the window needs it again.
 */
#include "engine/loop/window_picture.h"

namespace engine {

WindowPicture::WindowPicture(platform::Window& window)
    : window_(window),
      inWindow_(window.showsOnlyWhatIsFlushed()),
      screen_(inWindow_ ? std::make_unique<KeptScreen>(nullptr) : std::make_unique<KeptScreen>()) {}

bool WindowPicture::draw() {
    const platform::Window::Area area = window_.screenArea();
    const bool exposed = window_.takeExposed() || area.windowSize != windowSize_;
    windowSize_ = area.windowSize;
    // `update` stands first so that it runs for an exposed window too.
    if (!screen_->update({area.origin, area.size, area.windowSize}, exposed) && !exposed) return false;
    screen_->show(exposed || !window_.keepsPicture());
    window_.present();
    return true;
}

}  // namespace engine
