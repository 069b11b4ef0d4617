/*
 * Moves bones from sliders, fills a sample present list and manages the debug canvas.
 * `BornSetting` and `AnimBorn` both read a bone's local angles, replace one and write all three
 * back; the first gets the bone from one of its own fields, the second from the `AnimSlider`
 * beside the slider. `GiftProcess` uses `trueCount` to keep the available entries in front.
 */
#include "app/devtests/debug_tools.h"

#include "engine/core/random.h"

namespace app::devtests {
namespace {

constexpr Color kReceived{133 / 255.f, 133 / 255.f, 133 / 255.f, 120 / 255.f};
constexpr int kIconChoices = 5;

void logBelow(const Object& parent) {
    for (const Object* child : parent.children()) {
        logs::info("{}", child->path());
        logBelow(*child);
    }
}

}  // namespace

DebugManager& DebugManager::Instance() {
    if (!mInstance) {
        Object& canvas = templates::get(kTemplate).instantiate();
        canvas.keepAcrossScenes();
        DebugCanvas = canvas;
        DebugText = canvas.child("Panel/DebugText").get<Text>();
        DebugText->text.clear();
        canvas.setActive(false);
        persistentInstance(mInstance, "DebugManager");
    }
    return *mInstance;
}

void DebugManager::ClearText() {
    if (DebugText) DebugText->text.clear();
}

void DebugManager::CloseDebug() {
    if (DebugCanvas) DebugCanvas->setActive(false);
}

void BornSetting::turn(Ref<Object> BornSetting::*bone, Axis axis, const Slider& slider) {
    report("Ear{}", slider.value());
    const Ref<Object>& target = this->*bone;
    if (!target) return;
    Vec3 angles = target->localEuler();
    angles[axis] = slider.value();
    target->setLocalEuler(angles);
}

void BornSetting::getObjChildren(const Object& parent) { logBelow(parent); }

void AnimBorn::Animation(const Slider& slider) {
    report("slider.value{}", slider.value());
    const auto& setting = slider.object().get<AnimSlider>();
    // The letter becomes an index into the angles, 'Y' giving 1, so anything but a single X, Y or
    // Z is turned away before the subtraction below.
    if (!setting.obj || setting.flag.size() != 1 || setting.flag[0] < 'X' || setting.flag[0] > 'Z') return;
    Vec3 angles = setting.obj->localEuler();
    angles[setting.flag[0] - 'X'] = slider.value();
    setting.obj->setLocalEuler(angles);
}

void AnimBorn::Scaling(const Slider& slider) {
    const auto& setting = slider.object().get<AnimSlider>();
    if (setting.obj) setting.obj->localScale = Vec3(slider.value());
}

void GiftProcess::start() {
    for (int i = 0; i < giftNum; ++i) addEntry();
}

void GiftProcess::addEntry() {
    Object& entry = giftObj.instantiate(&object());
    entry.localScale = Vec3(1);
    // The size before the entry is added, so an ID equals the entry's index in `giftList`.
    giftData = {.ID = static_cast<int>(giftList.size()), .obj = entry};
    Image& icon = entry.child("Icon").get<Image>();
    giftData.icon = icon;
    // With fewer than five sprites the icon keeps the picture of its template.
    if (sprList.size() >= kIconChoices) icon.sprite = sprList[Random::range(0, kIconChoices)];

    giftData.giftRectFlag = Random::range(0, 2) == 1;
    if (giftData.giftRectFlag) {
        ++trueCount;
        entry.setSiblingIndex(0);
    } else {
        Object& button = entry.child("Button");
        for (Image* image : {&entry.get<Image>(), &button.get<Image>(), &icon}) image->color = kReceived;
        button.get<Button>().interactable = false;
        // Right behind the available entries: with two of them, a greyed entry goes to index 2,
        // ahead of the older greyed ones. `giftList` itself stays in order of creation.
        entry.setSiblingIndex(trueCount);
    }
    giftList.push_back(giftData);
    report("{}", giftList.size());
}

}  // namespace app::devtests
