#pragma once

#include "engine/core/object.h"
#include "engine/web/page.h"

namespace engine::web {

/// Builds a page out of texts, images and buttons, hanging from the top left of `parent`.
void buildPage(Object& parent, const Page& page, const Sources& sources, Callback<const std::string&> onLink);

}  // namespace engine::web
