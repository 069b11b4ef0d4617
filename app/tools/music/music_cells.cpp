/*
 * Opens a song's store links, scrolls the placed rows of a list and runs a long title through its
 * window. Scrolling goes from the pointer events through `move`, which applies the limits, and a
 * release hands over to a routine that calls `move` once a frame. The title's run is a small state
 * machine: a tap sets `move` to 1, update shifts the title, and the trigger at its end sets 0
 * again.
 */
#include "app/tools/music/music_cells.h"

#include "platform/opener.h"

namespace app {
namespace {

constexpr float kTitleHeight = 41;
/// Where a stopped title begins: the left edge of its window.
constexpr float kTitleStartX = -217;

// An entry without a link for a store leaves that store's button without effect.
void openLink(const std::string& link) {
    if (!link.empty()) opener::open(link);
}

}  // namespace

void AlbumCell::onDestroy() {
    title.clear();
    uniqueCode.clear();
    assetBundleName.clear();
    TapCell::onDestroy();
}

void Store_mainCD::Shop_reco() { openLink(reco); }
void Store_mainCD::Shop_amazone() { openLink(amazone); }
void Store_mainCD::Shop_os() { openLink(google); }
void Store_mainCD::Shop_mora() { openLink(mora); }
void Store_mainCD::Shop_iTune() { openLink(itune); }

void ListBackPanel::start() {
    startY = BtnListObj->localPosition().y;
    object().getOrAdd<EventTrigger>().on(PointerAction::Down, {this, [this](const PointerData&) { stopInertia(); }});
}

void ListBackPanel::onDestroy() {
    if (auto* trigger = object().tryGet<EventTrigger>()) trigger->clear(PointerAction::Down);
    stopInertia();
}

void ListBackPanel::stopInertia() {
    if (routine) stopRoutine(routine);
    routine = {};
}

void ListBackPanel::move(float amount) {
    const float y = BtnListObj->localPosition().y;
    // A list shorter than its window stays at the top.
    BtnListObj->setLocalPosition({0, std::max(startY, std::min(EndY, y + amount)), 0});
}

bool ListBackPanel::handles(PointerAction action) const {
    using enum PointerAction;
    return action == BeginDrag || action == Drag || action == EndDrag;
}

void ListBackPanel::onPointer(PointerAction action, const PointerData& event) {
    const float y = event.position.y;
    if (action == PointerAction::BeginDrag) {
        preY = y;
    } else if (action == PointerAction::Drag) {
        move(y - preY);
        preY = y;
    } else {
        incInertia = y - preY;
        move(incInertia);
        g = incInertia > 0 ? -0.5f : 0.5f;
        // Ends an earlier coast before `routine` is replaced; otherwise two would move the rows at
        // once and only the newer could be stopped.
        stopInertia();
        routine = coast();
        startRoutine(routine);
    }
}

Routine ListBackPanel::coast() {
    for (;;) {
        // `g` opposes the motion until the sign flips. A release at 2 coasts by 1.5, 1, 0.5 and 0,
        // then reaches -0.5 and ends.
        incInertia += g;
        if ((g < 0 && incInertia < 0) || (g >= 0 && incInertia > 0)) {
            incInertia = 0;
            co_return;
        }
        move(incInertia);
        co_await frames(1);
    }
}

void ListBackPanel::Reset() {
    // Has to come first, or a running coast would shift the rows away from the top again.
    stopInertia();
    incInertia = 0;
    g = 0;
    BtnListObj->setLocalPosition({0, startY, 0});
    BtnListObj->destroyChildren();
}

void Text_BtCD::start() {
    move = 0;
    fit();
}

void Text_BtCD::fit() {
    // Also before it starts: its title is set while it is still hidden.
    if (!text) text = object().get<Text>();
    if (!child) child = object().child("child");
    const float width = text->preferredWidth();
    object().setSize({width, kTitleHeight});
    child->setLocalPosition({width, 0, 0});
}

void Text_BtCD::Start_bt() {
    if (move == 0) move = 1;
}

void Text_BtCD::update() {
    if (move != 1) return;
    Vec3 position = object().position();
    position.x -= speed;
    object().setPosition(position);
}

void Text_BtCD::onTrigger() {
    move = 0;
    // Measures again, so a text changed during the run gets its right width and end.
    fit();
    Vec3 position = object().localPosition();
    position.x = kTitleStartX;
    object().setLocalPosition(position);
}

}  // namespace app
