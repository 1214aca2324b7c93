#include "engine/render/sprite/Weigher.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/sprite/Values.h"

namespace engine::sprite {
namespace {

struct Segment {
    Point p, q;
    double Left() const { return std::min(p.x, q.x); }
    double Right() const { return std::max(p.x, q.x); }
    double Low() const { return std::min(p.y, q.y); }
    double High() const { return std::max(p.y, q.y); }
};

double Side(Point a, Point b, Point c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

bool Cross(const Segment& s, const Segment& t) {
    const double d1 = Side(s.p, s.q, t.p), d2 = Side(s.p, s.q, t.q);
    const double d3 = Side(t.p, t.q, s.p), d4 = Side(t.p, t.q, s.q);
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

/// Pairs of edges of one shape that cross, found by sweeping across it; neighbours along the outline are left out, as
/// they always meet. Counts the pairs it looks at in `pairs`.
double Crossings(const std::vector<Segment>& segments, double& pairs) {
    std::vector<std::size_t> order(segments.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::ranges::sort(order, {}, [&](std::size_t i) { return segments[i].Left(); });
    double crossings = 0;
    std::vector<std::size_t> active;
    for (const std::size_t i : order) {
        const Segment& s = segments[i];
        std::erase_if(active, [&](std::size_t j) { return segments[j].Right() < s.Left(); });
        pairs += static_cast<double>(active.size());
        if (pairs > Sprite::kMostPairs) {
            throw Fault{"its outlines have more edges side by side than a sprite may examine"};
        }
        for (const std::size_t j : active) {
            const Segment& t = segments[j];
            if (j + 1 == i || i + 1 == j || s.High() < t.Low() || t.High() < s.Low()) continue;
            crossings += Cross(s, t);
        }
        active.push_back(i);
    }
    return crossings;
}

}  // namespace

void Weigher::Shape(std::string_view name, const Outline& outline, const Paint& paint, bool layered) {
    if (outline.parts.empty()) return;
    const Matrix& m = paint.transform;
    const double stretch = m.Stretch();
    const double height = mSize.y / mSize.x;
    const double side = std::max(1.0, height);
    std::vector<Segment> segments;
    Point low{HUGE_VAL, HUGE_VAL}, high{-HUGE_VAL, -HUGE_VAL};
    for (const auto& part : outline.parts) {
        mPoints += static_cast<int>(part.size());
        for (std::size_t i = 0; i < part.size(); ++i) {
            const Point p = m(part[i]);
            low = {std::min(low.x, p.x), std::min(low.y, p.y)};
            high = {std::max(high.x, p.x), std::max(high.y, p.y)};
            if (i > 0) segments.push_back({m(part[i - 1]), p});
        }
    }
    if (mPoints > Sprite::kMostOutlinePoints) {
        throw Fault{
            fmt::format("its outlines hold more than {} points, which a sprite may not", Sprite::kMostOutlinePoints)};
    }
    const bool stroked = paint.stroke != Paint::Kind::None && paint.strokeWidth > 0;
    const bool filled = paint.fill != Paint::Kind::None && name != "line";
    if (!stroked && !filled) return;
    const double pen = stroked ? paint.strokeWidth * stretch : 0;
    if (pen > std::hypot(1.0, height)) {
        throw Fault{
            fmt::format("its <{}> is drawn with a pen wider than the picture's diagonal, which a sprite "
                        "may not",
                        name)};
    }
    // A miter reaches at most four times half the pen beyond its corner, as far as the library lets it.
    const double margin = stroked ? pen * 2 : 0;
    const double reach = Sprite::kFarthestReach * side;
    if (low.x - margin < -reach || low.y - margin < -reach || high.x + margin > 1 + reach ||
        high.y + margin > height + reach) {
        throw Fault{
            fmt::format("its <{}> reaches more than {} times the picture's size beyond it, which a "
                        "sprite may not",
                        name, Sprite::kFarthestReach)};
    }
    const auto area = [&](double grow) {
        const double w = std::min(high.x + grow, 1.0) - std::max(low.x - grow, 0.0);
        const double h = std::min(high.y + grow, height) - std::max(low.y - grow, 0.0);
        return std::max(w, 0.0) * std::max(h, 0.0);
    };
    const auto paintArea = [&](Paint::Kind kind, double opacity, double covered) {
        if (kind == Paint::Kind::Radial) {
            mWeight.radialArea += covered;
        } else if (kind == Paint::Kind::Linear) {
            mWeight.gradientArea += covered;
        } else if (opacity < 1 || layered) {
            mWeight.blendedArea += covered;
        } else {
            mWeight.plainArea += covered;
        }
    };
    const auto rows = [&](const Segment& s, double grow) {
        return std::max(std::min(s.High() + grow, height) - std::max(s.Low() - grow, 0.0), 0.0);
    };
    ++mWeight.shapes;
    mWeight.layers += layered;
    const double fillCrossings = Crossings(segments, mPairs);
    double bends = 0;
    for (const double size : outline.curveSizes) bends += std::sqrt(size * stretch);
    if (filled) {
        paintArea(paint.fill, paint.fillOpacity, area(0));
        for (const Segment& s : segments) mWeight.edgeRows += rows(s, 0);
        mWeight.edges += static_cast<int>(segments.size());
        mWeight.bends += bends;
        mWeight.crossings += fillCrossings;
    }
    if (stroked) {
        paintArea(paint.stroke, paint.strokeOpacity, area(pen / 2));
        for (const Segment& s : segments) mWeight.edgeRows += 2 * rows(s, pen / 2) + std::min(pen, height);
        mWeight.edges += 3 * static_cast<int>(segments.size());
        mWeight.bends += 2 * bends + (paint.roundJoins ? outline.joins * std::sqrt(pen) : 0);
        mWeight.penCrossings += fillCrossings;
    }
}

}  // namespace engine::sprite
