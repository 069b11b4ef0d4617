#pragma once

#include "app/devtests/sample_page.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"

// Tools for trying out a mascot's rig and a present list by hand, and the debug canvas.
namespace app::devtests {

/// A canvas for debug text, made on first use and kept across scenes. It starts hidden and has no way to show itself.
class DebugManager : public EventDispatcher {
public:
    static constexpr std::string_view kTemplate = "PopUp/DebugCanvas";

    static inline Ref<DebugManager> mInstance;
    static inline Ref<Object> DebugCanvas;
    static inline Ref<Text> DebugText;

    static DebugManager& Instance();

    /// Has no effect.
    void LogMessage(std::string_view /*message*/) {}
    void ClearText();
    void CloseDebug();
};

/// Turns twelve bones of a mascot's rig, each about one axis, from sliders.
class BornSetting : public Component {
public:
    Ref<Object> Drovnka;
    Ref<Object> Test, EarY, EarY2, spin_002Z, spin_002X, spin_002Y, arm_upper1X, arm_upper1Y, arm_hand1Z, foot_1Z,
        foot_1Y, toe_1;
    /// The rig's root.
    Ref<Object> born;

    void earX(const Slider& slider) { turn(&BornSetting::Test, kY, slider); }
    void earY(const Slider& slider) { turn(&BornSetting::EarY, kY, slider); }
    void earY2(const Slider& slider) { turn(&BornSetting::EarY2, kY, slider); }
    void spin002X_Anim(const Slider& slider) { turn(&BornSetting::spin_002X, kY, slider); }
    void spin002Z_Anim(const Slider& slider) { turn(&BornSetting::spin_002Z, kZ, slider); }
    void spin002Y_Anim(const Slider& slider) { turn(&BornSetting::spin_002Y, kX, slider); }
    void arm_upper1X_Anim(const Slider& slider) { turn(&BornSetting::arm_upper1X, kX, slider); }
    void arm_upper1Y_Anim(const Slider& slider) { turn(&BornSetting::arm_upper1Y, kY, slider); }
    void arm_hand1Z_Anim(const Slider& slider) { turn(&BornSetting::arm_hand1Z, kZ, slider); }
    void foot_1Z_Anim(const Slider& slider) { turn(&BornSetting::foot_1Z, kZ, slider); }
    void foot_1Y_Anim(const Slider& slider) { turn(&BornSetting::foot_1Y, kX, slider); }
    void toe_1_Anim(const Slider& slider) { turn(&BornSetting::toe_1, kZ, slider); }

    /// Logs every object below `parent`, each before those below it.
    void getObjChildren(const Object& parent);

private:
    enum Axis { kX, kY, kZ };

    /// A bone that is not there is left alone.
    void turn(Ref<Object> BornSetting::*bone, Axis axis, const Slider& slider);
};

/// On a slider: which of `obj`'s angles it turns.
class AnimSlider : public Component {
public:
    /// "X", "Y" or "Z".
    std::string flag;
    Ref<Object> obj;
};

/// Turns or scales the object of the `AnimSlider` of the slider that it is given.
class AnimBorn : public Component {
public:
    void Animation(const Slider& slider);
    void Scaling(const Slider& slider);
};

/// A present list that fills itself with random entries, available ones first.
class GiftProcess : public Component {
public:
    struct GIFT_DATA {
        int ID = 0;
        Ref<Object> obj;
        bool giftRectFlag = false;
        std::string text;
        Ref<Image> icon;
    };

    /// An entry with the children "Icon" and "Button".
    Template giftObj;
    /// At least five.
    std::vector<Sprite> sprList;
    int giftNum = 0;
    std::vector<GIFT_DATA> giftList;
    GIFT_DATA giftData;
    int trueCount = 0;

    void TestFrindAdd() { addEntry(); }

private:
    void start() override;
    void addEntry();
};

}  // namespace app::devtests
