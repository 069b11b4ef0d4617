/*
 * Puts together a full page: canvas, tint, backdrop, body and header. `page` makes the header
 * after the body, so that the bar and its pull-down menu lie over the content. `header` can also
 * be used alone, and `backButton` serves both it and callers that add the button later.
 */
#include "app/frame/kit/page.h"

#include "app/frame/components/tint.h"
#include "app/frame/header/header_system.h"
#include "app/frame/header/transition_menu.h"
#include "app/frame/kit/controls.h"

namespace app::kit {

Object& page(Object& host, std::string title, Callback<> onBack, const PageOptions& options) {
    Canvas::cover(host, kOrderPage);
    host.getOrAdd<UI_ColorInit>();
    if (!options.backdrop.empty()) backdrop(host, options.backdrop);
    Object& body = group(host, options.bodyName, at::fill(0, kHeaderHeight, 0, 0));
    header(host, std::move(title), std::move(onBack), options.menu);
    return body;
}

Object& header(Object& parent, std::string title, Callback<> onBack, bool menu) {
    Object& made = group(parent, "HeaderSystem", at::top(0, kHeaderHeight));
    made.add<TouchArea>();
    Image& bar = backdrop(made, "Header/default", "HeaderBar");
    tint(bar);
    made.add<HeaderSystem_Init>()._headerbar = bar.object();

    // Keeps `kHeaderHeight` free on both sides, the width of the back and menu buttons, so the
    // title stays centred with or without them.
    label(made, "HeaderTitleFont", at::fill(kHeaderHeight, 0, kHeaderHeight, 0), std::move(title), kTitle.onPicture())
        .style.letterSpacing = 3;
    if (onBack) backButton(made, std::move(onBack));
    if (menu) {
        // Built before its button, whose callback is bound to this menu.
        TransitionMenu& pullDown = buildTransitionMenu(made);
        iconButton(made, "HeaderMenuButton", at::right(0, kHeaderHeight), "menu",
                   {&pullDown, &TransitionMenu::PullDown});
    }
    return made;
}

Button& backButton(Object& header, Callback<> onBack) {
    return iconButton(header, "HeaderBackButton", at::left(0, kHeaderHeight), "arrow_back_ios_new", std::move(onBack),
                      kWhite, Click::Back);
}

}  // namespace app::kit
