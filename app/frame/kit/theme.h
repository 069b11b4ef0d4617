#pragma once

#include "app/prelude.h"
#include "engine/ui/ui.h"

/// The widgets that every screen is assembled from. Include "app/frame/kit/kit.h" for all of them.
namespace app::kit {

inline constexpr Color kInk = Color::hex(0x33405e);
inline constexpr Color kSecondary = Color::hex(0x7a88a3);
inline constexpr Color kPage = Color::hex(0xf4faff);
inline constexpr Color kWhite = Color::white();
inline constexpr Color kLine = Color::hex(0xcfdae8);
inline constexpr Color kWell = Color::hex(0xe9f0f8);
inline constexpr Color kBadge = Color::hex(0xff5d7e);
inline constexpr Color kGold = Color::hex(0xffc44d);

// What is drawn in these takes on the favourite talent's colour; see `tint`.
inline constexpr Color kAccent = Color::hex(0x4bb8ee);
inline constexpr Color kAccentDeep = Color::hex(0x2389c4);
inline constexpr Color kAccentSoft = Color::hex(0xdcf0fc);
inline constexpr Gradient kAccentShade{Color::hex(0x5ec3f4), Color::hex(0x2f9fdb)};

inline constexpr float kMargin = 30;
inline constexpr float kGap = 20;
inline constexpr float kRadius = 28;
inline constexpr float kDialogRadius = 40;
/// A radius that rounds the short sides completely, whatever the size.
inline constexpr float kPill = 1000;
/// The least size of anything that is tapped.
inline constexpr float kTouch = 88;
inline constexpr float kHeaderHeight = 120;

/// Which canvas lies over which. Cameras and a screen's own canvases stay below `kOrderMenu`.
inline constexpr int kOrderBackdrop = -100;
inline constexpr int kOrderPage = 10;
inline constexpr int kOrderMenu = 100;
inline constexpr int kOrderPanel = 200;
inline constexpr int kOrderGuard = 1000;
inline constexpr int kOrderDialog = 2000;
inline constexpr int kOrderTouchEffect = 3000;

/// How a text is set: `kBody.left().in(kSecondary)`.
struct Type {
    float size = 30;
    FontWeight weight = FontWeight::Medium;
    Color color = kInk;
    TextAlign align = TextAlign::Centre;
    /// A soft shadow, for text that lies on a picture.
    bool raised = false;

    constexpr Type sized(float value) const { return {value, weight, color, align, raised}; }
    constexpr Type bold() const { return {size, FontWeight::Bold, color, align, raised}; }
    constexpr Type in(Color value) const { return {size, weight, value, align, raised}; }
    constexpr Type left() const { return {size, weight, color, TextAlign::Left, raised}; }
    constexpr Type right() const { return {size, weight, color, TextAlign::Right, raised}; }
    constexpr Type onPicture() const { return {size, weight, kWhite, align, true}; }
};

inline constexpr Type kBody{};
inline constexpr Type kSmall = kBody.sized(24).in(kSecondary);
inline constexpr Type kHeading = kBody.sized(32).bold();
inline constexpr Type kTitle = kBody.sized(38).bold();

/// Turns a graphic drawn in the accent to the favourite talent's colour, if there is a favourite, through the screen's
/// `UI_ColorInit` (every page has one). The kit does this itself for whatever it is asked to draw in an accent colour.
void tint(Graphic& graphic);

/// Tints `graphic` if `color` is one of the accent colours, and takes any tint off it otherwise.
void tintIfAccent(Graphic& graphic, Color color);

}  // namespace app::kit
