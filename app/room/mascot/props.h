#pragma once

#include "app/prelude.h"
#include "engine/effects/line_renderer.h"

// The components that the models of parts and props ask for.
namespace app {

/// On a bunch of balloons under a mascot's anchor "Arms": moves the bunch to the upper body and ties its ropes to the
/// right hand. Anywhere else it does nothing.
class BallonSystemController : public Component {
public:
    Ref<Object> ropePoint;

private:
    void start() override;
    void onDestroy() override;
};

/// On the marker that stands in for the balloons under "Arms": takes them with it when it is destroyed.
class BallonDeleteController : public Component {
public:
    explicit BallonDeleteController(Object& balloons) : balloons_(balloons) {}

private:
    void onDestroy() override;

    Ref<Object> balloons_;
};

/// Draws its object's line through the `vertices` that exist.
class Rope : public Component {
public:
    std::vector<Ref<Object>> vertices{6};
    Ref<LineRenderer> line;

private:
    void start() override;
    void lateUpdate() override;
};

/// The lines that the room's placards may show.
struct Room_CampeData {
    static inline std::vector<std::string> stringlist;

    static void Set(std::vector<std::string> lines) { stringlist = std::move(lines); }
};

/// Writes one of those lines on its placard, which stays blank when there are none.
class Room_CampeController : public Component {
public:
    /// The most UTF-16 units in a row.
    static constexpr int SERIFKUGIRI = 10;

    /// Carries the `TextMesh`.
    Ref<Object> _fontsystm;

    /// Breaks a line at every "<br>" and wherever a row is full.
    static std::string broken(std::string_view line);

private:
    void start() override;
};

/// Lets models ask for these, for `Gravity`, and for an "Expiry" after which the object removes itself.
void definePropComponents();

}  // namespace app
