#pragma once

#include "app/frame/kit/place.h"
#include "app/frame/kit/theme.h"

// Things to look at. Each function adds one child called `name` to `parent`.
namespace app::kit {

/// A rectangle that shows nothing itself.
Object& group(Object& parent, std::string name, const Place& place = at::fill());

/// A child that covers the screen and is drawn in its own order.
Object& canvas(Object& parent, std::string name, int order = kOrderPage);

/// A flat rounded shape. Its `Image` keeps a white `color`, free for code that greys or fades it.
Object& panel(Object& parent, std::string name, const Place& place, Gradient shade, float radius = kRadius);

/// A panel with a soft shadow, which stops touches.
Object& card(Object& parent, std::string name, const Place& place, Gradient shade = kWhite, float radius = kRadius);

/// A picture with its aspect kept, which shows nothing while it has no sprite.
Image& picture(Object& parent, std::string name, const Place& place, Sprite sprite = {});
/// The same with a built-in picture.
Image& picture(Object& parent, std::string name, const Place& place, std::string_view resourcePath);

/// A built-in picture that covers `parent`.
Image& backdrop(Object& parent, std::string_view resourcePath = "Kit/page", std::string name = "Background");

/// A text that shrinks, and at last ends in an ellipsis, rather than leave its place.
Text& label(Object& parent, std::string name, const Place& place, std::string text, const Type& type = kBody);

/// A text from the top of its place that makes itself as high as it needs, for columns.
Text& paragraph(Object& parent, std::string name, const Place& place, std::string text,
                const Type& type = kBody.left());

/// A Material icon, such as "home", as large as its place is high.
Text& icon(Object& parent, std::string name, const Place& place, std::string_view symbolName,
           Color color = kAccentDeep);

/// A word or two on a small pill.
Text& chip(Object& parent, std::string name, const Place& place, std::string text, Color color = kAccent);

Object& divider(Object& parent, const Place& place);

/// The red count on the top right corner of `parent`: a child "Mark" with a text "update". It starts hidden.
Object& badge(Object& parent);
/// Shows `count` on the badge of `parent`, or hides the badge for 0.
void showBadge(Object& parent, int count);

/// A white pill with a built-in picture ("Kit/coin", "Kit/dia") and a number; gives the number's text, "Value".
Text& counter(Object& parent, std::string name, const Place& place, std::string_view resourcePath);

/// A track with a child "Bar", whose `fillAmount` shows the progress.
Image& progressBar(Object& parent, std::string name, const Place& place, Gradient shade = kAccentShade);

/// The dimming behind a dialog, on `object` itself. It covers the screen and stops touches whatever the object's
/// place, and fades in as the object grows.
void addScrim(Object& object);

// For objects that are there already, such as the root of a template.
Image& addPanel(Object& object, Gradient shade, float radius = kRadius);
Image& addCard(Object& object, Gradient shade = kWhite, float radius = kRadius);
Image& addPicture(Object& object, Sprite sprite = {});
Text& addLabel(Object& object, std::string text, const Type& type = kBody);
void addShadow(Object& object, float radius = kRadius);
void addOutline(Object& object, Color color = kLine, float radius = kRadius);

/// Gives a panel other colours.
void setShade(Image& panel, Gradient shade);
/// Gives a text or an icon another colour.
void setColor(Text& text, Color color);

}  // namespace app::kit
