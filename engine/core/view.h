#pragma once

#include <vector>

#include "engine/core/object.h"

namespace engine {

class Painter;

/// Something that puts a picture on the screen and can be touched through it: a canvas or a camera.
class View : public Component, public Listed<View> {
public:
    /// Higher orders are drawn later and touched first; among equals, the newer view.
    int order = 0;

    /// The live views from back to front.
    static std::vector<View*> ordered();

    virtual void draw(Painter& painter) = 0;

    /// The frontmost object of this view that takes touches at a point of the screen, or null.
    virtual Object* hitTest(Vec2 /*screenPoint*/) { return nullptr; }
};

}  // namespace engine
