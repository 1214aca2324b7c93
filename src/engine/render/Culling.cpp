/*
 * Carries a box's eight corners into clip space to tell whether it may be seen and what part of
 * the view it covers.
 */
#include "engine/render/Culling.h"

namespace engine {

namespace {

std::array<Vec4, 8> Corners(const Bounds& bounds, const Mat4& viewProjection) {
    std::array<Vec4, 8> corners{};
    for (int i = 0; i < 8; ++i) {
        corners[i] = viewProjection * Vec4(glm::mix(bounds.min, bounds.max, glm::bvec3(i & 1, i & 2, i & 4)), 1);
    }
    return corners;
}

}  // namespace

bool IsInView(const Bounds& bounds, const Mat4& viewProjection) {
    if (bounds.Empty()) return false;
    // A bit survives only when all eight corners lie beyond that same side, so a box just off a
    // corner of the view can still pass.
    unsigned outside = ~0u;
    for (const Vec4& corner : Corners(bounds, viewProjection)) outside &= PlanesOutside(corner);
    return outside == 0;
}

Rect Projected(const Bounds& bounds, const Mat4& viewProjection) {
    if (bounds.Empty()) return {};
    Bounds projected;
    for (const Vec4& corner : Corners(bounds, viewProjection)) {
        // A corner level with the eye or behind it cannot be divided by w, so the whole view is
        // taken.
        if (!(corner.w > 0)) return {Vec2(-1), Vec2(1)};
        projected.Add(Vec3(corner) / corner.w);
    }
    return {projected.min, projected.max};
}

}  // namespace engine
