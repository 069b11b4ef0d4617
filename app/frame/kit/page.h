#pragma once

#include "app/frame/kit/surfaces.h"

namespace app::kit {

struct PageOptions {
    /// The pull-down menu that leads to every feature.
    bool menu = true;
    /// A built-in picture; none leaves the page open to what lies behind it.
    std::string backdrop = "Kit/page";
    std::string bodyName = "Body";
};

/// Makes `host` a canvas with a backdrop, a body and a header, and gives the body, which fills the screen below the
/// header. The host gets the `UI_ColorInit` that tints the page, unless it has one.
Object& page(Object& host, std::string title, Callback<> onBack, const PageOptions& options = {});

/// Adds the bar "HeaderSystem" to the top of `parent`: the favourite talent's picture, the title "HeaderTitleFont",
/// a back button if there is an `onBack`, and with `menu` the "HeaderMenuButton".
Object& header(Object& parent, std::string title, Callback<> onBack, bool menu = true);

/// Adds the "HeaderBackButton" to a header that was made without one.
Button& backButton(Object& header, Callback<> onBack);

}  // namespace app::kit
