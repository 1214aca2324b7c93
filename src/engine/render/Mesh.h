#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// An axis-aligned box. It starts empty.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    bool Empty() const { return min.x > max.x; }
    Vec3 Size() const { return max - min; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    void Add(Vec3 point);
    /// The box around this one after a transform.
    Bounds Transformed(const Mat4& transform) const;
};

/// Red, green, blue and alpha, a byte each.
using PackedColor = std::array<std::uint8_t, 4>;
PackedColor Pack(Color color);

/// Coloured triangles.
struct Mesh {
    struct Vertex {
        Vec3 position;
        Vec3 normal;  ///< Zero where the surface glows and takes no light.
        PackedColor color;
    };
    /// Indices of vertices a, b and c; `Cross(b - a, c - a)` points out of the surface.
    using Triangle = std::array<std::uint32_t, 3>;
    enum Submesh { kOpaque, kTranslucent, kSubmeshCount };

    /// Adds a transformed and tinted copy of another mesh.
    void Append(const Mesh& other, const Mat4& transform, Color tint = {});
    /// Keeps the memory.
    void Clear();
    int TriangleCount() const;
    int VertexCount() const { return static_cast<int>(vertices.size()); }

    std::vector<Vertex> vertices;
    std::array<std::vector<Triangle>, kSubmeshCount> submeshes;
    std::vector<Bounds> shapes;  ///< The box around each primitive.
    Bounds bounds;
};

}  // namespace engine
