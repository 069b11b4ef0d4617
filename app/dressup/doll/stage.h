#pragma once

#include "app/frame/kit/kit.h"
#include "engine/render/camera.h"

/// The fitting room that fills the dress-up, closet and form screens between the header and a sheet.
namespace app::stage {

/// Adds a camera that shows a mascot who stands at `feet` on the stage's podium.
Camera& addCamera(Object& parent, std::string name, Vec3 feet, float sheetHeight);

/// Gives `host` the stage's picture and the canvas "Canvas" with a header. Gives the part of that canvas which lies
/// over the stage, "TouchPanel"; it takes touches.
Object& build(Object& host, std::string title, Callback<> onBack, float sheetHeight);

/// The button "Tab1" or "Tab2", with the face of the doll of that index, or a lock while there is none.
Button& addDollTab(Object& parent, int index);

/// A round button with a caption below it; they stand down the right side, from `row` 0.
Button& addTool(Object& parent, std::string name, int row, std::string_view symbolName, std::string caption);

}  // namespace app::stage
