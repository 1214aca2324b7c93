/*
 * Reads margins, alignments and anchors from template nodes, and places a box within a room. The
 * readers tell the accepted forms apart by the node's shape or name. Anchor tries its own forms
 * first and then falls back on Alignment, which also reports a name that neither table knows.
 */
#include "engine/ui/Placement.h"

#include <algorithm>

#include "engine/assets/Fields.h"

namespace engine {

namespace {

template <class T>
using Named = std::pair<std::string_view, T>;

constexpr Named<Vec2> kPoints[] = {
    {"top-left", {0, 1}},    {"top", {0.5f, 1}},       {"top-right", {1, 1}},
    {"left", {0, 0.5f}},     {"center", {0.5f, 0.5f}}, {"right", {1, 0.5f}},
    {"bottom-left", {0, 0}}, {"bottom", {0.5f, 0}},    {"bottom-right", {1, 0}},
};

constexpr Named<Anchor> kStretches[] = {
    {"stretch", {{0, 0}, {1, 1}}},       {"stretch-x", {{0, 0.5f}, {1, 0.5f}}}, {"stretch-y", {{0.5f, 0}, {0.5f, 1}}},
    {"stretch-top", {{0, 1}, {1, 1}}},   {"stretch-bottom", {{0, 0}, {1, 0}}},  {"stretch-left", {{0, 0}, {0, 1}}},
    {"stretch-right", {{1, 0}, {1, 1}}},
};

template <class T, std::size_t Size>
const T* Find(const Named<T> (&table)[Size], const Node& name) {
    // A list or map matches no name, which lets the caller go on to its other forms.
    if (!name.IsScalar()) return nullptr;
    const auto entry = std::ranges::find(table, std::string_view(name.Text()), &Named<T>::first);
    return entry == std::end(table) ? nullptr : &entry->second;
}

bool IsListOfFour(const Node& node) {
    return node.IsList() && node.Items().size() == 4;
}

// Gives Edges a field description for the map form; sides left out stay 0.
struct NamedEdges : Edges {
    static void Describe(Fields<NamedEdges>& fields) {
        fields.Optional("left", &Edges::left);
        fields.Optional("bottom", &Edges::bottom);
        fields.Optional("right", &Edges::right);
        fields.Optional("top", &Edges::top);
    }
};

}  // namespace

Edges Edges::FromNode(const Node& node) {
    if (node.IsMap()) {
        NamedEdges edges;
        ReadFields(FieldsOf(edges), node, NoReferences());
        return edges;
    }
    if (IsListOfFour(node)) {
        const auto sides = Read<Vec4>(node);
        return {sides.x, sides.y, sides.z, sides.w};
    }
    // `[10, 5]` becomes 10 at the left and right and 5 at the bottom and top.
    const auto axes = Read<Vec2>(node);
    return {axes.x, axes.y, axes.x, axes.y};
}

Alignment Alignment::FromNode(const Node& node) {
    if (node.IsList()) return {Read<Vec2>(node)};
    const Vec2* point = Find(kPoints, node);
    if (!point)
        node.Fail(fmt::format("expected [x, y] or a place such as center, left or top-right, not {}", node.Text()));
    return {*point};
}

Rect Alignment::Place(Vec2 size, const Rect& room) const {
    // Shares out the spare room: size 40 in 0 to 100 at point 1 lies from 60 to 100. A thing
    // larger than the room sticks out, as 120 at 0.5 runs from -10 to 110.
    const Vec2 corner = room.min + (room.Size() - size) * point;
    return {corner, corner + size};
}

Anchor Anchor::FromNode(const Node& node) {
    if (const Anchor* stretch = Find(kStretches, node)) return *stretch;
    if (IsListOfFour(node)) {
        const auto corners = Read<Vec4>(node);
        return {{corners.x, corners.y}, {corners.z, corners.w}};
    }
    const Vec2 point = Alignment::FromNode(node).point;
    // Equal corners mean that neither axis stretches.
    return {point, point};
}

}  // namespace engine
