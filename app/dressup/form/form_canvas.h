/*
 * Declares the form screen's two builders and its mascot template's name.
 */
#pragma once

#include "app/prelude.h"

namespace app {

inline constexpr std::string_view kFormMascotTemplate = "DollDressUp/Drovinka_ppl_form";

void buildFormMascot(Object& root);
void buildFormCanvas(Object& host);

}  // namespace app
