/*
 * Walks the objects below a canvas, to draw them or to find what a touch hits. Each object met
 * gets a Node, which copies the state from above, applies the local matrix and lets live elements
 * adjust it, so siblings do not affect one another. Drawing takes parents first and hit testing
 * takes the last children first, so what was drawn on top is asked first. `shownRect` instead
 * gathers state and masks from a graphic's ancestors.
 */
#include "engine/ui/canvas.h"

#include "engine/ui/events.h"

namespace engine {
namespace {

// Half a step of an 8-bit alpha; anything fainter rounds to 0.
constexpr float kInvisible = 0.5f / 255;

// Casts by role with no runtime check, so a class may return one of these three roles only if it
// derives from Element.
const Element* asElement(const Component& component) {
    using enum Component::Role;
    const Component::Role role = component.role();
    return role == Element || role == Graphic || role == Mask ? static_cast<const engine::Element*>(&component)
                                                              : nullptr;
}

Graphic* asGraphic(Component& component) {
    return component.role() == Component::Role::Graphic ? static_cast<Graphic*>(&component) : nullptr;
}

// Takes the point into the object's space: with scale 2 and offset (100, 50), (120, 70) becomes
// (10, 10). An object flattened by a scale of 0 has no inverse and holds no point.
bool holds(const Rect& local, Vec2 screenPoint, const Mat4& toScreen) {
    const glm::mat2 linear(Vec2{toScreen[0]}, Vec2{toScreen[1]});
    return glm::determinant(linear) != 0 && local.contains(glm::inverse(linear) * (screenPoint - Vec2(toScreen[3])));
}

/// One object as a canvas meets it on its way down.
struct Node {
    Node(const Object& object, const DrawState& above) : state(above) {
        state.toScreen *= object.localMatrix();
        for (const auto& component : object.components()) {
            if (!component->live()) continue;
            if (const Element* element = asElement(*component)) {
                element->adjust(state);
                if (element->role() == Component::Role::Mask) mask = static_cast<const Mask*>(element);
            } else if (component->role() == Component::Role::Canvas) {
                isCanvas = true;
            }
        }
    }

    DrawState state;
    const Mask* mask = nullptr;
    bool isCanvas = false;
};

/// What `object` inherits; `clip` shrinks to the masks on the way.
DrawState stateAbove(const Object& object, Rect& clip) {
    if (!object.parent()) return {};
    const Node parent(*object.parent(), stateAbove(*object.parent(), clip));
    // Only masks above the object count, as a mask does not confine its own object's graphics.
    if (parent.mask) clip = clip.intersection(transformed(object.parent()->rect(), parent.state.toScreen));
    return parent.state;
}

Node rootNode(const Object& object) {
    Rect ignored;
    return {object, stateAbove(object, ignored)};
}

void drawTree(Painter& painter, const Object& object, const Node& node) {
    // Leaves out the children too, since they inherit this tint. A graphic's own color is not
    // passed down, so a transparent graphic does not hide them.
    if (node.state.tint.a < kInvisible) return;
    const Rect rect = object.rect();
    for (const auto& component : object.components()) {
        Graphic* graphic = asGraphic(*component);
        if (!graphic || !graphic->live() || graphic->color.a < kInvisible) continue;
        painter.setTransform(node.state.toScreen);
        painter.setHueShift(graphic->hueShift);
        graphic->paint(painter, rect, graphic->color * node.state.tint);
    }

    if (node.mask) painter.pushClip(transformed(rect, node.state.toScreen), node.mask->cornerRadius);
    for (int i = 0; i < object.childCount(); ++i) {
        const Object& child = object.child(i);
        if (!child.active()) continue;
        // A canvas further down is a view of its own and would otherwise be drawn twice.
        if (const Node below(child, node.state); !below.isCanvas) drawTree(painter, child, below);
    }
    if (node.mask) painter.popClip();
}

Object* hitTree(Vec2 point, Object& object, const Node& node) {
    if (!node.state.takesTouches) return nullptr;
    if (!node.mask || holds(object.rect(), point, node.state.toScreen)) {
        for (int i = object.childCount() - 1; i >= 0; --i) {
            Object& child = object.child(i);
            if (!child.active()) continue;
            const Node below(child, node.state);
            if (Object* hit = below.isCanvas ? nullptr : hitTree(point, child, below)) return hit;
        }
    }
    // Alpha plays no part, so a graphic that draws nothing can still take touches.
    for (const auto& component : object.components()) {
        const Graphic* graphic = asGraphic(*component);
        if (graphic && graphic->live() && graphic->raycastTarget && graphic->covers(point, node.state.toScreen)) {
            return &object;
        }
    }
    return nullptr;
}

}  // namespace

Rect Graphic::shownRect(const Rect& local) const {
    if (!live()) return {};
    Rect clip{Vec2(0), kScreenSize};
    const Node node(object(), stateAbove(object(), clip));
    if (color.a * node.state.tint.a < kInvisible) return {};
    return clip.intersection(transformed(local, node.state.toScreen));
}

bool Graphic::covers(Vec2 screenPoint, const Mat4& toScreen) const {
    return holds(object().rect(), screenPoint, toScreen);
}

bool TouchArea::covers(Vec2 screenPoint, const Mat4& toScreen) const {
    return holds(object().rect().grown(margin), screenPoint, toScreen);
}

// Nested groups combine: 0.5 within 0.5 gives 0.25, and once one lets touches through, no group
// below it can take them back.
void CanvasGroup::adjust(DrawState& state) const {
    state.tint.a *= alpha;
    state.takesTouches &= blocksRaycasts;
}

Canvas::Canvas() { events::install(); }

Canvas& Canvas::cover(Object& object, int order) {
    object.anchorMin = object.anchorMax = object.pivot = Vec2(0.5f);
    object.sizeDelta = kScreenSize;
    object.setPosition({kScreenSize / 2.f, 0});
    auto& canvas = object.add<Canvas>();
    canvas.order = order;
    return canvas;
}

void Canvas::draw(Painter& painter) {
    drawTree(painter, object(), rootNode(object()));
    // `drawTree` leaves the last graphic's transform and hue shift set.
    painter.reset();
}

Object* Canvas::hitTest(Vec2 screenPoint) { return hitTree(screenPoint, object(), rootNode(object())); }

}  // namespace engine
