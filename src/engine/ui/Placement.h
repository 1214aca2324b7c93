#pragma once

#include "engine/assets/Node.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"

/// The small values by which templates place things inside a rectangle.
namespace engine {

/// Indexes a `Vec2`.
enum Axis { kAxisX, kAxisY };

/// Distances inward from the four sides. Content gives one number, `[x, y]`, `[left, bottom, right, top]`, or a map
/// such as `{top: 20}`.
struct Edges {
    float left = 0, bottom = 0, right = 0, top = 0;

    static Edges FromNode(const Node& node);

    Vec2 Total() const { return {left + right, bottom + top}; }
    Rect Inside(const Rect& rect) const { return {rect.min + Vec2(left, bottom), rect.max - Vec2(right, top)}; }
    bool operator==(const Edges&) const = default;
};

/// A point of a rectangle, from (0, 0) at its bottom left to (1, 1). Content gives `[x, y]` or a name: `center`,
/// `left`, `top`, `bottom-right` and so on.
struct Alignment {
    Vec2 point{0.5f};

    static Alignment FromNode(const Node& node);

    /// Where a thing of that size lies when it is aligned within `room`.
    Rect Place(Vec2 size, const Rect& room) const;
};

/// The part of its parent that a rectangle holds on to; along an axis where `min` and `max` differ it stretches.
/// Content gives an `Alignment`, `[minX, minY, maxX, maxY]`, or one of `stretch`, `stretch-x`, `stretch-y` and
/// `stretch-top` (the full width, at the top), `stretch-bottom`, `stretch-left`, `stretch-right`.
struct Anchor {
    Vec2 min{0.5f}, max{0.5f};

    static Anchor FromNode(const Node& node);
};

/// The directions in which a thing takes the size of its content.
NAMED_ENUM(Fit, None, Width, Height, Both);

inline bool Fits(Fit fit, Axis axis) {
    return fit == Fit::Both || fit == (axis == kAxisX ? Fit::Width : Fit::Height);
}

}  // namespace engine
