/*
 * Shows a picture over the chat and lets the story go on at a touch. Activating the panel sets off
 * two routines side by side: one loads the picture and then reveals it, the other fades the
 * overlay in, stops the typing indicator and waits. The touch resumes the player and the indicator
 * together and hides the panel, ready for the next opening.
 */
#include "app/story/chat/picture_viewer.h"

#include "app/frame/kit/kit.h"
#include "app/story/chat/csv_loder.h"
#include "app/story/chat/story_teller.h"
#include "engine/input/input.h"
#include "engine/tween/tween.h"

namespace app {

void SettingPickImage::onEnable() {
    logs::debug("_imageName = {}", _imageName);
    // Hides the picture of the last opening. `load` activates it again, and that is what runs
    // PickImageControlller's onEnable.
    object().child("PickImage").setActive(false);
    switchRoutine(_maincol, load());
}

Routine SettingPickImage::load() {
    co_await frames(2);
    Object& picture = object().child("PickImage");
    auto& image = picture.get<Image>();
    image.fit = Image::Fit::Contain;
    image.sprite = CsvLoder::fireBaseImageLoader->GetSprite(_imageName);
    picture.setOffsets(Vec2(0), Vec2(0));
    co_await nextFrame();
    picture.setActive(true);
}

void PickImageControlller::onEnable() {
    after(0.2f, {this, [this] { object().get<CanvasGroup>().alpha = 1; }});
}

void PickImageControlller::onDisable() {
    if (auto* group = object().tryGet<CanvasGroup>()) group->alpha = 0;
}

void ScreenAlphaConroller::onEnable() {
    // OutBack overshoots, so the alpha rises above `_Alpha` for a moment before it settles there.
    tween::value(object(), 0, _Alpha, {this, &ScreenAlphaConroller::setAlpha},
                 {.time = _endTime, .ease = Ease::OutBack});
    switchRoutine(_maincol, waitForTouch());
    if (_zimage) _zimage->get<WritingAnimation>().StopAnimCol();
    logs::debug("_imageName ={}", _imageName);
}

void ScreenAlphaConroller::setAlpha(float alpha) { object().get<Image>().color = {_red, _green, _blue, alpha}; }

Routine ScreenAlphaConroller::waitForTouch() {
    // Touches during the fade do not count, so the one that opened the panel cannot close it as
    // well.
    co_await seconds(_endTime);
    while (!input::pointerDown()) co_await nextFrame();
    MainStoryTeller::find().onPlayMode();
    if (_zimage) _zimage->get<WritingAnimation>().StartAnimCol();
    object().get<Image>().color = Color::black().withAlpha(0);
    object().setActive(false);
}

void buildPictureViewer(Object& canvas, Object& indicator) {
    Object& panel = kit::panel(canvas, "Panel", at::fill(), kit::kWhite, 0);
    // Inactive before the components go on, so that no onEnable runs while the overlay's fields
    // are unset.
    panel.setActive(false);
    panel.get<Image>().color = Color::clear();
    panel.add<TouchArea>();
    panel.add<SettingPickImage>();
    auto& overlay = panel.add<ScreenAlphaConroller>();
    overlay._endTime = 0.4f;
    overlay._red = 0.07f;
    overlay._green = 0.09f;
    overlay._blue = 0.16f;
    overlay._Alpha = 0.9f;
    overlay._zimage = indicator;

    Object& picture = kit::picture(panel, "PickImage", at::fill()).object();
    picture.setActive(false);
    picture.add<CanvasGroup>().alpha = 0;
    picture.add<PickImageControlller>();
    // Needs no callback: `waitForTouch` takes a touch anywhere, this button included.
    kit::roundButton(panel, "Close", at::bottomCentre(150, Vec2(kit::kTouch)), "close");
}

}  // namespace app
