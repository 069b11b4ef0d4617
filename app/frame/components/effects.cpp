/*
 * Fits sprites to the camera, removes spent particle objects and answers presses with sparkles.
 * The sparkles rest on a chain of activations: the builder makes a hidden holder with an effect
 * under it, the update moves the holder to the pointer and switches the effect off and on, and
 * being enabled makes the effect play its burst.
 */
#include "app/frame/components/effects.h"

#include "app/frame/kit/surfaces.h"
#include "engine/assets/resources.h"
#include "engine/effects/particles.h"
#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"

namespace app {
namespace {

class PlayWhenShown : public Component {
    void onEnable() override { object().get<ParticleSystem>().play(); }
};

}  // namespace

void FillScreen::start() {
    const Ref<Camera> camera = Camera::main();
    // Twice the orthographic size is the view's height in the world, so a size of 5 makes the view
    // 10 high.
    const Vec2 view = kScreenSize * (2 * camera->orthographicSize / kScreenHeight);
    const Rect bounds = object().get<SpriteRenderer>().bounds();
    // Empty bounds cannot be divided by, so such an object keeps its scale and is just centred.
    if (!bounds.empty()) object().localScale = {view / bounds.size(), 0};
    object().setPosition({Vec2(camera->object().position()), 0});
}

void AutoDestroy::start() { after(object().get<ParticleSystem>().duration, {&object(), &Object::destroy}); }

void TouchEffect::update() {
    constexpr float kDepth = 563;
    if (!input::pointerDown()) return;
    obj->setActive(true);
    obj->setPosition({input::pointerPosition(), kDepth});
    // The effect may still be active from the last press, and it plays on being enabled, so it
    // goes off first.
    effectObj->setActive(false);
    effectObj->setActive(true);
}

std::vector<const View*> TouchEffect::views() {
    std::vector<const View*> found;
    for (const TouchEffect* effect : allLive()) found.push_back(&effect->object().get<Canvas>());
    return found;
}

void buildTouchEffect(Object& parent) {
    auto& touch = kit::canvas(parent, "TouchEffect", kit::kOrderTouchEffect).add<TouchEffect>();
    touch.obj = touch.object().addChild("Holder");
    touch.obj->setActive(false);
    touch.effectObj = touch.obj->addChild("Effect");

    auto& sparkles = touch.effectObj->add<ParticleSystem>();
    sparkles.sprite = resource<Sprite>("Kit/sparkle");
    sparkles.colors = {kit::kWhite, kit::kGold, Color::hex(0xff9fb8), Color::hex(0x8fd8ff)};
    // PlayWhenShown starts the burst instead, at later activations too.
    sparkles.playOnStart = false;
    sparkles.duration = 0.1f;
    sparkles.burst = 7;
    sparkles.speed = {140, 280};
    sparkles.drag = 5;
    sparkles.lifetime = {0.25f, 0.4f};
    sparkles.size = {18, 34};
    sparkles.endScale = 0.3f;
    touch.effectObj->add<PlayWhenShown>();
}

}  // namespace app
