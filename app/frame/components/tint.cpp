/*
 * Tints graphics with the home colour of the talent in StatusKeeper::CharaId. A graphic handed to
 * UI_ColorInit::tint gets its own UIHue at once if no initialiser is above it or that one has
 * already run; otherwise it waits in a list that apply() works off. UI_ColorHide watches initflag
 * and whitens the objects after that.
 */
#include "app/frame/components/tint.h"

#include <algorithm>

#include "app/frame/state/status_keeper.h"
#include "app/profile/roster/talent_data_conveter.h"

namespace app {
namespace {

HueShift homeColor() {
    const auto home = TalentDataConveter::TalentIdToHomeColorData(StatusKeeper::CharaId);
    return {home._hue, home._sturation};
}

Graphic& graphicOf(Object& object) {
    // A card's first graphic is its shadow.
    Graphic* image = object.tryGet<Image>();
    return image ? *image : object.get<Graphic>();
}

}  // namespace

UIHue& UIHue::addHomeColor(Object& object) { return addHomeColor(graphicOf(object)); }

UIHue& UIHue::addHomeColor(Graphic& graphic) {
    const HueShift home = homeColor();
    // The search goes by graphic, not by object, so two graphics on one object get a UIHue each
    // and a repeated call reuses the first.
    UIHue* tint = of(graphic);
    if (!tint) {
        tint = &graphic.object().add<UIHue>();
        // Set explicitly, because the default in awake() is the object's picture, which may be a
        // different graphic.
        tint->img = graphic;
    }
    // untint() disables the component and leaves it in place, so a reused one has to be woken.
    tint->setEnabled(true);
    tint->hue = home.hue;
    tint->saturation = home.saturation;
    // Shown from the next picture on, whenever the next update comes.
    graphic.hueShift = home;
    return *tint;
}

UIHue* UIHue::of(const Graphic& graphic) {
    for (UIHue* tint : graphic.object().all<UIHue>()) {
        if (tint->img.get() == &graphic) return tint;
    }
    return nullptr;
}

// Wraps at a full turn: 350 + 20 gives 10. The remainder keeps its sign, so 10 - 30 gives -20.
void UIHue::ChangeHue(float val) { hue = std::fmod(hue + val, 360.f); }

void UIHue::awake() {
    if (!img) img = graphicOf(object());
}

void UIHue::update() {
    if (img) img->hueShift = {hue, saturation};
}

void UI_ColorInit::tint(Graphic& graphic) {
    UI_ColorInit* init = graphic.object().tryGetInParents<UI_ColorInit>();
    if (!init || init->applied_) {
        UIHue::addHomeColor(graphic);
    } else {
        if (std::ranges::find(init->waiting_, &graphic, &Ref<Graphic>::get) == init->waiting_.end()) {
            init->waiting_.emplace_back(graphic);
        }
        // A picture drawn before the screen's tint is applied already shows the colour.
        graphic.hueShift = homeColor();
    }
}

void UI_ColorInit::untint(Graphic& graphic) {
    if (UI_ColorInit* init = graphic.object().tryGetInParents<UI_ColorInit>()) {
        // Otherwise apply() would tint the graphic after all.
        std::erase_if(init->waiting_, [&](const Ref<Graphic>& waiting) { return waiting.get() == &graphic; });
    }
    // Disabled before the shift is cleared, since an enabled one would write its hue back at its
    // next update.
    if (UIHue* tint = UIHue::of(graphic)) tint->setEnabled(false);
    graphic.hueShift = {};
}

Routine UI_ColorInit::apply() {
    initflag = false;
    for (const auto& target : _obj) UIHue::addHomeColor(*target);
    for (const auto& graphic : std::exchange(waiting_, {})) {
        // A graphic may have been destroyed while it waited.
        if (graphic) UIHue::addHomeColor(*graphic);
    }
    // Nothing suspends between emptying the list and setting this, so no graphic can join a list
    // that is no longer read.
    applied_ = true;
    co_await nextFrame();
    initflag = true;
}

Routine UI_ColorHide::reveal() {
    while (!_ui_colorinit->initflag) co_await nextFrame();
    for (const auto& target : _ui_colorinit->_obj) target->get<Image>().color = Color::white();
    logs::debug("UICOLOR HIDE カラー変更完了");
}

}  // namespace app
