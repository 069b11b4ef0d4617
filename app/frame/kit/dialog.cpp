/*
 * Dresses objects as dialogs and springs them open. `addDialog` lays down the scrim, the card, the
 * band and the title; `addListDialog` and `dialog` build on it, the latter leaving its object
 * hidden until `popIn` activates it.
 */
#include "app/frame/kit/dialog.h"

#include "engine/tween/tween.h"

namespace app::kit {

void addDialog(Object& object, std::string title, Vec2 size) {
    at::centre(size).applyTo(object);
    addScrim(object);
    addPanel(object, kWhite, kDialogRadius);

    // The band is the top of a taller rounded shape, so that only its upper corners are round.
    Object& head = group(object, "Head", at::top(0, kDialogHeadHeight));
    head.add<Mask>();
    panel(head, "Band", at::fill(0, 0, 0, -kDialogRadius), kAccentShade, kDialogRadius);
    label(object, "Title", at::top(0, kDialogHeadHeight, kTouch), std::move(title), kTitle.sized(34).in(kWhite));
}

void addListDialog(Object& object, std::string title) {
    addDialog(object, std::move(title), {690, 1160});
    // Recolours the `Image` that `addDialog` has put on the object, so it has to come second.
    setShade(object.get<Image>(), kPage);
}

Object& dialog(Object& parent, std::string name, std::string title, Vec2 size) {
    Object& object = parent.addChild(std::move(name));
    object.setActive(false);
    addDialog(object, std::move(title), size);
    // Comes after `addDialog`, which places the object relative to its parent; this moves it to
    // the middle of the screen wherever the parent lies.
    object.setPosition({kScreenSize / 2.f, 0});
    object.add<Canvas>().order = kOrderPanel;
    return object;
}

Button& closeButton(Object& dialog, Callback<> onClick) {
    const Place corner = at::topRight({4, 4}, Vec2(kTouch));
    return iconButton(dialog, "Close", corner, "close", std::move(onClick), kWhite, Click::No);
}

void popIn(Object& object, float delay) {
    object.setActive(true);
    // The tween is given only its start, so the scale it ends at is restored first, in case an
    // earlier one was cut short.
    object.localScale = Vec3(1);
    tween::scaleFrom(object, {0, 0, 1}, {.time = 0.3f, .delay = delay, .ease = Ease::Spring});
}

}  // namespace app::kit
