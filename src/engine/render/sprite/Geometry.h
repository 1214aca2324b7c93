#pragma once

#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/render/sprite/Values.h"

/// Points, transforms and outlines, in the units of the element that holds them.
namespace engine::sprite {

struct Point {
    double x = 0, y = 0;
};

/// An affine transform, as SVG gives one: x' = a x + c y + e, y' = b x + d y + f.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    Matrix operator*(const Matrix& m) const {
        return {a * m.a + c * m.b, b * m.a + d * m.b,     a * m.c + c * m.d,
                b * m.c + d * m.d, a * m.e + c * m.f + e, b * m.e + d * m.f + f};
    }
    Point operator()(Point p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
    /// How much it stretches a length at most: its larger singular value, which is infinite only where a length
    /// stretched would be.
    double Stretch() const { return (std::hypot(a + d, c - b) + std::hypot(a - d, b + c)) / 2; }
    bool Finite() const {
        return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d) && std::isfinite(e) &&
               std::isfinite(f);
    }
};

/// A transform as SVG gives one: its steps, each with its numbers, and what they compose to. The game writes the steps
/// rather than the matrix, so that the library composes them as it would the file's own.
struct Transform {
    struct Step {
        std::string_view kind;  ///< One of "matrix", "translate", "scale", "rotate", "skewX" and "skewY".
        std::vector<double> n;
    };
    std::vector<Step> steps;
    Matrix matrix;

    std::string Text() const;
};

Transform TransformOf(std::string_view name, std::string_view value);

/// An outline in the units of the element that holds it: the points of each of its parts, with its curves and arcs
/// broken into straight edges, and the size of each curve.
struct Outline {
    std::vector<std::vector<Point>> parts;
    std::vector<double> curveSizes;
    int joins = 0;

    void Start(Point p) { parts.push_back({p}); }
    void To(Point p) {
        if (parts.empty()) Start(p);
        parts.back().push_back(p);
        ++joins;
    }
};

double Distance(Point p, Point q);

/// A path's command, absolute, as the game writes it.
struct Command {
    char letter = 'M';  ///< M, L, C, Q, A or Z.
    std::array<double, 7> n{};

    /// How many numbers it has: for an arc its two flags are its fourth and fifth.
    int Count() const;
};

/// Reads an outline's `d` into absolute commands.
std::vector<Command> PathOf(std::string_view value);
void AddPath(Outline& outline, const std::vector<Command>& path);
/// The points of a `polyline` or a `polygon`.
std::vector<Point> PointsOf(std::string_view name, std::string_view value);
void AddPoints(Outline& outline, const std::vector<Point>& points, bool closed);
/// A closed curve through four quarters, for a circle, an ellipse or a rounded corner.
void AddEllipse(Outline& outline, Point centre, double rx, double ry);

}  // namespace engine::sprite
