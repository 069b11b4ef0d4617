/*
 * Tells what is on the screen at this moment and where a tap would land, by walking the active
 * objects of the loaded scenes and asking the engine's own hit tests. Texts and objects are first
 * reduced to rectangles; probe() then tries points in these until one passes a test. For find(),
 * each match is offered to a Choice, which ranks them, while controls() keeps a control only if a
 * press at some point goes to that very object. Nothing is kept between calls, so an answer holds
 * only until the scenes change.
 */
#include "tests/driver/sight.h"

#include <algorithm>
#include <tuple>

#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/fonts.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "platform/text.h"

namespace driver::sight {
namespace {

using namespace engine;

// Clips the patches of world objects and the rectangles of transparent graphics.
constexpr Rect kScreen{Vec2(0), kScreenSize};

/// Where to try a rectangle whose centre is covered or masked away, in fractions of its sides.
constexpr float kProbes[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f};

// The string is a copy, which texts() moves out. The two pointers are borrowed from the scene and
// hold only while its objects live.
struct ShownText {
    Object* object;
    const Text* component;
    std::string text;
    Rect rect;
};

// Parents come before their children and siblings keep their order, which decides what "the first"
// match is for the callers. An inactive object ends the descent, since nothing below it can be
// active.
void collectActive(Object& object, std::vector<Object*>& found) {
    if (!object.activeInHierarchy()) return;
    found.push_back(&object);
    for (Object* child : object.children()) collectActive(*child, found);
}

std::vector<Object*> activeObjects() {
    std::vector<Object*> found;
    for (Scene* scene : scenes::loaded()) {
        for (Object* root : scene->roots()) collectActive(*root, found);
    }
    return found;
}

// False both without a canvas and under one that is not live: shownTexts() drops such texts, and
// areasOf() places such objects through the main camera.
bool onCanvas(const Object& object) {
    const Canvas* canvas = object.tryGetInParents<Canvas>();
    return canvas && canvas->live();
}

// One character outside U+E000 to U+F8FF, Unicode's private use area, is enough. A text with
// nothing left after the trim has none, so it is not readable.
bool readable(std::string_view text) {
    return std::ranges::any_of(platform::text::decode(platform::text::trim(text)),
                               [](char32_t c) { return c < 0xe000 || c > 0xf8ff; });
}

/// The part of the screen that the letters take up, which may be much less or more than the object's rectangle.
Rect lettersOf(const Text& text) {
    // Y grows upwards, so the box hangs down from the top left: a corner at (10, 100) and a size
    // of (40, 20) give (10, 80) to (50, 100).
    const Vec2 size = text.layout().size;
    const Rect box{text.topLeft() - Vec2(0, size.y), text.topLeft() + Vec2(size.x, 0)};
    return text.shownRect(box);
}

std::vector<ShownText> shownTexts() {
    std::vector<ShownText> found;
    for (Object* object : activeObjects()) {
        for (const Text* text : object->all<Text>()) {
            if (!onCanvas(*object) || !readable(text->text)) continue;
            if (const Rect rect = lettersOf(*text); !rect.empty()) found.push_back({object, text, text->text, rect});
        }
    }
    return found;
}

/// The rectangles in which an object shows or takes touches, its own first. One in the world is a small patch.
std::vector<Rect> areasOf(Object& object) {
    if (!onCanvas(object)) {
        const Ref<Camera> camera = Camera::main();
        // Without a main camera the object has no place on the screen. One off the screen gets an
        // empty rectangle, which probe() skips.
        if (!camera) return {};
        return {Rect::around(camera->worldToScreen(object.position()), Vec2(2)).intersection(kScreen)};
    }
    std::vector<Rect> areas;
    for (const Graphic* graphic : object.allInChildren<Graphic>()) {
        areas.push_back(graphic->shownRect());
        // A transparent graphic may still take touches.
        if (!areas.back().empty() || !graphic->live() || !graphic->raycastTarget) continue;
        // The empty rectangle pushed above may stay, as probe() skips it. The graphic's full one
        // joins it only if the hit test at its centre gives this very object.
        const Rect rect = graphic->object().worldRect().intersection(kScreen);
        if (!rect.empty() && events::hitTest(rect.centre()) == &graphic->object()) areas.push_back(rect);
    }
    return areas;
}

// Tries up to 25 points in each area, the centre first and x changing fastest, and returns the
// first one accepted. Points are rounded down: an area at (10, 20) of size (100, 40) gives (60,
// 40), then (40, 40).
template <class Accept>
std::optional<Vec2> probe(const std::vector<Rect>& areas, Accept accept) {
    for (const Rect& area : areas) {
        if (area.empty()) continue;
        for (float y : kProbes) {
            for (float x : kProbes) {
                const Vec2 point = glm::floor(area.min + area.size() * Vec2(x, y));
                if (accept(point)) return point;
            }
        }
    }
    return std::nullopt;
}

// An object without a Selectable has nothing to disable it, so it counts as usable.
bool usable(const Object& control) {
    const Selectable* selectable = control.tryGet<Selectable>();
    return !selectable || selectable->usable();
}

// The search starts at the object itself. Null comes back if neither it nor a parent takes
// presses.
Object* controlAround(Object* object) {
    while (object && !events::takesPresses(*object)) object = object->parent();
    return object;
}

/// Whether a tap at `point` is one on `object`: it goes to a usable control that holds it or lies within it, or
/// nothing of another view lies over it.
bool reaches(Object& object, Vec2 point) {
    Object* pressed = events::pressTargetAt(point);
    if (pressed && pressed->isWithin(object)) return usable(*pressed);
    // A caption inside a button counts only if the press goes to that nearest control. A covered
    // control ends here with false and never gets to the canvas test below.
    if (Object* control = controlAround(&object)) return pressed == control && usable(*control);
    const Object* hit = events::hitTest(point);
    return !hit || hit->tryGetInParents<Canvas>() == object.tryGetInParents<Canvas>();
}

/// Keeps the best of the candidates offered to it.
class Choice {
public:
    void offer(Object& object, const std::vector<Rect>& areas, bool exact) {
        const auto reached = probe(areas, [&](Vec2 point) { return reaches(object, point); });
        // If no point reaches the object, any point of a non-empty area will do, so that a covered
        // match is still found, with `reachable` false.
        const auto point = reached ? reached : probe(areas, [](Vec2) { return true; });
        const Rank rank{reached.has_value(), exact, controlAround(&object) != nullptr};
        // Tuples compare from the left: a partial match that is reached (true, false, false) beats
        // an exact one on a covered control (false, true, true). On equal ranks the earlier offer
        // stays.
        if (!point || (best_ && rank <= rank_)) return;
        best_ = Target{*point, reached.has_value()};
        rank_ = rank;
    }

    std::optional<Target> best() const { return best_; }

private:
    using Rank = std::tuple<bool, bool, bool>;

    std::optional<Target> best_;
    // Read only once best_ is set, so its default never competes.
    Rank rank_;
};

std::optional<Target> findText(std::string_view text) {
    Choice choice;
    for (const ShownText& shown : shownTexts()) {
        if (shown.text.find(text) != std::string::npos) choice.offer(*shown.object, {shown.rect}, shown.text == text);
    }
    return choice.best();
}

std::optional<Target> findObject(std::string_view path) {
    // The slash before both sides makes a match start at a whole name: "Tiles/Push" fits
    // "Menu/Tiles/Push" but not "Menu/OldTiles/Push".
    const std::string ending = '/' + std::string(path);
    Choice choice;
    for (Object* object : activeObjects()) {
        if (('/' + object->path()).ends_with(ending)) choice.offer(*object, areasOf(*object), true);
    }
    return choice.best();
}

}  // namespace

std::vector<std::string> texts() {
    std::vector<std::string> found;
    for (ShownText& shown : shownTexts()) found.push_back(std::move(shown.text));
    return found;
}

std::vector<std::string> lines(std::string_view text) {
    std::vector<std::string> found;
    for (const ShownText& shown : shownTexts()) {
        if (shown.text.find(text) == std::string::npos) continue;
        const Text& component = *shown.component;
        const TextLayout& layout = component.layout();
        // A text being typed out is laid out as its whole, and a joined emoji is told by the characters it stands for.
        const std::string_view source = component.whole.starts_with(component.text) ? component.whole : component.text;
        for (const TextLayout::Line& line : layout.lines) {
            std::string characters;
            for (uint32_t i = line.firstGlyph; i < line.endGlyph; ++i) {
                const TextLayout::Glyph& glyph = layout.glyphs[i];
                // From kFirstEmojiGlyph on, the number is no code point to encode, so the glyph's
                // offset and length cut its bytes out of the source.
                characters += glyph.character < fonts::kFirstEmojiGlyph
                                  ? platform::text::encode(std::u32string(1, glyph.character))
                                  : source.substr(glyph.offset, glyph.length);
            }
            found.push_back(std::move(characters));
        }
        break;
    }
    return found;
}

std::vector<Control> controls() {
    const std::vector<ShownText> shown = shownTexts();
    std::vector<Control> found;
    for (Object* object : activeObjects()) {
        if (!events::takesPresses(*object) || !usable(*object)) continue;
        // The press has to go to this very object, so one whose probed points all belong to covers
        // or nested controls is left out.
        const auto point = probe(areasOf(*object), [&](Vec2 at) { return events::pressTargetAt(at) == object; });
        if (!point) continue;
        // A text belongs to its nearest control, so the caption of a nested button does not label
        // the outer one.
        const auto label =
            std::ranges::find(shown, object, [](const auto& text) { return controlAround(text.object); });
        found.push_back({object->path(), label == shown.end() ? "" : label->text, *point});
    }
    return found;
}

std::optional<Target> find(std::string_view target) {
    return target.starts_with('@') ? findObject(target.substr(1)) : findText(target);
}

// False both when nothing matches and when the best match is covered or disabled.
bool reachable(std::string_view target) {
    const auto found = find(target);
    return found && found->reachable;
}

}  // namespace driver::sight
