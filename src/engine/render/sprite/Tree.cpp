/*
 * Holds the fixed SVG names that go with the kinds and the positional arrays of the tree, in
 * static tables that callers may refer to for as long as the program runs.
 */
#include "engine/render/sprite/Tree.h"

namespace engine::sprite {

const std::vector<const char*>& Geometry(Kind kind) {
    static const std::vector<const char*> none;
    static const std::vector<const char*> rect = {"x", "y", "width", "height", "rx", "ry"};
    static const std::vector<const char*> circle = {"cx", "cy", "r"};
    static const std::vector<const char*> ellipse = {"cx", "cy", "rx", "ry"};
    static const std::vector<const char*> line = {"x1", "y1", "x2", "y2"};
    switch (kind) {
        case Kind::Rect: return rect;
        case Kind::Circle: return circle;
        case Kind::Ellipse: return ellipse;
        case Kind::Line: return line;
        // The other kinds have no named numbers, so a caller's loop over the names does nothing.
        default: return none;
    }
}

const char* NameOf(Kind kind) {
    // Indexed by the value of `Kind`, so a kind added or moved there needs the same change here.
    static constexpr const char* kNames[] = {"svg",     "g",    "path",     "rect",   "circle",
                                             "ellipse", "line", "polyline", "polygon"};
    return kNames[static_cast<int>(kind)];
}

const std::array<const char*, 6>& CoordinatesOf(bool radial) {
    static constexpr std::array<const char*, 6> kLinear = {"x1", "y1", "x2", "y2", "", ""};
    static constexpr std::array<const char*, 6> kRadial = {"cx", "cy", "r", "fx", "fy", "fr"};
    return radial ? kRadial : kLinear;
}

}  // namespace engine::sprite
