#pragma once

#include "engine/render/Mesh.h"

/// White meshes that each fill a box of the given size around the origin. Round ones stand on the y axis and have
/// `sides` faces around it.
namespace engine::Primitives {

Mesh Box(Vec3 size);
/// `steps` faces round off each edge.
Mesh RoundedBox(Vec3 size, float radius, int steps);
/// One face that looks up.
Mesh Quad(Vec3 size);
/// `top` is the width of the upper end over that of the lower: 1 makes a cylinder.
Mesh Cone(Vec3 size, float top, int sides);
Mesh Ellipsoid(Vec3 size, int sides);
/// The upper half of an ellipsoid, closed below.
Mesh Dome(Vec3 size, int sides);
/// `hole` is the width of the opening over that of the whole.
Mesh Ring(Vec3 size, float hole, int sides);

}  // namespace engine::Primitives
