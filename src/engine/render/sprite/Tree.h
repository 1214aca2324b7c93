#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/sprite/Geometry.h"

/// A sprite as the game read and checked it: only kinds, numbers, colours and indices, and nothing of the file's text.
/// The writer and the weigher are two passes over it.
namespace engine::sprite {

struct Paint {
    enum class Kind { None, Colour, Current, Gradient };
    Kind kind = Kind::None;
    Colour colour;     ///< Of `Colour`.
    int gradient = 0;  ///< Of `Gradient`, in `Tree::gradients`.
};

enum class Rule { NonZero, EvenOdd };
enum class Cap { Butt, Round, Square };
enum class Join { Miter, Round, Bevel };
enum class Rendering { Auto, OptimizeSpeed, CrispEdges, GeometricPrecision };

/// What an element gives itself of what is inherited, each unset where it gives nothing.
struct Style {
    std::optional<Paint> fill, stroke;
    std::optional<double> fillOpacity, strokeOpacity;
    std::optional<double> strokeWidth;  ///< In the element's units.
    std::optional<double> miterLimit;
    std::optional<Rule> fillRule, clipRule;
    std::optional<Cap> cap;
    std::optional<Join> join;
    std::optional<Colour> colour;  ///< What `currentColor` stands for.
    std::optional<bool> visible;
    std::optional<bool> strokeFirst;  ///< By `paint-order`.
    std::optional<Rendering> rendering;
};

enum class Kind { Root, Group, Path, Rect, Circle, Ellipse, Line, Polyline, Polygon };

struct Element {
    Kind kind = Kind::Group;
    Style style;
    bool displayed = true;  ///< By its `display`, which hides all it holds.
    std::optional<Transform> transform;
    std::optional<double> opacity;
    std::optional<int> clip;  ///< In `Tree::clips`.
    /// A basic shape's geometry in its own units, in the order that `Geometry` names it; unset where it gives none.
    std::vector<std::optional<double>> geometry;
    std::vector<Command> path;  ///< Of a `Path`.
    std::vector<Point> points;  ///< Of a `Polyline` or a `Polygon`.
    std::vector<Element> children;
};

/// The names of a basic shape's geometry, in the order that `Element::geometry` holds it.
const std::vector<const char*>& Geometry(Kind kind);
/// The element's name in SVG.
const char* NameOf(Kind kind);

/// A gradient's coordinate: a length, or a percentage of what its units refer to.
struct Coordinate {
    double value = 0;
    bool percent = false;
};

struct Stop {
    double offset = 0;
    Colour colour;
    std::optional<double> opacity;
};

enum class Spread { Pad, Reflect, Repeat };

/// With what it takes from the gradients that it links to already copied in.
struct Gradient {
    bool radial = false;
    /// x1 y1 x2 y2 of a linear one; cx cy r fx fy fr of a radial one.
    std::array<std::optional<Coordinate>, 6> at{};
    std::optional<bool> userSpace;
    std::optional<Transform> transform;
    std::optional<Spread> spread;
    std::vector<Stop> stops;
};

/// The names of a gradient's coordinates, in the order that `Gradient::at` holds them.
const std::array<const char*, 6>& CoordinatesOf(bool radial);

/// A clip of plain shapes, in the units of what it clips.
struct Clip {
    std::vector<Element> shapes;
    std::optional<Transform> transform;
};

enum class Align { None, Min, Mid, Max };

struct Tree {
    Vec2 size{};   ///< Interface units.
    Vec4 slice{};  ///< The nine-slice border (left, bottom, right, top).
    std::optional<std::array<double, 4>> viewBox;
    /// By `preserveAspectRatio`: along x and y (both `None` for none), and whether it slices rather than meets.
    Align alignX = Align::Mid, alignY = Align::Mid;
    bool slices = false;
    bool aspectGiven = false;
    Element root{.kind = Kind::Root};
    std::vector<Gradient> gradients;
    std::vector<Clip> clips;
};

}  // namespace engine::sprite
