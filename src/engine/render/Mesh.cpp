/*
 * Merges coloured meshes into one and keeps the boxes around them. Append places the other mesh's
 * vertices, triangles and shape boxes by a transform, and grows the bounds from those boxes
 * instead of from the vertices. A mesh that is filled by hand therefore has to set its shapes and
 * bounds itself.
 */
#include "engine/render/Mesh.h"

namespace engine {

namespace {

PackedColor Tinted(PackedColor color, PackedColor tint) {
    // Rounds down: 200 tinted by 128 gives 25600 / 255 = 100, while 255 leaves a channel as it
    // was.
    for (std::size_t i = 0; i < color.size(); ++i) color[i] = static_cast<std::uint8_t>(color[i] * tint[i] / 255);
    return color;
}

}  // namespace

void Bounds::Add(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

Bounds Bounds::Transformed(const Mat4& transform) const {
    // The limits of an empty box are the extremes of float, and its size would overflow.
    if (Empty()) return {};
    const Vec3 center = transform * Vec4(Center(), 1);
    const Vec3 half = Size() * 0.5f;
    Vec3 reach{0};
    // Absolute values add up the furthest reach on each axis: half sizes of 1, 2, 3 turned 90
    // degrees about z become 2, 1, 3.
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(transform[axis])) * half[axis];
    return {center - reach, center + reach};
}

PackedColor Pack(Color color) {
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(std::lround(Clamp01(channel) * 255)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

void Mesh::Append(const Mesh& other, const Mat4& transform, Color tint) {
    // The other mesh must not be this one, since the loop below reads its vertices while these
    // grow.
    if (other.bounds.Empty()) return;
    const Vec3 x = transform[0], y = transform[1], z = transform[2], origin = transform[3];
    // A mirroring transform turns the winding round, so b and c are swapped below, and it flips
    // the sign of the cofactors, which is undone.
    const bool mirrored = Dot(Cross(x, y), z) < 0;
    // The cofactors turn normals as the inverse transpose does, and exist for a flattened shape too.
    const glm::mat3 turnNormal = glm::mat3(Cross(y, z), Cross(z, x), Cross(x, y)) * (mirrored ? -1.0f : 1.0f);
    const PackedColor packedTint = Pack(tint);
    const bool tinted = tint != Color{};

    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (const auto& [position, normal, color] : other.vertices) {
        const Vec3 turned = turnNormal * normal;
        // A zero normal marks a glowing surface and has to stay zero.
        const float length = Length(turned);
        vertices.push_back({origin + x * position.x + y * position.y + z * position.z,
                            length > 0 ? turned / length : turned, tinted ? Tinted(color, packedTint) : color});
    }
    for (const Submesh submesh : {kOpaque, kTranslucent}) {
        // A see-through tint sends the opaque triangles to the translucent list too.
        auto& triangles = submeshes[tint.a < 1 ? kTranslucent : submesh];
        for (const auto& [a, b, c] : other.submeshes[submesh]) {
            triangles.push_back({first + a, first + (mirrored ? c : b), first + (mirrored ? b : c)});
        }
    }
    for (const Bounds& shape : other.shapes) {
        const Bounds& placed = shapes.emplace_back(shape.Transformed(transform));
        bounds.Add(placed.min);
        bounds.Add(placed.max);
    }
}

void Mesh::Clear() {
    vertices.clear();
    for (auto& triangles : submeshes) triangles.clear();
    shapes.clear();
    bounds = {};
}

int Mesh::TriangleCount() const {
    return static_cast<int>(submeshes[kOpaque].size() + submeshes[kTranslucent].size());
}

}  // namespace engine
