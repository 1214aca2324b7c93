#pragma once

#include "engine/render/Mesh.h"

/// Tests in GL's clip space for what need not be drawn.
namespace engine {

/// A bit for each side of the view that the point lies beyond. Points that share a bit span nothing visible.
inline unsigned PlanesOutside(const Vec4& p) {
    return (p.x < -p.w) | (p.x > p.w) << 1 | (p.y < -p.w) << 2 | (p.y > p.w) << 3 | (p.z < -p.w) << 4 |
           (p.z > p.w) << 5;
}

/// Whether the corners run clockwise on screen. It holds for corners behind the eye too.
inline bool FacesEye(const Vec4& a, const Vec4& b, const Vec4& c) {
    const Vec3 origin(a.x, a.y, a.w);
    return Dot(origin, Cross(Vec3(b.x, b.y, b.w) - origin, Vec3(c.x, c.y, c.w) - origin)) < 0;
}

bool IsInView(const Bounds& bounds, const Mat4& viewProjection);
/// The rectangle of clip space that holds the box.
Rect Projected(const Bounds& bounds, const Mat4& viewProjection);

}  // namespace engine
