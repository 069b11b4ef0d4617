#pragma once

#include <map>
#include <string>

#include "engine/core/object.h"

namespace engine {

class ScrollView;

/// Shows a web page in its object's rectangle, which it scrolls by drag and wheel. The object lies on a canvas, and
/// should have its size by the time of `load`.
///
/// Links to the same site open here and all others in the desktop's browser or mail program. A page that cannot be
/// fetched is replaced by a notice. See `web::layOutPage` for what a page can use.
class WebView : public Component {
public:
    /// A page has loaded, or failed to: with the HTTP status, which is 0 when there was no reply.
    Signal<int> onFinished;

    /// Empties the view and fetches that page. One that is still loading is given up.
    void load(const std::string& address);
    const std::string& address() const { return address_; }

    /// It begins shown. While hidden it takes no touches and goes on loading.
    void show() { viewport().setActive(true); }
    void hide() { viewport().setActive(false); }
    void setAlpha(float alpha);
    void setCornerRadius(float radius);

    ScrollView& scrollView();

private:
    struct Loaded;

    void awake() override { viewport(); }
    Object& viewport();
    static Loaded fetch(const std::string& address, Vec2 viewSize);
    void present(const Loaded& loaded);
    void follow(const std::string& link);
    void scrollToFragment(const std::string& address);

    Ref<Object> viewport_;
    std::string address_;
    std::map<std::string, float> anchors_;
    /// Owns the callback of the load under way, so replacing it drops that.
    std::unique_ptr<Trackable> loading_;
};

}  // namespace engine
