#pragma once

#include "content/builder/model/figure.h"
#include "content/builder/model/statement.h"

namespace content {

/// The shape that a statement such as `ball size=3` asks for, about the origin and without normals. Curves get so many
/// corners that they stray from the ideal by a fraction of `grain`. An unknown verb fails the build.
Figure::Surface solid(const Statement& statement, float grain);

/// Moves a surface, turns its triangles outward and gives it smooth normals.
void place(Figure::Surface& surface, const glm::mat4& transform);

}  // namespace content
