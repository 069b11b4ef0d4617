/*
 * Plays the daily fortune. The start asks the server for the "oracle", and getJson() sets the two
 * pictures and then either shows the result at once or runs the opening. The opening is a chain:
 * opening() plays the clips and raises the cover, fadeInEnd() swaps the clips for the result
 * behind it and opens a dialog, and fadeOutEnd() removes the cover. UranaiController fetches the
 * same data on its own for the captions.
 */
#include "app/tools/fortune/uranai.h"

#include "app/backend/api/api.h"
#include "app/frame/dialog/pop_up_button.h"
#include "app/frame/dialog/pop_up_manager.h"
#include "app/frame/sound/sound_manager.h"
#include "app/frame/state/save_load_manager.h"
#include "engine/tween/tween.h"
#include "platform/text.h"

namespace app {

void Uranai::start() { api::post("oracle", {this, &Uranai::getJson}); }

void Uranai::onDisable() { PopUpManager::Instance().PopUpCloseOwn(object().scene()); }

void Uranai::onDestroy() {
    DestroyListener();
    // The opening waits for several seconds, so leaving early must stop it before the clips and
    // the cover it uses are let go.
    stopRoutine(_routine);
    if (swfClipControllerCurtain) swfClipControllerCurtain->stop();
    if (swfClipController) swfClipController->stop();
    swfClipCurtain = swfClip = {};
    luckyUnlucky = {};
    fadeImage = {};
    _SceneSound = _LuckySound = {};
}

// "3" gives sprList[3]. Text that is no number, a negative number or one past the end gives an
// empty sprite.
Sprite Uranai::pictureOf(std::string_view number) const {
    const auto index = text::parseInt(number);
    if (!index || *index < 0 || *index >= static_cast<int>(sprList.size())) return {};
    return sprList[*index];
}

void Uranai::getJson(const std::string& json) {
    // An unreadable reply becomes a default record, so the scene still reports itself ready below.
    luckyUnlucky = json::tryRead<LuckyUnlucky>(json).value_or(LuckyUnlucky{});
    dispLucky->sprite = pictureOf(luckyUnlucky.divination.lucky);
    dispUnlucky->sprite = pictureOf(luckyUnlucky.divination.unlucky);

    DispatchEvent(VelmorEvent::SCENE_READY);
    auto& sound = SoundManager::Instance();
    sound.nowBgm = SoundManager::URANAI;
    sound.bgmPlay(_SceneSound);

    if (!luckyUnlucky.todayFirst) {
        fadeImage->object().setActive(false);
        oracleCanvas->setActive(true);
        swfClipCurtain->setActive(false);
        swfClip->setActive(false);
        return;
    }
    fadeImage->object().setActive(true);
    // The cover is active but transparent from the start, so the clips can be seen through it.
    setFade(0);
    _routine = opening();
    // The routine is kept in a member so that onDestroy() can stop it.
    startRoutine(_routine);
    oracleCanvas->setActive(false);
}

Routine Uranai::opening() {
    co_await seconds(1);
    swfClipControllerCurtain->play(1);
    swfClipController->play(1);
    // Counted in frames and not in seconds: about 8.3 seconds at 60 frames a second.
    co_await frames(500);
    tween::value(object(), 0, 1, {this, &Uranai::setFade},
                 {.time = 1, .ease = Ease::OutQuad, .done = {this, &Uranai::fadeInEnd}});
}

void Uranai::setFade(float alpha) { fadeImage->color = fadeImage->color.withAlpha(alpha); }

void Uranai::fadeInEnd() {
    // The cover is now fully opaque, which hides the change from clips to result in the next
    // lines.
    setFade(1);
    oracleCanvas->setActive(true);
    swfClipCurtain->setActive(false);
    swfClip->setActive(false);

    auto& dialogs = PopUpManager::Instance();
    auto& flag = SaveLoadManager::Instance().Tutorial_h1;
    // A non-zero flag means the tutorial is still due. Both of its callbacks lead to LuckyPopUp,
    // so the coin is announced whichever way the page is left, and clearing the flag keeps the
    // page from coming back.
    if (flag != 0) {
        dialogs.PopUpClose();
        dialogs.PopUpTutorial("H1", {this, &Uranai::LuckyPopUp}, {this, &Uranai::LuckyPopUp});
        flag = 0;
        // As a yes, the page's button leaves the coin's dialog that its callback opens.
        if (Ref<Object> button = Object::find("PopUpTutorial(Clone)/Button")) {
            button->get<PopUpButton>().test = PopUpButton::YES;
        }
    } else {
        LuckyPopUp();
    }
    tween::value(object(), 1, 0, {this, &Uranai::setFade},
                 {.time = 1, .ease = Ease::OutQuad, .done = {this, &Uranai::fadeOutEnd}});
}

void Uranai::LuckyPopUp() {
    auto& dialogs = PopUpManager::Instance();
    // Closes the tutorial page when called from it. Without a coin that is all this step does.
    dialogs.PopUpClose();
    if (!luckyUnlucky.luckyCoin) return;
    dialogs.PopUpUranai("おめでとう！");
    SoundManager::Instance().seSource.play(_LuckySound);
}

void Uranai::OkayButtonClick() {
    SoundEffecter::OkButton();
    DispatchEvent(VelmorEvent::URANAI_END);
}

void UranaiController::start() { api::post("oracle", {this, &UranaiController::getJson}); }

void UranaiController::getJson(const std::string& json) {
    luckyUnlucky = json::tryRead<LuckyUnlucky>(json).value_or(LuckyUnlucky{});
    // The number is joined to "月" as the server sent it, so "3" reads "3月", with no check of its
    // range.
    dispLucky->text = luckyUnlucky.divination.lucky + "月";
    dispUnlucky->text = luckyUnlucky.divination.unlucky + "月";
}

}  // namespace app
