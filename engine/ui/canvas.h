#pragma once

#include "engine/core/view.h"
#include "engine/render/painter.h"

namespace engine {

/// What an object of the interface inherits from those above it.
struct DrawState {
    Mat4 toScreen{1};
    Color tint;
    bool takesTouches = true;
};

/// A component that has a say in how a canvas draws its object and what lies below it.
class Element : public Component {
public:
    /// Changes what the object's graphics and its children inherit.
    virtual void adjust(DrawState& /*state*/) const {}

    Role role() const override { return Role::Element; }
};

/// Something drawn in its object's rectangle. Graphics are drawn in the order they were added, before the children.
class Graphic : public Element {
public:
    Color color;
    HueShift hueShift;
    /// Whether it stops touches. They go to the nearest handler at or above its object.
    bool raycastTarget = false;

    /// The part of the screen that its rectangle shows in; empty when it is hidden, transparent or masked away.
    Rect shownRect() const { return shownRect(object().rect()); }
    /// The same for another rectangle of the object's space.
    Rect shownRect(const Rect& local) const;

    /// The painter's transform is the object's. `tint` is `color` times what the graphic inherits.
    virtual void paint(Painter& painter, const Rect& rect, Color tint) = 0;

    virtual bool covers(Vec2 screenPoint, const Mat4& toScreen) const;

    Role role() const final { return Role::Graphic; }
};

/// Takes touches and draws nothing.
class TouchArea : public Graphic {
public:
    TouchArea() { raycastTarget = true; }

    /// How far beyond its rectangle it reaches, to give a small control a target of a finger's size.
    float margin = 0;

    void paint(Painter&, const Rect&, Color) override {}
    bool covers(Vec2 screenPoint, const Mat4& toScreen) const override;
};

/// Fades, disables or lets touches through everything at and below its object.
class CanvasGroup : public Element {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    void adjust(DrawState& state) const override;
};

/// Confines the object's children, drawn and touched, to its rectangle.
class Mask : public Element {
public:
    float cornerRadius = 0;

    Role role() const final { return Role::Mask; }
};

/// Draws the graphics at and below its object, parents first, in screen units. A canvas inside another is drawn in
/// its own `order`.
class Canvas : public View {
public:
    Canvas();

    /// Adds a canvas to `object` and lays the object over the whole screen.
    static Canvas& cover(Object& object, int order = 0);

    void draw(Painter& painter) override;
    Object* hitTest(Vec2 screenPoint) override;

    Role role() const final { return Role::Canvas; }
};

}  // namespace engine
