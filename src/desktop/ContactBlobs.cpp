#include "desktop/ContactBlobs.h"

#include <algorithm>

#include "desktop/ModelBatch.h"

using namespace engine;

namespace desktop {

namespace {

constexpr Color kShade{0.10f, 0.13f, 0.26f, 0.24f};
constexpr float kReach = 0.3f;       ///< A shape this far above the floor leaves no patch.
constexpr float kLowestTop = 0.07f;  ///< Rugs and kerbs leave none either.
constexpr float kSmallestWidth = 0.04f;
constexpr float kWidestFringe = 0.13f;

}  // namespace

void AddContactBlob(Mesh& blobs, const Bounds& shape, Vec3 lightDirection) {
    const Vec3 size = shape.Size();
    if (shape.min.y >= kReach || shape.max.y < kLowestTop || std::max(size.x, size.z) < kSmallestWidth) return;
    const float fringe = std::min(0.04f + shape.max.y * 0.3f, kWidestFringe);
    const Vec3 core = glm::max(size * 0.5f - fringe * 0.25f, 0.0f);
    Vec3 center = shape.Center() + lightDirection * fringe * 0.7f;
    center.y = kFloorTop;
    const PackedColor dark = Pack(kShade.WithAlpha(kShade.a * Clamp01(1 - shape.min.y / kReach)));
    const PackedColor clear = Pack(kShade.WithAlpha(0));

    // Each corner of the dark core has two points of the clear rim.
    const std::uint32_t first = blobs.VertexCount();
    auto& triangles = blobs.submeshes[Mesh::kTranslucent];
    const std::array<Vec3, 4> corners{{{1, 0, 1}, {-1, 0, 1}, {-1, 0, -1}, {1, 0, -1}}};
    for (std::uint32_t i = 0; i < 4; ++i) {
        const Vec3 corner = center + corners[i] * core;
        const Vec3 before = corners[(i + 3) % 4] * 0.3f, after = corners[(i + 1) % 4] * 0.3f;
        blobs.vertices.push_back({corner, Vec3(0), dark});
        blobs.vertices.push_back({corner + (corners[i] * 0.7f + before) * fringe, Vec3(0), clear});
        blobs.vertices.push_back({corner + (corners[i] * 0.7f + after) * fringe, Vec3(0), clear});
        const std::uint32_t here = first + 3 * i, next = first + 3 * ((i + 1) % 4);
        triangles.insert(triangles.end(),
                         {{here, here + 2, here + 1}, {here, next + 1, here + 2}, {here, next, next + 1}});
    }
    triangles.insert(triangles.end(), {{first, first + 6, first + 3}, {first, first + 9, first + 6}});
}

}  // namespace desktop
