/*
 * Builds white primitives that fill a given box around the origin. Each builder starts with Empty,
 * which fixes the bounds, and then adds flat faces or sweeps an outline around the y axis. Sweep
 * and AddCap work in shares of the half size and read the stretch from those bounds, so Empty has
 * to come first. All triangles pass through AddTriangle, which drops those without area.
 */
#include "engine/render/Primitives.h"

#include <algorithm>
#include <span>

namespace engine::Primitives {

namespace {

constexpr PackedColor kWhite{255, 255, 255, 255};

/// A point of an outline that is swept around the y axis: x is its distance from the axis.
struct OutlinePoint {
    Vec2 position;
    // Needs no unit length, as Sweep normalises it after the stretch.
    Vec2 normal;
};
using Outline = std::vector<OutlinePoint>;

Vec2 OnCircle(float degrees) {
    const Vec2 point(std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad));
    // Exact zeros let the faces that meet in a pole be told from real ones.
    return glm::round(point * 1e6f) / 1e6f;
}

Mesh Empty(Vec3 size) {
    Mesh mesh;
    mesh.bounds = {size * -0.5f, size * 0.5f};
    // Append grows its bounds from the shapes, so the box is listed here too.
    mesh.shapes = {mesh.bounds};
    return mesh;
}

void AddTriangle(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vec3 corner = mesh.vertices[a].position;
    const Vec3 area = Cross(mesh.vertices[b].position - corner, mesh.vertices[c].position - corner);
    // Loops that shrink to a pole and boxes with a zero side yield triangles without area. Their
    // vertices stay.
    if (Length(area) > 1e-10f) mesh.submeshes[Mesh::kOpaque].push_back({a, b, c});
}

/// A flat, convex face, its corners clockwise as seen from outside.
void AddFace(Mesh& mesh, std::span<const Vec3> corners, Vec3 normal) {
    const std::uint32_t first = mesh.VertexCount();
    for (const Vec3 corner : corners) mesh.vertices.push_back({corner, normal, kWhite});
    // A fan from the first corner: four corners give 0, 1, 2 and 0, 2, 3.
    for (std::uint32_t i = 2; i < corners.size(); ++i) AddTriangle(mesh, first, first + i - 1, first + i);
}

/// `across` and `along` reach from the centre to two edges.
void AddRectangle(Mesh& mesh, Vec3 center, Vec3 across, Vec3 along, Vec3 normal) {
    // Swapping the two turns the winding round, so callers may pass them in either order.
    if (Dot(Cross(along, across), normal) < 0) std::swap(across, along);
    const std::array corners{center - across - along, center - across + along, center + across + along,
                             center + across - along};
    AddFace(mesh, corners, normal);
}

/// Joins the vertices from `first` on, which lie in closed loops of `columns` from the bottom up.
void JoinLoops(Mesh& mesh, std::uint32_t first, std::uint32_t columns) {
    // Runs to the end of the mesh, so caps and other faces may be added only after the loops are
    // joined.
    for (std::uint32_t row = first; row + columns < mesh.vertices.size(); row += columns) {
        for (std::uint32_t column = 0; column < columns; ++column) {
            // The last column joins up with the first: with 8 columns, column 7 has column 0 as
            // its neighbour.
            const std::uint32_t here = row + column, next = row + (column + 1) % columns;
            AddTriangle(mesh, here, here + columns, next + columns);
            AddTriangle(mesh, here, next + columns, next);
        }
    }
}

Vec3 Around(Vec2 point, float degrees) {
    const Vec2 direction = OnCircle(degrees);
    // Turns from x towards z: the point (2, 1) at 90 degrees lands on (0, 1, 2).
    return {point.x * direction.x, point.y, point.x * direction.y};
}

/// The outline lies within -1 and 1, and is stretched to the mesh's bounds.
void Sweep(Mesh& mesh, const Outline& outline, int sides) {
    const Vec3 half = mesh.bounds.max;
    // Normals are divided by the stretch to stay square to the surface, and the lower limit keeps
    // a flat size from dividing by zero.
    const Vec3 squash = glm::max(half, 1e-4f);
    const std::uint32_t first = mesh.VertexCount();
    for (const auto& [position, normal] : outline) {
        for (int side = 0; side < sides; ++side) {
            const float angle = 360.0f * side / sides;
            mesh.vertices.push_back(
                {Around(position, angle) * half, Normalized(Around(normal, angle) / squash), kWhite});
        }
    }
    JoinLoops(mesh, first, sides);
}

/// Closes a swept shape at its top (`end` 1) or bottom (-1).
void AddCap(Mesh& mesh, float radius, float end, int sides) {
    // An end that has shrunk to a point needs no cap.
    if (radius <= 0) return;
    std::vector<Vec3> corners;
    for (int side = 0; side < sides; ++side) {
        // The top runs round the other way from the bottom, so that both are clockwise from
        // outside. With 4 sides it takes 0, -90, -180 and -270 degrees.
        corners.push_back(Around({radius, end}, -end * 360 * side / sides) * mesh.bounds.max);
    }
    AddFace(mesh, corners, kUp * end);
}

Outline Arc(Vec2 center, Vec2 radius, float from, float to, int steps) {
    Outline outline;
    for (int step = 0; step <= steps; ++step) {
        const Vec2 direction = OnCircle(from + (to - from) * step / steps);
        // Dividing by the radius gives the normal of an ellipse, whose slope differs from that of
        // a circle.
        outline.push_back({center + direction * radius, direction / radius});
    }
    return outline;
}

}  // namespace

Mesh Box(Vec3 size) {
    Mesh mesh = Empty(size);
    const std::array axes{kRight, kUp, kForward};
    const Vec3 half = size * 0.5f;
    for (int axis = 0; axis < 3; ++axis) {
        for (const Vec3 normal : {axes[axis], -axes[axis]}) {
            // Each face has four vertices of its own, 24 in all, so the edges stay sharp.
            AddRectangle(mesh, normal * half, axes[(axis + 1) % 3] * half, axes[(axis + 2) % 3] * half, normal);
        }
    }
    return mesh;
}

Mesh RoundedBox(Vec3 size, float radius, int steps) {
    Mesh mesh = Empty(size);
    // The rounding may not pass the middle of the shortest side: a 4 by 1 by 4 box with radius 0.8
    // gets 0.5, which leaves a core of 1.5, 0, 1.5.
    radius = std::min({radius, size.x / 2, size.y / 2, size.z / 2});
    const Vec3 core = size * 0.5f - radius;
    const auto addLoop = [&](float latitude, float end) {
        for (int quarter = 0; quarter < 4; ++quarter) {
            // The signs at the middle of the quarter choose the corner of the core that this piece
            // is rounded about.
            const Vec3 corner = core * glm::sign(Around({1, end}, 90.0f * quarter + 45));
            for (int step = 0; step <= steps; ++step) {
                const Vec3 normal = Around(OnCircle(latitude), 90.0f * quarter + 90.0f * step / steps);
                mesh.vertices.push_back({corner + normal * radius, normal, kWhite});
            }
        }
    };
    // Latitude 0 comes twice, once at the lower corners and once at the upper, and the flat walls
    // span the gap. `steps` must be at least 1, as it divides. With 2 steps there are 6 loops of
    // 12 vertices.
    for (int step = steps; step >= 0; --step) addLoop(-90.0f * step / steps, -1);
    for (int step = 0; step <= steps; ++step) addLoop(90.0f * step / steps, 1);
    JoinLoops(mesh, 0, 4 * (steps + 1));
    // The first and last loops have closed in to the core's outline, which leaves a flat opening
    // at each end.
    for (const Vec3 normal : {kUp, -kUp})
        AddRectangle(mesh, normal * (core + radius), kRight * core, kForward * core, normal);
    return mesh;
}

Mesh Quad(Vec3 size) {
    Mesh mesh = Empty({size.x, 0, size.z});
    AddRectangle(mesh, Vec3(0), kRight * size * 0.5f, kForward * size * 0.5f, kUp);
    return mesh;
}

Mesh Cone(Vec3 size, float top, int sides) {
    Mesh mesh = Empty(size);
    // The wider end fills the box: a `top` of 2 gives a lower radius of 0.5 and an upper one of 1.
    const float widest = std::max(top, 1.0f);
    const float lower = 1 / widest, upper = top / widest;
    // Square to the side, which runs by (upper - lower, 2) from bottom to top.
    const Vec2 normal(2, lower - upper);
    Sweep(mesh, {{{lower, -1}, normal}, {{upper, 1}, normal}}, sides);
    AddCap(mesh, lower, -1, sides);
    AddCap(mesh, upper, 1, sides);
    return mesh;
}

Mesh Ellipsoid(Vec3 size, int sides) {
    Mesh mesh = Empty(size);
    // The number of steps is even, so one loop falls on the equator and reaches the full width.
    // With 12 sides it is 6, which makes 30 degrees both ways.
    Sweep(mesh, Arc(Vec2(0), Vec2(1), -90, 90, (sides + 2) / 4 * 2), sides);
    return mesh;
}

Mesh Dome(Vec3 size, int sides) {
    Mesh mesh = Empty(size);
    // Centred on the floor of the box with twice the half height, so the arc climbs from the rim
    // at -1 to the pole at 1.
    Sweep(mesh, Arc({0, -1}, {1, 2}, 0, 90, (sides + 2) / 4), sides);
    AddCap(mesh, 1, -1, sides);
    return mesh;
}

Mesh Ring(Vec3 size, float hole, int sides) {
    Mesh mesh = Empty(size);
    // Starts and ends on the inner wall, passing below, outside and above, so that the faces point
    // outwards all round. A hole of 0.5 puts the centre at 0.75 with a radius of 0.25.
    Sweep(mesh, Arc({(1 + hole) / 2, 0}, {(1 - hole) / 2, 1}, -180, 180, sides < 16 ? 4 : 8), sides);
    return mesh;
}

}  // namespace engine::Primitives
