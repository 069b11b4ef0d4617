/*
 * Builds the user's mascots from the reply to "room": request, roots, then `build`. That dresses
 * them, enables `ARCameraInit` if there is one, hands out the camera's controller and raises
 * `_initendflag` last. `InitScale` later asks for the record again to resize one root.
 */
#include "app/room/mascot/mascot_data_load.h"

#include "app/backend/api/api.h"
#include "app/frame/scene/way_out.h"

namespace app {
namespace {

constexpr Ray kSelectionRay{{0, 0, 15}, {0, 0, -30}};
constexpr float kSelectionReach = 1000;
constexpr uint32_t kDefaultLayer = 1;

}  // namespace

Routine MascotDataLoad::LoadCharaData() {
    co_await nextFrame();
    api::post("room", {this, &MascotDataLoad::getJson});
}

// The last entry is the friend's and gets no root: four entries give three roots.
void MascotDataLoad::getJson(const std::string& text) {
    if (!readRecord(text)) return cannotBuildScreen();
    while (ListChara.size() + 1 < characters.charas.size()) addRoot(_resouce);
    startRoutine(build());
}

Routine MascotDataLoad::build() {
    co_await dress();
    if (auto* init = object().tryGet<ARCameraInit>()) init->setEnabled(true);
    LoadAnimation(rig::kCameraController);
    _initendflag = true;
}

void MascotDataLoad::InitScale(int index) {
    if (index < 0 || index >= std::ssize(ListChara)) return;
    _listno = index;
    api::post("room", {this, &MascotDataLoad::getScaleJson});
}

void MascotDataLoad::getScaleJson(const std::string& text) {
    // `readRecord` refuses a record shorter than `ListChara`, so `_listno` is in range.
    if (readRecord(text)) applySize(_listno);
}

void ARCameraInit::start() {
    auto& mascots = object().get<MascotDataLoad>();
    // Before the ray, which would otherwise meet whichever of them is largest.
    for (size_t i = 1; i < mascots.ListChara.size(); ++i) mascots.ListChara[i]->setActive(false);

    auto& control = _touchPanel->get<MascotTouchControl>();
    control.setEnabled(true);
    // Both get the same hit, so the first mascot counts as tapped and selected.
    control.deltahit = control.hit = physics::raycast(kSelectionRay, kSelectionReach, kDefaultLayer);
    if (control.hit) mascots._nowtouchtagname = control.hit->object->tag;
}

}  // namespace app
