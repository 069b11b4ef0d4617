#pragma once

/// The floor plan of the mascots' room, which the content builder furnishes and the app walks in. Lengths are units of
/// the world; the viewer stands at negative z.
namespace common::room {

struct Spot {
    float x;
    float z;
};

/// The foot of the walls, from the near left round the back to the near right. The second stretch carries the poster,
/// the third the window and the fourth the tapestry.
inline constexpr Spot kWalls[] = {{-13.5f, -26}, {-13.5f, 3}, {-5, 10}, {5, 10}, {13.5f, 3}, {13.5f, -26}};
inline constexpr float kWallHeight = 18;

/// Where a mascot's feet may be: convex, in the same turning sense. Only the table and flat things lie in it.
inline constexpr Spot kWalkable[] = {{-11, -13}, {-11, -1}, {-5, 4.5f}, {5, 4.5f}, {11, -1}, {11, -13}};

/// The round table.
inline constexpr Spot kTable{0, -0.5f};
inline constexpr float kTableRadius = 2.2f;
inline constexpr float kTableHeight = 1.7f;

/// Where the decoration of the right corner stands.
inline constexpr Spot kRightCorner{5, 7.6f};

/// How high the middle of the poster and of the tapestry hang, each at the middle of its wall.
inline constexpr float kHangingHeight = 7;

}  // namespace common::room
