/*
 * Turns the text of SVG transforms, path data and point lists into matrices, absolute commands and
 * outlines made of straight edges. Text is read through a `Scanner`, and what does not fit the
 * grammar is thrown as the scanner's own error. A path takes two passes: `PathOf` resolves
 * relative, repeated and shorthand commands, then `AddPath` replays the result into an `Outline`,
 * so the second pass needs only the current point and the start of the part. Curves add points to
 * the outline and, beside them, entries in `curveSizes`.
 */
#include "engine/render/sprite/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "engine/render/sprite/Values.h"

namespace engine::sprite {
namespace {

/// So many edges stand for a curve when the game weighs it; the library breaks it by its size in pixels.
constexpr int kCurveSteps = 8;

// Adds the points at t = 1/8 to 1. `p0` is left out because the caller has already put it in the
// outline; at t = 1 every weight but the last is zero, so the curve ends on `p3`.
void AddCubic(Outline& outline, Point p0, Point p1, Point p2, Point p3) {
    for (int step = 1; step <= kCurveSteps; ++step) {
        const double t = static_cast<double>(step) / kCurveSteps, u = 1 - t;
        const double w0 = u * u * u, w1 = 3 * u * u * t, w2 = 3 * u * t * t, w3 = t * t * t;
        outline.To({w0 * p0.x + w1 * p1.x + w2 * p2.x + w3 * p3.x, w0 * p0.y + w1 * p1.y + w2 * p2.y + w3 * p3.y});
    }
    // The length of the control polygon, which the curve's own length never exceeds: (0,0), (0,3),
    // (4,3), (4,0) gives 3 + 4 + 3 = 10.
    outline.curveSizes.push_back(Distance(p0, p1) + Distance(p1, p2) + Distance(p2, p3));
}

/// An arc as SVG gives one, from its end points, by the centre it turns about.
void AddArc(Outline& outline, Point from, double rx, double ry, double rotation, bool large, bool sweep, Point to) {
    rx = std::abs(rx);
    ry = std::abs(ry);
    // A straight edge stands in here, which also keeps the divisions by the radii below away from
    // zero.
    if (rx == 0 || ry == 0 || (from.x == to.x && from.y == to.y)) {
        outline.To(to);
        return;
    }
    const double phi = rotation * std::numbers::pi / 180, cos = std::cos(phi), sin = std::sin(phi);
    const double dx = (from.x - to.x) / 2, dy = (from.y - to.y) / 2;
    // Half the chord, turned into the ellipse's own axes, where the centre is easier to solve for.
    const double x1 = cos * dx + sin * dy, y1 = -sin * dx + cos * dy;
    const double grow = x1 * x1 / (rx * rx) + y1 * y1 / (ry * ry);
    // Radii too short to span the two ends grow until they just do: from (0,0) to (10,0) with
    // radii of 3, `grow` is 25/9 and both become 5.
    if (grow > 1) {
        rx *= std::sqrt(grow);
        ry *= std::sqrt(grow);
    }
    const double numerator = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
    const double denominator = rx * rx * y1 * y1 + ry * ry * x1 * x1;
    // After growing, the numerator is zero in theory and may round to just below it, hence the
    // clamp before the root.
    double factor = denominator > 0 ? std::sqrt(std::max(numerator, 0.0) / denominator) : 0;
    // Two centres fit the same ends and radii, one on each side of the chord; the flags choose
    // between them by this sign.
    if (large == sweep) factor = -factor;
    const double cx1 = factor * rx * y1 / ry, cy1 = -factor * ry * x1 / rx;
    const Point centre{cos * cx1 - sin * cy1 + (from.x + to.x) / 2, sin * cx1 + cos * cy1 + (from.y + to.y) / 2};
    const double start = std::atan2((y1 - cy1) / ry, (x1 - cx1) / rx);
    double turn = std::atan2((-y1 - cy1) / ry, (-x1 - cx1) / rx) - start;
    // The difference of two angles may run the wrong way round. From 170 to -170 degrees it is
    // -340, which a positive sweep makes 20.
    if (sweep && turn < 0) turn += 2 * std::numbers::pi;
    if (!sweep && turn > 0) turn -= 2 * std::numbers::pi;
    // Steps of at most 22.5 degrees: a turn of 100 degrees takes 5.
    const int steps = std::max(2, static_cast<int>(std::ceil(std::abs(turn) / (std::numbers::pi / 8))));
    for (int step = 1; step < steps; ++step) {
        const double angle = start + turn * step / steps;
        const double px = rx * std::cos(angle), py = ry * std::sin(angle);
        outline.To({centre.x + cos * px - sin * py, centre.y + sin * px + cos * py});
    }
    // The given end is used, not a computed one, so that rounding leaves no gap before the next
    // command.
    outline.To(to);
    outline.curveSizes.push_back(std::abs(turn) * std::max(rx, ry));
}

}  // namespace

std::string Transform::Text() const {
    std::string text;
    for (const Step& step : steps) {
        text += fmt::format("{}{}(", text.empty() ? "" : " ", step.kind);
        for (std::size_t i = 0; i < step.n.size(); ++i) text += (i == 0 ? "" : " ") + Written(step.n[i]);
        text += ")";
    }
    return text;
}

// An empty value gives the identity with no steps.
Transform TransformOf(std::string_view name, std::string_view value) {
    Scanner scanner(name, value);
    Transform transform;
    Matrix& matrix = transform.matrix;
    while (!scanner.AtEnd()) {
        static constexpr std::string_view kinds[] = {"matrix", "translate", "scale", "rotate", "skewX", "skewY"};
        // The test itself consumes the word, so on a match the scanner already stands after it.
        // `kinds` is static because each step keeps a view of its entry.
        const auto kind = std::ranges::find_if(kinds, [&](std::string_view word) { return scanner.TakeWord(word); });
        if (kind == std::end(kinds) || !scanner.Take('(')) throw scanner.NotA("a transform");
        std::vector<double> n;
        while (!scanner.Take(')')) {
            if (!scanner.StartsNumber() || n.size() == 6) throw scanner.NotA("a transform");
            n.push_back(scanner.Number());
            scanner.SkipSeparator();
        }
        const auto count = [&](std::size_t least, std::size_t most) {
            if (n.size() < least || n.size() > most) throw scanner.NotA("a transform");
        };
        constexpr double kDegree = std::numbers::pi / 180;
        Matrix step;
        if (*kind == "matrix") {
            count(6, 6);
            step = {n[0], n[1], n[2], n[3], n[4], n[5]};
        } else if (*kind == "translate") {
            count(1, 2);
            step.e = n[0];
            step.f = n.size() > 1 ? n[1] : 0;
        } else if (*kind == "scale") {
            count(1, 2);
            step.a = n[0];
            step.d = n.size() > 1 ? n[1] : n[0];
        } else if (*kind == "rotate") {
            // The range below would let two numbers through, but a centre needs both coordinates.
            if (n.size() == 2) throw scanner.NotA("a transform");
            count(1, 3);
            const double cos = std::cos(n[0] * kDegree), sin = std::sin(n[0] * kDegree);
            const Point centre = n.size() == 3 ? Point{n[1], n[2]} : Point{};
            // Moves the centre to the origin, turns, and moves it back: rotate(90 10 0) takes
            // (20,0) to (10,10).
            step = Matrix{1, 0, 0, 1, centre.x, centre.y} * Matrix{cos, sin, -sin, cos, 0, 0} *
                   Matrix{1, 0, 0, 1, -centre.x, -centre.y};
        } else {
            count(1, 1);
            (*kind == "skewX" ? step.c : step.b) = std::tan(n[0] * kDegree);
        }
        // Multiplying on the right makes the last step listed act on a point first: "translate(10)
        // scale(2)" takes x = 1 to 12.
        matrix = matrix * step;
        transform.steps.push_back({*kind, std::move(n)});
        scanner.SkipSeparator();
    }
    // Checked on the product, since finite steps can still overflow when composed.
    if (!matrix.Finite()) throw scanner.NotA("a transform");
    return transform;
}

double Distance(Point p, Point q) {
    return std::hypot(q.x - p.x, q.y - p.y);
}

int Command::Count() const {
    switch (letter) {
        case 'M':
        case 'L': return 2;
        case 'C': return 6;
        case 'Q': return 4;
        case 'A': return 7;
        default: return 0;
    }
}

// Writes H and V as L, S as C and T as Q, so later code meets only the six letters of `Command`.
std::vector<Command> PathOf(std::string_view value) {
    Scanner scanner("d", value);
    std::vector<Command> path;
    Point current, start, lastControl;
    char previous = 0;
    char command = 0;
    while (!scanner.AtEnd()) {
        if (const auto next = scanner.NextChar(); next && std::isalpha(static_cast<unsigned char>(*next))) {
            command = scanner.TakeChar();
            if (path.empty() && command != 'M' && command != 'm') throw scanner.NotA("an outline");
        } else if (command == 0 || command == 'z' || command == 'Z') {
            // Numbers without a letter repeat the last command, which is impossible at the start
            // or after a close.
            throw scanner.NotA("an outline");
        } else if (command == 'm') {
            // Further pairs after a move are lines: "M0 0 10 0" gives an M and an L.
            command = 'l';
        } else if (command == 'M') {
            command = 'L';
        }
        const bool relative = std::islower(static_cast<unsigned char>(command));
        const auto number = [&] {
            scanner.SkipSeparator();
            return scanner.Number();
        };
        // `current` changes only once a command is read in full, so every point of a relative
        // curve counts from the curve's start: from (10,10), "c1 1 2 2 3 3" ends at (13,13).
        const auto point = [&] {
            const double x = number();
            const double y = number();
            return relative ? Point{current.x + x, current.y + y} : Point{x, y};
        };
        const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(command)));
        const bool smooth = (upper == 'S' && (previous == 'C' || previous == 'S')) ||
                            (upper == 'T' && (previous == 'Q' || previous == 'T'));
        // With the current point at (10,0) and the last control at (8,3), this is (12,-3). Without
        // a preceding curve of the same family, the control falls on the current point.
        const Point reflected = smooth ? Point{2 * current.x - lastControl.x, 2 * current.y - lastControl.y} : current;
        switch (upper) {
            case 'M':
                current = start = point();
                path.push_back({'M', {current.x, current.y}});
                break;
            case 'L':
            case 'H':
            case 'V': {
                Point to = current;
                if (upper == 'L') to = point();
                if (upper == 'H') to.x = relative ? current.x + number() : number();
                if (upper == 'V') to.y = relative ? current.y + number() : number();
                current = to;
                path.push_back({'L', {to.x, to.y}});
                break;
            }
            case 'C':
            case 'S': {
                const Point first = upper == 'C' ? point() : reflected;
                const Point second = point();
                const Point to = point();
                path.push_back({'C', {first.x, first.y, second.x, second.y, to.x, to.y}});
                lastControl = second;
                current = to;
                break;
            }
            case 'Q':
            case 'T': {
                const Point control = upper == 'Q' ? point() : reflected;
                const Point to = point();
                path.push_back({'Q', {control.x, control.y, to.x, to.y}});
                lastControl = control;
                current = to;
                break;
            }
            case 'A': {
                const double rx = number(), ry = number(), rotation = number();
                // SVG lets flags run into what follows, as in "0110" for 0, 1 and 10, so they
                // cannot be read as ordinary numbers.
                const bool large = scanner.Flag(), sweep = scanner.Flag();
                const Point to = point();
                path.push_back({'A', {rx, ry, rotation, large ? 1.0 : 0.0, sweep ? 1.0 : 0.0, to.x, to.y}});
                current = to;
                break;
            }
            case 'Z':
                // A relative command after a close counts from the start of the part.
                current = start;
                path.push_back({'Z', {}});
                break;
            default: throw scanner.NotA("an outline");
        }
        // Kept in upper case, so that a smooth command recognises relative and absolute curves
        // alike.
        previous = upper;
        scanner.SkipSeparator();
    }
    return path;
}

void AddPath(Outline& outline, const std::vector<Command>& path) {
    Point current, start;
    for (const Command& command : path) {
        const auto& n = command.n;
        switch (command.letter) {
            case 'M':
                current = start = {n[0], n[1]};
                outline.Start(current);
                break;
            case 'L':
                current = {n[0], n[1]};
                outline.To(current);
                break;
            case 'C':
                AddCubic(outline, current, {n[0], n[1]}, {n[2], n[3]}, {n[4], n[5]});
                current = {n[4], n[5]};
                break;
            case 'Q': {
                const Point control{n[0], n[1]}, to{n[2], n[3]};
                // A quadratic is exactly a cubic whose controls lie two thirds of the way from
                // each end to its control: (0,0), (3,3), (6,0) gives controls (2,2) and (4,2).
                AddCubic(outline, current,
                         {current.x + 2 * (control.x - current.x) / 3, current.y + 2 * (control.y - current.y) / 3},
                         {to.x + 2 * (control.x - to.x) / 3, to.y + 2 * (control.y - to.y) / 3}, to);
                current = to;
                break;
            }
            case 'A':
                AddArc(outline, current, n[0], n[1], n[2], n[3] != 0, n[4] != 0, {n[5], n[6]});
                current = {n[5], n[6]};
                break;
            // Only Z is left, which draws the closing edge.
            default: outline.To(start); current = start;
        }
    }
}

// Comparing `i + 1` with the size also holds for an empty list, where size - 1 would wrap round.
std::vector<Point> PointsOf(std::string_view name, std::string_view value) {
    std::vector<double> numbers = Scanner(name, value).Numbers();
    std::vector<Point> points;
    // An odd number leaves out the last, as the library does.
    for (std::size_t i = 0; i + 1 < numbers.size(); i += 2) points.push_back({numbers[i], numbers[i + 1]});
    return points;
}

// The first point opens a new part, and closing repeats it at the end; an empty list adds nothing.
void AddPoints(Outline& outline, const std::vector<Point>& points, bool closed) {
    for (std::size_t i = 0; i < points.size(); ++i) (i == 0 ? outline.Start(points[i]) : outline.To(points[i]));
    if (closed && !points.empty()) outline.To(points.front());
}

void AddEllipse(Outline& outline, Point centre, double rx, double ry) {
    constexpr int kSteps = 16;
    for (int step = 0; step <= kSteps; ++step) {
        const double angle = 2 * std::numbers::pi * step / kSteps;
        const Point p{centre.x + rx * std::cos(angle), centre.y + ry * std::sin(angle)};
        (step == 0 ? outline.Start(p) : outline.To(p));
    }
    // A quarter of a circle is about 1.57 radii long, taken here as 1.6 of the larger radius:
    // radii of 10 and 5 give four entries of 16.
    for (int quarter = 0; quarter < 4; ++quarter) outline.curveSizes.push_back(std::max(rx, ry) * 1.6);
}

}  // namespace engine::sprite
