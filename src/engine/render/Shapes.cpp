#include "engine/render/Shapes.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/render/Primitives.h"

namespace engine {

namespace {

constexpr int kMostSides = 64;
constexpr int kMostVertices = 1'000'000;

/// Width, height and depth; two numbers are the width and height of something as deep as it is wide.
struct Size {
    /// One that cannot be read is named, and its shape is left out.
    static Size FromNode(const Node& node) {
        if (node.IsList() && node.Items().size() == 2) {
            const auto size = ReadOrDefault<Vec2>(node, "the size", AtLeast(0), "the shape is left out");
            return size ? Size{Vec3(*size, size->x)} : Size{Vec3(0), false};
        }
        const auto size = ReadOrDefault<Vec3>(node, "the size", AtLeast(0), "the shape is left out");
        return size ? Size{*size} : Size{Vec3(0), false};
    }

    Vec3 value{};
    bool isRead = true;
};

/// One colour, or several that the copies of a shape take in turn.
struct Palette {
    static Palette FromNode(const Node& node) {
        if (!node.IsList()) return {{Read<Color>(node)}};
        if (node.Items().empty()) node.Fail("expected at least one colour");
        // A colour that cannot be read is left out of the list, which may leave nothing to take turns with.
        std::vector<Color> colors = Read<std::vector<Color>>(node);
        if (colors.empty()) node.Fail("none of its colours can be read");
        return {std::move(colors)};
    }

    std::vector<Color> colors{Color{}};
};

/// One entry of a list of shapes.
struct Shape {
    static void Describe(Fields<Shape>& fields) {
        fields.Optional("box", &Shape::box);
        fields.Optional("cylinder", &Shape::cylinder);
        fields.Optional("cone", &Shape::cone);
        fields.Optional("ellipsoid", &Shape::ellipsoid);
        fields.Optional("dome", &Shape::dome);
        fields.Optional("ring", &Shape::ring);
        fields.Optional("quad", &Shape::quad);
        fields.Optional("group", &Shape::group);
        fields.Optional("round", &Shape::round, AtLeast(0));
        fields.Optional("top", &Shape::top, AtLeast(0));
        fields.Optional("hole", &Shape::hole, Between(0, 0.99));
        fields.Optional("detail", &Shape::detail, Between(3, kMostSides));
        fields.Optional("at", &Shape::at);
        fields.Optional("base", &Shape::base);
        fields.Optional("turn", &Shape::turn);
        fields.Optional("scale", &Shape::scale);
        fields.Optional("color", &Shape::color);
        fields.Optional("glow", &Shape::glow);
        fields.Optional("repeat", &Shape::repeat, AtLeast(1));
        fields.Optional("step", &Shape::step);
        fields.Optional("mirror", &Shape::mirror);
    }

    std::optional<Size> box, cylinder, cone, ellipsoid, dome, ring;
    std::optional<Vec2> quad;
    std::optional<Shapes> group;
    float round = 0;
    float top = 0;
    float hole = 0.6f;
    std::optional<int> detail;
    Vec3 at{0};
    std::optional<Vec3> base;
    Vec3 turn{0};
    Vec3 scale{1};
    Palette color;
    bool glow = false;
    Vec3 repeat{1};
    Vec3 step{0};
    bool mirror = false;
};

/// Whether the shape is one to draw. One of no kind, as when the constant that gave its group is lost, is named and
/// left out.
bool Validate(Shape& shape, const Node& node) {
    const int kinds = !!shape.box + !!shape.cylinder + !!shape.cone + !!shape.ellipsoid + !!shape.dome + !!shape.ring +
                      !!shape.quad + !!shape.group;
    constexpr std::string_view kKinds = "a shape is one of box, cylinder, cone, ellipsoid, dome, ring, quad and group";
    if (kinds == 0) {
        node.Report(fmt::format("{}; this one is none, so it is left out", kKinds));
        return false;
    }
    if (kinds != 1) node.Fail(kKinds);
    if (shape.repeat != glm::floor(shape.repeat)) {
        node.Find("repeat")->Report("repeat holds a value that is not a whole number; the default is used");
        shape.repeat = Vec3(1);
    }
    return true;
}

/// Unless the shape says otherwise, just enough to look round at the size at which the world is shown.
int Sides(const Shape& shape, float width) {
    return shape.detail.value_or(2 * static_cast<int>(std::clamp(2.5f + 7 * std::sqrt(width), 3.0f, 12.0f)));
}

Mesh Build(const Shape& shape) {
    const auto sides = [&](const Size& size) { return Sides(shape, std::max(size.value.x, size.value.z)); };
    if (shape.cylinder) return Primitives::Cone(shape.cylinder->value, 1, sides(*shape.cylinder));
    if (shape.cone) return Primitives::Cone(shape.cone->value, shape.top, sides(*shape.cone));
    if (shape.ellipsoid) return Primitives::Ellipsoid(shape.ellipsoid->value, sides(*shape.ellipsoid));
    if (shape.dome) return Primitives::Dome(shape.dome->value, sides(*shape.dome));
    if (shape.ring) return Primitives::Ring(shape.ring->value, shape.hole, sides(*shape.ring));
    if (shape.quad) return Primitives::Quad(glm::abs(Vec3(shape.quad->x, 0, shape.quad->y)));
    if (shape.group) return *shape.group->mesh;
    if (shape.round == 0) return Primitives::Box(shape.box->value);
    return Primitives::RoundedBox(shape.box->value, shape.round, std::max(Sides(shape, shape.round) / 4, 1));
}

void AddShape(Mesh& mesh, const Node& node) {
    auto shape = Read<Shape>(node);
    if (!Validate(shape, node)) return;
    for (const auto& size : {shape.box, shape.cylinder, shape.cone, shape.ellipsoid, shape.dome, shape.ring}) {
        if (size && !size->isRead) return;
    }
    Mesh one = Build(shape);
    if (one.bounds.Empty()) return;
    if (shape.glow) {
        for (Mesh::Vertex& vertex : one.vertices) vertex.normal = Vec3(0);
    }

    const float copies = shape.repeat.x * shape.repeat.y * shape.repeat.z;
    if (mesh.VertexCount() + copies * one.VertexCount() > kMostVertices) node.Fail("the model has too many shapes");

    const Vec3 pivot = shape.base ? kUp * one.bounds.min.y : Vec3(0);
    const Mat4 posed = Compose(shape.base.value_or(shape.at), FromEuler(shape.turn), shape.scale) *
                       Compose(-pivot, kNoRotation, Vec3(1));
    const Mat4 mirror = Compose(Vec3(0), kNoRotation, {-1, 1, 1});
    const glm::ivec3 counts(shape.repeat);
    for (int copy = 0; copy < static_cast<int>(copies); ++copy) {
        const glm::ivec3 cell(copy % counts.x, copy / counts.x % counts.y, copy / counts.x / counts.y);
        const Mat4 placed = Compose(Vec3(cell) * shape.step, kNoRotation, Vec3(1)) * posed;
        const Color color = shape.color.colors[(cell.x + cell.y + cell.z) % shape.color.colors.size()];
        mesh.Append(one, placed, color);
        if (shape.mirror) mesh.Append(one, mirror * placed, color);
    }
}

/// A shape that cannot be drawn costs only itself: the model is drawn without it.
void AddList(Mesh& mesh, const Node& list) {
    for (const Node& item : list.Items()) {
        try {
            item.IsMap() ? AddShape(mesh, item) : AddList(mesh, item);
        } catch (const ContentError& error) {
            Log::ErrorOnce(fmt::format("{}; the shape is left out", error.what()));
        }
    }
}

}  // namespace

Shapes Shapes::FromNode(const Node& list) {
    auto mesh = std::make_shared<Mesh>();
    AddList(*mesh, list);
    mesh->vertices.shrink_to_fit();
    for (auto& triangles : mesh->submeshes) triangles.shrink_to_fit();
    return {std::move(mesh)};
}

}  // namespace engine
