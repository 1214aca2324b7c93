#include "engine/render/sprite/Weigher.h"

#include <algorithm>
#include <cmath>
#include <numbers>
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

/// Without a branch, as whether two edges of a tangle cross cannot be foretold.
bool Cross(const Segment& s, const Segment& t) {
    const double d1 = Side(s.p, s.q, t.p), d2 = Side(s.p, s.q, t.q);
    const double d3 = Side(t.p, t.q, s.p), d4 = Side(t.p, t.q, s.q);
    const bool apart = ((d1 > 0) & (d2 < 0)) | ((d1 < 0) & (d2 > 0));
    return apart & (((d3 > 0) & (d4 < 0)) | ((d3 < 0) & (d4 > 0)));
}

/// Pairs of edges of one shape that cross, found by sweeping across it; neighbours along the outline are left out, as
/// they always meet. Counts the pairs it looks at in `pairs`. Those it sweeps past are held side by side with their
/// extents, so that looking at a pair takes a few nanoseconds.
double Crossings(const std::vector<Segment>& segments, double& pairs) {
    struct Swept {
        Segment segment;
        double right, low, high;
        std::size_t index;
    };
    std::vector<Swept> swept(segments.size());
    for (std::size_t i = 0; i < segments.size(); ++i) {
        const Segment& s = segments[i];
        swept[i] = {s, s.Right(), s.Low(), s.High(), i};
    }
    std::ranges::sort(swept, {}, [](const Swept& s) { return s.segment.Left(); });
    double crossings = 0;
    std::vector<Swept> active;
    for (const Swept& s : swept) {
        const double left = s.segment.Left();
        std::size_t kept = 0;
        for (std::size_t k = 0; k < active.size(); ++k) {
            const Swept& t = active[k];
            if (t.right < left) continue;
            if (kept++ != k) active[kept - 1] = t;
            if (t.index + 1 == s.index || s.index + 1 == t.index || s.high < t.low || t.high < s.low) continue;
            crossings += Cross(s.segment, t.segment);
        }
        active.resize(kept);
        pairs += static_cast<double>(kept);
        if (pairs > Sprite::kMostPairs) {
            throw Fault{"its outlines have more edges side by side than a sprite may examine"};
        }
        active.push_back(s);
    }
    return crossings;
}

bool operator==(Point p, Point q) {
    return p.x == q.x && p.y == q.y;
}

/// Pairs of pieces of a pen that overlap, each piece a segment with the pen around it, found by sweeping across them;
/// pieces that meet end to end are left out, as neighbours along an outline always overlap. Pairs of two pieces no
/// longer than the pen is wide are counted apart from the rest. Counts the pairs it looks at in `pairs`.
struct PenOverlaps {
    double ofShort = 0, ofLong = 0;
};

PenOverlaps Overlaps(const std::vector<Segment>& pieces, double half, double& pairs) {
    std::vector<std::size_t> order(pieces.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::ranges::sort(order, {}, [&](std::size_t i) { return pieces[i].Left(); });
    const auto isShort = [&](const Segment& s) { return Distance(s.p, s.q) <= 2 * half; };
    PenOverlaps overlaps;
    std::vector<std::size_t> active;
    for (const std::size_t i : order) {
        const Segment& s = pieces[i];
        std::erase_if(active, [&](std::size_t j) { return pieces[j].Right() + 2 * half < s.Left(); });
        pairs += static_cast<double>(active.size());
        if (pairs > Sprite::kMostPairs) {
            throw Fault{"its outlines have more edges side by side than a sprite may examine"};
        }
        for (const std::size_t j : active) {
            const Segment& t = pieces[j];
            const bool neighbours = s.p == t.q || s.q == t.p;
            if (neighbours || s.Low() > t.High() + 2 * half || t.Low() > s.High() + 2 * half) continue;
            (isShort(s) && isShort(t) ? overlaps.ofShort : overlaps.ofLong) += 1;
        }
        active.push_back(i);
    }
    return overlaps;
}

/// What a pen adds at the ends and the corners of a part of an outline, as the library strokes it: a cap at each end
/// of an open part, and a join at each corner, with the spike of a miter that is within its limit.
struct Corners {
    double roundEnds = 0, roundEndPens = 0, squareEnds = 0;
    /// How far the miters' spikes reach down the picture beyond the pen's own side, both of their edges.
    double spikeRows = 0;
    Point low{HUGE_VAL, HUGE_VAL}, high{-HUGE_VAL, -HUGE_VAL};  ///< What the spikes reach.

    void Add(const std::vector<Point>& part, const Painting& paint, double pen) {
        std::vector<Point> points;
        for (const Point p : part) {
            if (points.empty() || !(points.back() == p)) points.push_back(p);
        }
        // A part that ends where it began is taken as closed, as an outline's `Z` or a polygon leaves it.
        const bool closed = points.size() > 2 && points.front() == points.back();
        if (!closed && part.size() > 1) Caps(paint.cap, pen, 2);
        const std::size_t last = points.size() - (closed ? 0 : 1);
        for (std::size_t i = 1; i < last; ++i) {
            const Point before = points[i - 1], at = points[i];
            const Point after = points[i + 1 < points.size() ? i + 1 : 1];
            Join(paint, pen, {at.x - before.x, at.y - before.y}, {after.x - at.x, after.y - at.y}, at);
        }
    }

private:
    void Caps(Cap cap, double pen, int count) {
        if (cap == Cap::Round) {
            roundEnds += count * std::sqrt(pen);
            roundEndPens += count * pen;
        } else if (cap == Cap::Square) {
            squareEnds += count * std::sqrt(pen);
        }
    }

    void Join(const Painting& paint, double pen, Point in, Point out, Point at) {
        const double turn = std::atan2(std::abs(in.x * out.y - in.y * out.x), in.x * out.x + in.y * out.y);
        if (paint.join == Join::Round) {
            roundEnds += std::sqrt(pen) * turn / std::numbers::pi;
            roundEndPens += pen * turn / std::numbers::pi;
            return;
        }
        // A miter's spike reaches half the pen over the sine of half the corner's angle, within the limit of that
        // over half the pen; beyond it the library bevels the corner.
        const double sine = std::cos(turn / 2);
        if (paint.join == Join::Bevel || sine * paint.miterLimit < 1) return;
        const double spike = pen / 2 / std::max(sine, 1e-9);
        spikeRows += 2 * (spike - pen / 2);
        low = {std::min(low.x, at.x - spike), std::min(low.y, at.y - spike)};
        high = {std::max(high.x, at.x + spike), std::max(high.y, at.y + spike)};
    }
};

}  // namespace

void Weigher::Shape(std::string_view name, const Outline& outline, const Painting& paint, bool layered) {
    if (outline.parts.empty()) return;
    const Matrix& m = paint.transform;
    const double stretch = m.Stretch();
    const auto beyondNumbers = [&] {
        return Fault{
            fmt::format("its <{}> is transformed beyond what a number can hold, which a sprite may not", name)};
    };
    if (!m.Finite() || !std::isfinite(stretch)) throw beyondNumbers();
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
    const bool stroked = paint.stroke != Painting::Kind::None && paint.strokeWidth > 0;
    const bool filled = paint.fill != Painting::Kind::None && name != "line";
    if (!stroked && !filled) return;
    const double pen = stroked ? paint.strokeWidth * stretch : 0;
    if (pen > std::hypot(1.0, height)) {
        throw Fault{
            fmt::format("its <{}> is drawn with a pen wider than the picture's diagonal, which a sprite "
                        "may not",
                        name)};
    }
    Corners corners;
    if (stroked) {
        for (const auto& part : outline.parts) {
            std::vector<Point> points;
            for (const Point p : part) points.push_back(m(p));
            corners.Add(points, paint, pen);
        }
    }
    // A square cap reaches half the pen on the diagonal, and a miter as far as its spike.
    const double margin = pen / 2 * std::numbers::sqrt2;
    const double reach = Sprite::kFarthestReach * side;
    if (std::min(low.x - margin, corners.low.x) < -reach || std::min(low.y - margin, corners.low.y) < -reach ||
        std::max(high.x + margin, corners.high.x) > 1 + reach ||
        std::max(high.y + margin, corners.high.y) > height + reach) {
        throw Fault{
            fmt::format("its <{}> reaches more than {} times the picture's size beyond it, which a "
                        "sprite may not",
                        name, Sprite::kFarthestReach)};
    }
    const auto coveredBy = [&](double grow) {
        return Box{{std::max(low.x - grow, 0.0), std::max(low.y - grow, 0.0)},
                   {std::min(high.x + grow, 1.0), std::min(high.y + grow, height)}};
    };
    const auto area = [&](double grow) { return coveredBy(grow).Area(); };
    const auto paintArea = [&](Painting::Kind kind, double opacity, double covered) {
        if (kind == Painting::Kind::Radial) {
            mWeight.radialArea += covered;
        } else if (kind == Painting::Kind::Linear) {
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
    const double fillCrossings = Crossings(segments, mPairs);
    double bends = 0;
    for (const double size : outline.curveSizes) bends += std::sqrt(size * stretch);
    if (filled) {
        paintArea(paint.fill, paint.fillOpacity * paint.fillAlpha, area(0));
        for (const Segment& s : segments) mWeight.edgeRows += rows(s, 0);
        mWeight.edges += static_cast<int>(segments.size());
        mWeight.bends += bends;
        mWeight.crossings += fillCrossings;
    }
    if (stroked) {
        paintArea(paint.stroke, paint.strokeOpacity * paint.strokeAlpha, area(pen / 2));
        for (const Segment& s : segments) mWeight.edgeRows += 2 * rows(s, pen / 2) + std::min(pen, height);
        mWeight.edges += 3 * static_cast<int>(segments.size());
        mWeight.bends += 2 * bends;
        mWeight.penCrossings += fillCrossings;
        mWeight.edgeRows += corners.spikeRows;
        mWeight.roundEnds += corners.roundEnds;
        mWeight.roundEndPens += corners.roundEndPens;
        mWeight.squareEnds += corners.squareEnds;
        // The library draws nothing of a piece of no length with butt caps; and what round caps cost where they
        // overlap is measured with their own.
        std::vector<Segment> pieces;
        for (const Segment& s : segments) {
            const double length = Distance(s.p, s.q);
            if (length > 0 || paint.cap == Cap::Square) pieces.push_back(s);
        }
        const PenOverlaps overlaps = Overlaps(pieces, pen / 2, mPairs);
        mWeight.penOverlaps += overlaps.ofShort;
        mWeight.longPenOverlaps += overlaps.ofLong;
    }
    const Box covered = coveredBy(stroked ? pen / 2 : 0);
    if (layered) AddLayer(covered, 0);
    Cover(covered);
}

void Weigher::BeginLayer() {
    mLayers.emplace_back();
}

void Weigher::EndLayer() {
    const Layer layer = mLayers.back();
    mLayers.pop_back();
    if (layer.covered.Area() <= 0) return;
    AddLayer(layer.covered, layer.within);
    Cover(layer.covered);
}

void Weigher::Cover(const Box& box) {
    if (mLayers.empty()) return;
    Box& covered = mLayers.back().covered;
    covered.low = {std::min(covered.low.x, box.low.x), std::min(covered.low.y, box.low.y)};
    covered.high = {std::max(covered.high.x, box.high.x), std::max(covered.high.y, box.high.y)};
}

void Weigher::AddLayer(const Box& box, int within) {
    // The library draws the outermost layer on a picture as wide as the whole, of which only the rows that it covers
    // are touched, and each layer within it on a whole picture, all of them held at once.
    const double whole = mSize.y / mSize.x;
    ++mWeight.layers;
    if (!mLayers.empty()) {
        mWeight.layerArea += whole;
        mLayers.back().within = std::max(mLayers.back().within, within + 1);
        return;
    }
    const double rows = std::max(box.high.y - box.low.y, 0.0);
    mWeight.layerArea += rows;
    mWeight.largestLayer = std::max(mWeight.largestLayer, rows + within * whole);
}

Outline OutlineOf(const Element& shape) {
    Outline outline;
    const auto at = [&](std::size_t i) { return shape.geometry[i].value_or(0); };
    switch (shape.kind) {
        case Kind::Path: AddPath(outline, shape.path); break;
        case Kind::Polyline:
        case Kind::Polygon: AddPoints(outline, shape.points, shape.kind == Kind::Polygon); break;
        case Kind::Rect: {
            const double x = at(0), y = at(1), w = at(2), h = at(3);
            if (w <= 0 || h <= 0) break;
            outline.Start({x, y});
            outline.To({x + w, y});
            outline.To({x + w, y + h});
            outline.To({x, y + h});
            outline.To({x, y});
            const double round = std::max(at(4), at(5));
            if (round > 0) {
                for (int corner = 0; corner < 4; ++corner) outline.curveSizes.push_back(round * 1.6);
            }
            break;
        }
        case Kind::Circle:
            if (at(2) > 0) AddEllipse(outline, {at(0), at(1)}, at(2), at(2));
            break;
        case Kind::Ellipse:
            if (at(2) > 0 && at(3) > 0) AddEllipse(outline, {at(0), at(1)}, at(2), at(3));
            break;
        case Kind::Line:
            outline.Start({at(0), at(1)});
            outline.To({at(2), at(3)});
            break;
        default: break;
    }
    return outline;
}

namespace {

/// From the viewBox to the picture, in widths of the picture.
Matrix RootTransform(const Tree& tree) {
    const Matrix toPicture{1 / tree.size.x, 0, 0, 1 / tree.size.x, 0, 0};
    if (!tree.viewBox) return toPicture;
    const auto& box = *tree.viewBox;
    double sx = tree.size.x / box[2], sy = tree.size.y / box[3];
    double ox = 0, oy = 0;
    if (tree.alignX != Align::None) {
        sx = sy = tree.slices ? std::max(sx, sy) : std::min(sx, sy);
        const auto offset = [](Align where, double spare) {
            return where == Align::Mid ? spare / 2 : where == Align::Max ? spare : 0;
        };
        ox = offset(tree.alignX, tree.size.x - box[2] * sx);
        oy = offset(tree.alignY, tree.size.y - box[3] * sy);
    }
    return toPicture * Matrix{sx, 0, 0, sy, ox - box[0] * sx, oy - box[1] * sy};
}

class Walk {
public:
    explicit Walk(const Tree& tree) : mTree(tree), mWeigher(tree.size) {}

    void Element(const sprite::Element& element, Painting paint) {
        if (!element.displayed) return;
        paint = Inherited(paint, element.style);
        if (element.transform) paint.transform = paint.transform * element.transform->matrix;
        if (element.kind == Kind::Root) paint.transform = RootTransform(mTree) * paint.transform;
        if (element.clip) Clip(mTree.clips[*element.clip], paint.transform);
        if (element.kind != Kind::Root && element.kind != Kind::Group) {
            if (!paint.hidden) {
                mWeigher.Shape(NameOf(element.kind), OutlineOf(element), paint, element.opacity.value_or(1) != 1);
            }
            return;
        }
        // The root and a group at an opacity are each drawn on a picture of their own.
        const bool layered = element.opacity.value_or(1) != 1;
        if (layered) mWeigher.BeginLayer();
        for (const sprite::Element& child : element.children) Element(child, paint);
        if (layered) mWeigher.EndLayer();
    }

    const Sprite::Weight& Weighs() const { return mWeigher.Weighs(); }

private:
    Painting Inherited(Painting paint, const Style& style) const {
        const auto kind = [&](const Paint& given) {
            switch (given.kind) {
                case Paint::Kind::None: return Painting::Kind::None;
                case Paint::Kind::Gradient:
                    return mTree.gradients[given.gradient].radial ? Painting::Kind::Radial : Painting::Kind::Linear;
                default: return Painting::Kind::Colour;
            }
        };
        const auto alpha = [&](const Paint& given) {
            return given.kind == Paint::Kind::Colour    ? given.colour.alpha
                   : given.kind == Paint::Kind::Current ? paint.colourAlpha
                                                        : 1.0;
        };
        if (style.colour) paint.colourAlpha = style.colour->alpha;
        if (style.fill) {
            paint.fill = kind(*style.fill);
            paint.fillAlpha = alpha(*style.fill);
        }
        if (style.stroke) {
            paint.stroke = kind(*style.stroke);
            paint.strokeAlpha = alpha(*style.stroke);
        }
        paint.fillOpacity = style.fillOpacity.value_or(paint.fillOpacity);
        paint.strokeOpacity = style.strokeOpacity.value_or(paint.strokeOpacity);
        paint.strokeWidth = style.strokeWidth.value_or(paint.strokeWidth);
        paint.cap = style.cap.value_or(paint.cap);
        paint.join = style.join.value_or(paint.join);
        paint.miterLimit = style.miterLimit.value_or(paint.miterLimit);
        if (style.visible) paint.hidden = !*style.visible;
        return paint;
    }

    /// A clip is drawn as the outlines of its shapes filled, under the transform of what it clips.
    void Clip(const sprite::Clip& clip, const Matrix& transform) {
        Painting paint{.transform = clip.transform ? transform * clip.transform->matrix : transform};
        for (const sprite::Element& shape : clip.shapes) {
            Painting shaped = paint;
            if (shape.transform) shaped.transform = shaped.transform * shape.transform->matrix;
            mWeigher.Shape(NameOf(shape.kind), OutlineOf(shape), shaped, false);
        }
    }

    const Tree& mTree;
    Weigher mWeigher;
};

}  // namespace

Sprite::Weight Weigh(const Tree& tree) {
    Walk walk(tree);
    walk.Element(tree.root, Painting{});
    return walk.Weighs();
}

}  // namespace engine::sprite
