#pragma once

#include <optional>

#include "app/frame/events/velmor_behaviour.h"
#include "common/fortune.h"
#include "engine/anim/vector_clip.h"
#include "engine/audio/audio.h"
#include "engine/ui/text.h"

namespace app {

using common::fortune::LuckyData;
using common::fortune::LuckyUnlucky;

/// The daily fortune: the server's lucky and unlucky months as pictures. The day's first visit opens a curtain over
/// a crystal ball, fades to the result and announces a lucky coin; later visits show the result at once.
class Uranai : public VelmorBehaviour {
public:
    /// Month pictures by the number that the server sends; a number outside the list shows none.
    std::vector<Sprite> sprList;
    Ref<Image> dispLucky, dispUnlucky;
    Ref<Object> oracleCanvas;
    Ref<Object> swfClipCurtain, swfClip;
    Ref<VectorClipPlayer> swfClipControllerCurtain, swfClipController;
    Ref<Image> fadeImage;
    Clip _SceneSound;
    Clip _LuckySound;
    LuckyUnlucky luckyUnlucky;
    Routine _routine;

    void OkayButtonClick();
    void BackScene() { DispatchEvent(VelmorEvent::URANAI_END); }

    void getJson(const std::string& json);
    void setFade(float alpha);
    void fadeInEnd();
    void fadeOutEnd() { fadeImage->object().setActive(false); }
    /// The lucky-coin step, also the callback of the tutorial page.
    void LuckyPopUp();

    /// The picture of a month number, or none.
    Sprite pictureOf(std::string_view number) const;

private:
    void start() override;
    void onDisable() override;
    void onDestroy() override;
    Routine opening();
};

/// The fortune as two texts, such as "3月".
class UranaiController : public Component {
public:
    Ref<Text> dispLucky, dispUnlucky;
    LuckyUnlucky luckyUnlucky;
    std::optional<int> luckyMonth, unluckyMonth;

private:
    void start() override;
    void onDestroy() override {
        luckyMonth.reset();
        unluckyMonth.reset();
    }
    void getJson(const std::string& json);
};

void buildUranai(Object& root);
/// The dialog of a lucky coin, "PopUp/PopUpUranai".
void buildLuckyCoinDialog(Object& dialog);

}  // namespace app
