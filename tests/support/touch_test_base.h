#pragma once

#include "engine/input/input.h"
#include "engine/ui/ui.h"
#include "tests/support/world_test_base.h"

namespace support {

/// The base of tests that work pieces of the interface on a bare canvas. Points are on the screen, y up.
class TouchTest : public WorldTest {
protected:
    using Vec2 = engine::Vec2;

    /// A child of `parent` that takes touches, its centre `offset` from the parent's.
    static engine::Object& box(engine::Object& parent, Vec2 size, Vec2 offset = {0, 0}) {
        engine::Object& object = parent.addChild("box");
        object.sizeDelta = size;
        object.anchoredPosition = offset;
        object.add<engine::TouchArea>();
        return object;
    }

    static Vec2 centreOf(const engine::Object& object) { return object.worldRect().centre(); }

    static void send(platform::InputEvent event) {
        engine::input::post(std::move(event));
        step();
    }
    static void press(Vec2 point) { send(platform::PointerEvent{platform::PointerEvent::Kind::Down, 0, point}); }
    static void move(Vec2 point) { send(platform::PointerEvent{platform::PointerEvent::Kind::Move, 0, point}); }
    static void release(Vec2 point) { send(platform::PointerEvent{platform::PointerEvent::Kind::Up, 0, point}); }

    static void tap(const engine::Object& object) {
        press(centreOf(object));
        release(centreOf(object));
    }

    /// In ten steps, letting go on the move.
    static void drag(Vec2 from, Vec2 by) {
        press(from);
        for (int i = 1; i <= 10; ++i) move(from + by * (i / 10.f));
        release(from + by);
    }

    engine::Object& canvas = engine::Canvas::cover(engine::Object::create("Canvas")).object();
};

}  // namespace support
