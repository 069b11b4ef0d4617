/*
 * Builds the kit's visible pieces in two layers: the `add...` functions put a graphic on an object
 * that exists, while builders such as `panel` and `label` first make a placed child with `group`
 * and then call those. Round shapes come from pictures of a disc with a 64-pixel radius,
 * nine-sliced and scaled to the corner asked for at each paint. Panels, texts and outlines hand
 * their colour to `tintIfAccent`, so a change of colour has to go through `setShade` or `setColor`
 * to keep the tint right. `showBadge` finds its children by name and needs `badge` to have run on
 * the same parent.
 */
#include "app/frame/kit/surfaces.h"

#include "engine/assets/resources.h"

namespace app::kit {
namespace {

/// The radius in pixels of the disc in each of the kit's shape pictures.
constexpr float kDiscRadius = 64;

// Half the picture's width becomes the border on all four sides, so the corners meet in the
// middle. The height is not looked at: the pictures are taken to be square.
Sprite shape(std::string_view path) {
    const Sprite sprite = resource<Sprite>(path);
    return sprite.withBorder(Border::all(sprite.size().x / 2));
}

// Half the shorter side is the limit, which is what makes `kPill` work: 1000 on a 200 by 60
// rectangle gives 30, a full half circle at each end.
float fittingRadius(const Rect& rect, float radius) { return std::min({radius, rect.size().x / 2, rect.size().y / 2}); }

/// An image with round corners, whose radius gives way when the object is too small for it.
class Rounded : public Image {
public:
    // With radius 0 both sprites stay empty and still compare equal, so `paint` goes on to draw a
    // plain rectangle.
    explicit Rounded(float radius) : radius_(radius) {
        if (radius > 0) sprite = shape_ = shape("Kit/round");
    }

    void paint(Painter& painter, const Rect& rect, Color tint) override {
        // Code that holds the `Image` may have given it another sprite, which is then painted as
        // in any image, without the round shape.
        if (sprite != shape_) return Image::paint(painter, rect, tint);
        const float radius = fittingRadius(rect, radius_);
        // A radius of 28 draws the disc's corners at 28 / 64 = 0.4375 of their size.
        borderScale = radius / kDiscRadius;
        // The disc's edge blurs when it is enlarged much, so a large corner is cut from a plain rectangle instead.
        const bool large = radius > 2 * kDiscRadius;
        cornerRadius = large ? radius : 0;
        // The sprite is taken away for this one call and put back after it; otherwise the next
        // paint would take the empty sprite for one set from outside.
        if (large) sprite = {};
        Image::paint(painter, rect, tint);
        sprite = shape_;
    }

private:
    float radius_;
    Sprite shape_;
};

class Shadow : public Graphic {
public:
    explicit Shadow(float radius) : radius_(radius) { color = Color::hex(0x1d3f66, 0.2f); }

    void paint(Painter& painter, const Rect& rect, Color tint) override {
        constexpr Vec2 kDrop(0, -5);
        // The radius is capped at the disc's own 64, so the shadow picture is never enlarged.
        const float scale = fittingRadius(rect, std::min(radius_, kDiscRadius)) / kDiscRadius;
        // The border reaches from the picture's edge to its centre, so what exceeds the disc's
        // radius is the blur around it. Growing by that much, scaled, puts the disc's edge on the
        // edge of `rect`: a border of 96 at scale 0.5 would grow it by 16.
        const Rect blurred = rect.grown((sprite_.border.left - kDiscRadius) * scale);
        painter.nineSlice(sprite_, {blurred.min + kDrop, blurred.max + kDrop}, tint, scale);
    }

private:
    float radius_;
    Sprite sprite_ = shape("Kit/shadow");
};

// A ring stretched around the rectangle. The scale applies to the whole border, so the line gets
// thicker or thinner along with the radius.
class Outline : public Graphic {
public:
    explicit Outline(float radius) : radius_(radius) {}

    void paint(Painter& painter, const Rect& rect, Color tint) override {
        painter.nineSlice(sprite_, rect, tint, fittingRadius(rect, radius_) / kDiscRadius);
    }

private:
    float radius_;
    Sprite sprite_ = shape("Kit/ring");
};

class Scrim : public Graphic {
public:
    Scrim() {
        color = Color::hex(0x1c2540, 0.5f);
        raycastTarget = true;
    }

    void paint(Painter& painter, const Rect&, Color tint) override {
        // The first column's length is the object's horizontal scale. At scale 0.5 the alpha of
        // 0.5 is halved to 0.25; beyond scale 1 it rises no further.
        const float grown = std::min(1.f, glm::length(Vec3(object().worldMatrix()[0])));
        // Without the identity transform the fill would move and scale with the object instead of
        // covering the screen.
        painter.setTransform(Mat4(1));
        painter.fill({Vec2(0), kScreenSize}, tint.withAlpha(tint.a * grown));
    }

    bool covers(Vec2, const Mat4&) const override { return true; }
};

}  // namespace

// Only the top colour decides about the tint, so `kAccentShade` counts as accent through its top.
// Going back to a plain shade takes the tint off again.
void setShade(Image& panel, Gradient shade) {
    panel.shade = shade;
    tintIfAccent(panel, shade.top);
}

void setColor(Text& text, Color color) {
    text.color = color;
    tintIfAccent(text, color);
}

Image& addPanel(Object& object, Gradient shade, float radius) {
    auto& image = object.add<Rounded>(radius);
    setShade(image, shade);
    return image;
}

Image& addCard(Object& object, Gradient shade, float radius) {
    // Both get the same radius so that their corners match, up to the shadow's cap.
    addShadow(object, radius);
    Image& image = addPanel(object, shade, radius);
    image.raycastTarget = true;
    return image;
}

Image& addPicture(Object& object, Sprite sprite) {
    auto& image = object.add<Image>();
    image.sprite = std::move(sprite);
    image.fit = Image::Fit::Contain;
    image.hideWhenEmpty = true;
    return image;
}

// Leaves the overflow as `Text` has it; `paragraph` and `icon` replace it afterwards.
Text& addLabel(Object& object, std::string text, const Type& type) {
    auto& label = object.add<Text>();
    label.text = std::move(text);
    label.style = {.size = type.size, .weight = type.weight};
    label.align = type.align;
    if (type.raised) label.effect.shadow = Color::hex(0x16365c, 0.45f);
    setColor(label, type.color);
    return label;
}

void addShadow(Object& object, float radius) { object.add<Shadow>(radius); }

void addOutline(Object& object, Color color, float radius) {
    auto& outline = object.add<Outline>(radius);
    outline.color = color;
    tintIfAccent(outline, color);
}

void addScrim(Object& object) { object.add<Scrim>(); }

Object& group(Object& parent, std::string name, const Place& place) {
    Object& object = parent.addChild(std::move(name));
    place.applyTo(object);
    return object;
}

Object& canvas(Object& parent, std::string name, int order) {
    return Canvas::cover(parent.addChild(std::move(name)), order).object();
}

Object& panel(Object& parent, std::string name, const Place& place, Gradient shade, float radius) {
    return addPanel(group(parent, std::move(name), place), shade, radius).object();
}

Object& card(Object& parent, std::string name, const Place& place, Gradient shade, float radius) {
    return addCard(group(parent, std::move(name), place), shade, radius).object();
}

Image& picture(Object& parent, std::string name, const Place& place, Sprite sprite) {
    return addPicture(group(parent, std::move(name), place), std::move(sprite));
}

Image& picture(Object& parent, std::string name, const Place& place, std::string_view resourcePath) {
    return picture(parent, std::move(name), place, resource<Sprite>(resourcePath));
}

Image& backdrop(Object& parent, std::string_view resourcePath, std::string name) {
    Image& image = picture(parent, std::move(name), at::fill(), resourcePath);
    // Replaces the `Contain` set by `addPicture`, which could leave strips of the parent bare.
    image.fit = Image::Fit::Cover;
    // A picture has no single colour to test for the accent, so the one that takes the tint is
    // picked by its path.
    if (resourcePath == "Kit/sky") tint(image);
    return image;
}

Text& label(Object& parent, std::string name, const Place& place, std::string text, const Type& type) {
    return addLabel(group(parent, std::move(name), place), std::move(text), type);
}

Text& paragraph(Object& parent, std::string name, const Place& place, std::string text, const Type& type) {
    Text& made = label(parent, std::move(name), place, std::move(text), type);
    made.overflow = Text::Overflow::Wrap;
    made.verticalAlign = VerticalAlign::Top;
    made.object().add<FitTextHeight>();
    return made;
}

Text& icon(Object& parent, std::string name, const Place& place, std::string_view symbolName, Color color) {
    Object& object = group(parent, std::move(name), place);
    // The place must be applied by now, as the font size is read from the object's height: 48 high
    // gives size 48. It is read once, so a later resize does not change the icon's size.
    Text& text = addLabel(object, symbol(symbolName), Type{object.size().y, FontWeight::Regular, color});
    text.overflow = Text::Overflow::None;
    return text;
}

Text& chip(Object& parent, std::string name, const Place& place, std::string text, Color color) {
    Object& pill = panel(parent, std::move(name), place, color, kPill);
    return label(pill, "Text", at::fill(10, 0, 10, 0), std::move(text), kSmall.bold().in(kWhite));
}

Object& divider(Object& parent, const Place& place) { return panel(parent, "Divider", place, kWell, 0); }

Object& badge(Object& parent) {
    // 48 by 48 with `kPill` comes out as a circle of radius 24.
    Object& mark = panel(parent, "Mark", at::topRight({-12, -12}, {48, 48}), kBadge, kPill);
    label(mark, "update", at::fill(), "", kSmall.sized(26).bold().in(kWhite));
    mark.setActive(false);
    return mark;
}

void showBadge(Object& parent, int count) {
    Object& mark = parent.child("Mark");
    auto& text = mark.child("update").get<Text>();
    text.text = std::to_string(count);
    // The new text has to be set before it is measured. The width never falls below the height: a
    // text 15 wide needs 39 and stays a circle of 48, one 45 wide stretches the pill to 69.
    mark.sizeDelta.x = std::max(mark.sizeDelta.y, text.preferredWidth() + 24);
    mark.setActive(count != 0);
}

Text& counter(Object& parent, std::string name, const Place& place, std::string_view resourcePath) {
    Object& pill = card(parent, std::move(name), place, kWhite, kPill);
    picture(pill, "Icon", at::midLeft(10, {48, 48}), resourcePath);
    // The icon ends at 10 + 48 = 58, so the number's left inset of 62 keeps it 4 clear.
    return label(pill, "Value", at::fill(62, 0, 22, 0), "0", kBody.bold().right());
}

Image& progressBar(Object& parent, std::string name, const Place& place, Gradient shade) {
    Object& track = panel(parent, std::move(name), place, kWell, kPill);
    return panel(track, "Bar", at::fill(), shade, kPill).get<Image>();
}

}  // namespace app::kit
