/*
 * Runs single interface components on a bare canvas, frame by frame, and checks the state they
 * leave on images, buttons and bodies. The first tests follow the tint: the character id in
 * StatusKeeper gives the home colour, a UI_ColorInit applies it to what lies below its object, and
 * what is drawn in the accent picks it up. The others set a component up, step or tap, and compare
 * positions, angles and selection with what its settings ask for. Frame counts matter throughout,
 * since a component may need a frame to start and more to finish.
 */
#include "app/frame/components/motion.h"
#include "app/frame/components/spatial.h"
#include "app/frame/components/switches.h"
#include "app/frame/components/tint.h"
#include "app/frame/header/header_system.h"
#include "app/frame/kit/kit.h"
#include "app/frame/state/status_keeper.h"
#include "app/story/chat/bubbles.h"
#include "engine/physics/rigid_body.h"
#include "tests/support/touch_test_base.h"

namespace app {
namespace {

using Components = support::TouchTest;

TEST_F(Components, TheHomeColourIsOnTheGraphicBeforeItIsRevealed) {
    // The id has to be set before the first step, because the tint is worked out from it; both
    // tint tests expect {198, 1.6} for 0103.
    StatusKeeper::CharaId = "0103";
    auto& image = box(canvas, {100, 100}).add<Image>();
    image.color = Color::clear();
    auto& init = canvas.add<UI_ColorInit>();
    init._obj = {image.object()};
    canvas.add<UI_ColorHide>()._ui_colorinit = init;
    step();
    // After one frame the tint is not finished, so the image must still be fully transparent;
    // shown now, it would appear in its untinted colour for a moment.
    EXPECT_FALSE(init.initflag);
    EXPECT_EQ(image.color.a, 0);
    step();
    EXPECT_EQ(image.color, Color::white());
    EXPECT_EQ(image.hueShift, (HueShift{198, 1.6f}));
}

TEST_F(Components, WhatTheKitDrawsInTheAccentTakesTheHomeColourThroughTheScreensTint) {
    StatusKeeper::CharaId = "0103";
    const HueShift home{198, 1.6f};
    Object& screen = canvas.addChild("Screen");
    auto& init = screen.add<UI_ColorInit>();
    Text& early = kit::label(screen, "Early", at::fill(), "", kit::kBody.in(kit::kAccentDeep));
    Text& plain = kit::label(screen, "Plain", at::fill(), "", kit::kBody);
    EXPECT_FALSE(UIHue::of(early)) << "not before the screen's tint is applied";
    step();
    // The hue is already on the label one frame before initflag turns true, so whoever waits for
    // the flag finds the colour in place.
    EXPECT_FALSE(init.initflag);
    ASSERT_TRUE(UIHue::of(early)) << "the screen's tint gave it a UIHue";
    EXPECT_EQ(UIHue::of(early)->hue, home.hue);
    EXPECT_EQ(early.hueShift, home);
    EXPECT_EQ(plain.hueShift, HueShift{});
    step();
    EXPECT_TRUE(init.initflag);

    Text& late = kit::label(screen, "Late", at::fill(), "", kit::kBody.in(kit::kAccent));
    EXPECT_EQ(late.hueShift, home) << "once the screen is tinted, at once";
    // Ink is not an accent colour, so the shift that came with the accent has to go, or the text
    // would be drawn in a turned hue.
    kit::setColor(late, kit::kInk);
    step();
    EXPECT_EQ(late.hueShift, HueShift{}) << "and taken off again with the accent";

    // The bar hangs from the canvas and not from the screen, so there is no UI_ColorInit above it
    // to wait for.
    Image& bar = kit::addPanel(canvas.addChild("Bar"), kit::kAccentShade, 0);
    step();
    EXPECT_EQ(bar.hueShift, home) << "without a screen's tint above, at once";
    // A favourite's own picture is in that colour already.
    showFavouritePicture(bar, Sprite(Texture::fromPicture(Picture(4, 4, {255, 0, 0, 255}))));
    step();
    EXPECT_EQ(bar.hueShift, HueShift{});
}

TEST_F(Components, ThePopOutButtonIgnoresThePointerWhileItMoves) {
    auto& menu = box(canvas, {100, 100}).add<ButtonController>();
    for (Ref<Object>* button : {&menu._buttonOne, &menu._buttontwo}) {
        *button = canvas.addChild("Sub");
        (*button)->setActive(false);
        (*button)->add<ButtonAnimation>()._movex = 200;
    }
    step();
    tap(menu.object());
    step(20);
    // This tap comes 20 frames into the opening. If it were heard, the menu would fold up again
    // and the button would not come to rest at 200.
    tap(menu.object());
    step(45);
    EXPECT_FLOAT_EQ(menu._buttonOne->anchoredPosition.x, 200);
    EXPECT_NEAR(menu.object().localEuler().z, 90, 0.01);

    tap(menu.object());
    // The folding gets as many frames as the opening had, 20 + 45 = 65; after it the buttons are
    // hidden again and the turn is undone.
    step(65);
    EXPECT_FALSE(menu._buttontwo->active());
    EXPECT_NEAR(menu.object().localEuler().z, 0, 0.01);
}

TEST_F(Components, AFlashHidesItselfAndPlaysAgainEachTimeItIsShown) {
    Object& flash = box(canvas, kScreenSize);
    // The object is hidden before its components are added, so that both passes of the loop start
    // the flash by the same change from hidden to shown.
    flash.setActive(false);
    auto& image = flash.add<Image>();
    flash.add<FlashController>();
    for (int shot = 0; shot < 2; ++shot) {
        flash.setActive(true);
        step(2);
        // On the second pass this also shows that the alpha, faded out by the first flash, is set
        // anew.
        EXPECT_GT(image.color.a, 0.5f);
        step(60);
        EXPECT_FALSE(flash.active());
    }
}

TEST_F(Components, ANudgeCarriesItsObjectAsFarAsItSays) {
    auto& icon = box(canvas, {10, 10}).add<IconAnimation>();
    icon._movex = 14;
    Object& hidden = box(canvas, {10, 10});
    hidden.setActive(false);
    auto& body = hidden.add<fukidasiAnim>();
    body._movex = -2;
    // The object is shown only once _movex is set, so the component has its distance when it
    // becomes active.
    hidden.setActive(true);
    step(90);
    // The end position is _movex times the travel of the curve, so a negative _movex, as for the
    // body, moves the object the other way.
    EXPECT_NEAR(icon.object().anchoredPosition.x, 14 * IconAnimation::kSlide.travel(), 1e-3);
    EXPECT_NEAR(body.object().anchoredPosition.x, -2 * fukidasiAnim::kSlide.travel(), 1e-3);
}

TEST_F(Components, TabGoesDownTheFormAndRoundToItsStart) {
    auto& first = box(canvas, {400, 60}, {0, 200}).add<InputField>();
    // The disabled button lies between the two fields, and Tab has to pass over it.
    box(canvas, {400, 60}, {0, 100}).add<Button>().interactable = false;
    auto& second = box(canvas, {400, 60}).add<InputField>();
    canvas.add<InputNavigator>().firstSelected = first;
    // With nothing selected the first Tab goes to firstSelected, the second to the next usable
    // field below, and the third wraps round.
    for (InputField* expected : {&first, &second, &first}) {
        send(KeyEvent{Key::Tab});
        EXPECT_EQ(Selectable::selected(), expected);
        EXPECT_TRUE(expected->editing());
    }
    EXPECT_FALSE(second.editing());
}

TEST_F(Components, ABodyFallsByItsOwnGravityAndACameraWithoutASensorStaysLevel) {
    Object& balloon = Object::create("Balloon");
    balloon.add<RigidBody>();
    balloon.add<Gravity>().localGravity = {0, 2, 0};
    Object& eye = Object::create("Eye");
    eye.add<Gyro>();
    step(Time::kStepsPerSecond);
    EXPECT_NEAR(balloon.position().y, 1, 0.05f) << "half of 2 × 1 s², and none of the world's";
    EXPECT_LT(glm::distance(eye.localEuler(), Vec3(Gyro::kPitch, 0, 0)), 1e-4f);
}

TEST_F(Components, EachBlendModeSetsItsFactorsDepthAndQueue) {
    using enum Material::Mode;
    using F = Material::Factor;
    struct Case {
        Material::Mode mode;
        std::string_view renderType;
        F src, dst;
        bool zWrite, alphaTest, alphaBlend, alphaPremultiply;
        int queue;
    };
    // The two blended modes leave depth unwritten and share queue 3000, after the cutouts at 2450.
    // They differ in the source factor, which is One where the colour is already multiplied by its
    // alpha, and in which alpha flag is set.
    constexpr Case kCases[] = {
        {Opaque, "", F::One, F::Zero, true, false, false, false, Material::kOwnQueue},
        {Cutout, "TransparentCutout", F::One, F::Zero, true, true, false, false, 2450},
        {Fade, "Transparent", F::SourceAlpha, F::OneMinusSourceAlpha, false, false, true, false, 3000},
        {Transparent, "Transparent", F::One, F::OneMinusSourceAlpha, false, false, false, true, 3000},
    };
    // One material goes through all five settings. Fade comes first and last, so it is reached
    // both from a new material and from Opaque.
    Material material;
    // Each from the one before, so that nothing is left over from another mode.
    for (const Case& expected : {kCases[2], kCases[1], kCases[3], kCases[0], kCases[2]}) {
        BlendModeUtils::SetBlendMode(material, expected.mode);
        SCOPED_TRACE(static_cast<int>(expected.mode));
        EXPECT_EQ(material.renderType, expected.renderType);
        EXPECT_EQ(static_cast<int>(material.srcBlend), static_cast<int>(expected.src));
        EXPECT_EQ(static_cast<int>(material.dstBlend), static_cast<int>(expected.dst));
        EXPECT_EQ(std::tuple(material.zWrite, material.alphaTest, material.alphaBlend, material.alphaPremultiply),
                  std::tuple(expected.zWrite, expected.alphaTest, expected.alphaBlend, expected.alphaPremultiply));
        EXPECT_EQ(material.renderQueue, expected.queue);
    }
}

}  // namespace
}  // namespace app
