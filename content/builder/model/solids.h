#pragma once

#include "content/builder/model/figure.h"
#include "content/builder/model/statement.h"

namespace content {

/// How finely a solid is made.
struct Grain {
    /// The width of its outline: curves stray from the ideal by about a quarter of it, and the sizes left out default
    /// to it.
    float size = 1;
    /// Scales the number of corners that curves get. Below 1 suits a solid whose rim is mostly hidden by its
    /// neighbours.
    float fineness = 1;
};

/// The shape that a statement such as `ball size=3` asks for, about the origin and without normals. An unknown verb
/// fails the build.
Figure::Surface solid(const Statement& statement, const Grain& grain);

/// Moves a surface, turns its triangles outward and gives it smooth normals.
void place(Figure::Surface& surface, const glm::mat4& transform);

}  // namespace content
