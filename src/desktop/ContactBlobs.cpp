/*
 * Appends a flat patch to a mesh for one shape: a dark rectangle with a rim that fades to clear.
 * The height of the shape's underside picks one of two rules, which give the patch its place, size
 * and strength or decline to make one.
 */
#include "desktop/ContactBlobs.h"

#include <algorithm>

#include "desktop/ModelBatch.h"

using namespace engine;

namespace desktop {

namespace {

constexpr Color kShade{0.10f, 0.13f, 0.26f};
constexpr float kReach = 0.3f;       ///< A shape that starts above this hangs in the air.
constexpr float kLowestTop = 0.07f;  ///< Rugs and kerbs leave no patch.

struct Blob {
    Vec3 center;
    Vec3 core;  ///< Half the size of the dark part.
    float fringe;
    float strength;
};

std::optional<Blob> UnderStanding(const Bounds& shape, Vec3 lightDirection) {
    const Vec3 size = shape.Size();
    if (shape.max.y < kLowestTop || std::max(size.x, size.z) < 0.04f) return std::nullopt;
    // The rim widens with the height of the top: 0.11 for a top at 0.2, and 0.15 at most.
    const float fringe = std::min(0.05f + shape.max.y * 0.3f, 0.15f);
    // Strength falls from 0.26 on the floor to 0.13 at a height of 0.15 and to nothing at kReach.
    return Blob{shape.Center() + lightDirection * fringe, size * 0.5f - fringe * 0.2f, fringe,
                0.26f * Clamp01(1 - shape.min.y / kReach)};
}

/// Only bulky shapes count, such as heads and the crowns of trees.
std::optional<Blob> UnderHanging(const Bounds& shape, Vec3 lightDirection) {
    const Vec3 size = shape.Size();
    const float width = std::min(size.x, size.z);
    // The limit on the light's slope also keeps the division below away from zero.
    if (width < 0.25f || size.y < 0.2f || lightDirection.y > -0.1f) return std::nullopt;
    const float fringe = std::min(width * 0.42f, 0.5f);
    // Follows the light 70% of the way to the floor. From a height of 2 with light (0.6, -0.8, 0)
    // the patch moves 1.05 sideways, not 1.5.
    return Blob{shape.Center() - lightDirection * (shape.Center().y / lightDirection.y) * 0.7f,
                size * 0.5f - fringe * 0.6f, fringe, 0.17f};
}

}  // namespace

void AddContactBlob(Mesh& blobs, const Bounds& shape, Vec3 lightDirection) {
    const std::optional<Blob> blob = (shape.min.y < kReach ? UnderStanding : UnderHanging)(shape, lightDirection);
    if (!blob) return;
    const Vec3 center(blob->center.x, kFloorTop, blob->center.z);
    // A shape thinner than the inset would give a negative half size and turn the corners inside
    // out.
    const Vec3 core = glm::max(blob->core, 0.0f);
    const float fringe = blob->fringe;
    const PackedColor dark = Pack(kShade.WithAlpha(blob->strength));
    const PackedColor clear = Pack(kShade.WithAlpha(0));

    // Each corner of the dark core has two points of the clear rim.
    const std::uint32_t first = blobs.VertexCount();
    auto& triangles = blobs.submeshes[Mesh::kTranslucent];
    const std::array<Vec3, 4> corners{{{1, 0, 1}, {-1, 0, 1}, {-1, 0, -1}, {1, 0, -1}}};
    for (std::uint32_t i = 0; i < 4; ++i) {
        const Vec3 corner = center + corners[i] * core;
        const Vec3 before = corners[(i + 3) % 4] * 0.3f, after = corners[(i + 1) % 4] * 0.3f;
        blobs.vertices.push_back({corner, Vec3(0), dark});
        // For corner (1, 1) the two rim points lie (1, 0.4) and (0.4, 1) fringes outward, which
        // cuts the rim's corners into an octagon.
        blobs.vertices.push_back({corner + (corners[i] * 0.7f + before) * fringe, Vec3(0), clear});
        blobs.vertices.push_back({corner + (corners[i] * 0.7f + after) * fringe, Vec3(0), clear});
        // Three vertices a corner, so the next corner's start three further on, and the last
        // corner wraps to the first.
        const std::uint32_t here = first + 3 * i, next = first + 3 * ((i + 1) % 4);
        triangles.insert(triangles.end(),
                         {{here, here + 2, here + 1}, {here, next + 1, here + 2}, {here, next, next + 1}});
    }
    triangles.insert(triangles.end(), {{first, first + 6, first + 3}, {first, first + 9, first + 6}});
}

}  // namespace desktop
