#include "desktop/SpriteCost.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"

using namespace engine;

namespace desktop {

namespace {

// Nanoseconds, measured at 1024 and 4096 pixels wide with the SVG library and cairo that the game links (by
// `mutated_sprites weigh`), and rounded up.
constexpr double kPicture = 1.8;   ///< Each pixel of the picture: mapped, drawn into and turned, in small pages.
constexpr double kPlain = 0.15;    ///< Each pixel painted in a colour.
constexpr double kBlended = 0.25;  ///< Each pixel painted at less than full opacity.
constexpr double kGradient = 4;    ///< Each pixel painted with a linear gradient, however many its stops.
constexpr double kRadial = 7;      ///< Each pixel painted with a radial gradient.
/// Each pixel of the whole for each shape at an opacity, and each pixel of the picture of its own that the shape
/// covers: measured with 4 and 16 squares over the whole picture and over 1/64 of it, from 512 to 4096 pixels wide.
constexpr double kLayer = 0.9;
constexpr double kLayerArea = 1.5;
constexpr double kShape = 4500;  ///< Each shape, however small.
constexpr double kEdgeRow = 5;   ///< Each row of pixels that an edge is scanned over.
constexpr double kEdge = 600;    ///< Each straight edge, once curves are broken into them.
/// Each crossing of edges, for the square root of the width: 1.4 microseconds at 1024 pixels, 2.9 at 4096; and at
/// least this, as one costs in pictures up to a hundred pixels wide.
constexpr double kCrossing = 45;
constexpr double kLeastCrossing = 300;
/// Where the middle of a pen crosses itself, both of its edges cross both; and those four crossings cost as much as
/// nine of a filled outline, measured with pens of 1/200 to 1/8 of the picture over tangles of 60 points, the thinnest
/// costliest, alone and over a fill.
constexpr double kPenCrossingEdges = 4;
constexpr double kPenCrossing = 9;
/// Each round cap, for the square root of its pen's width in pixels and for that width; and a square cap, for the
/// square root. Fitted to 200 and 3000 dots of pens of 1/128 to 1/8 of the picture, from 512 to 4096 pixels wide, and
/// raised by two fifths, which covers 12000 dots that overlap ten times as much.
constexpr double kRoundEnd = 1000;
constexpr double kRoundEndPen = 300;
constexpr double kSquareEnd = 250;
/// Each pair of short pieces of a pen that overlap, as 12000 square dots of a pen of 1/10 of the picture do.
constexpr double kPenOverlap = 90;
/// Each pair of pieces of a pen that overlap where one is longer, for each pixel of the width.
constexpr double kLongPenOverlap = 0.2;
// Bytes.
constexpr double kEdgeBytes = 64;
constexpr double kCrossingBytes = 8;
constexpr double kRoundEndBytes = 600;  ///< For the square root of its pen's width in pixels.

}  // namespace

DrawingCost DrawingCost::Of(const Sprite::Weight& weight, IVec2 pixels) {
    const double w = pixels.x, picture = static_cast<double>(pixels.x) * pixels.y;
    const double edges = weight.edges + weight.bends * std::sqrt(w);
    const double nanoseconds =
        kPicture * picture +
        (kPlain * weight.plainArea + kBlended * weight.blendedArea + kGradient * weight.gradientArea +
         kRadial * weight.radialArea + kLayerArea * weight.layerArea) *
            w * w +
        kLayer * weight.layers * picture + kShape * weight.shapes + kEdgeRow * weight.edgeRows * w + kEdge * edges +
        std::max(kCrossing * std::sqrt(w), kLeastCrossing) * (weight.crossings + kPenCrossing * weight.penCrossings) +
        (kRoundEnd * weight.roundEnds + kSquareEnd * weight.squareEnds) * std::sqrt(w) +
        kRoundEndPen * weight.roundEndPens * w + kPenOverlap * weight.penOverlaps +
        kLongPenOverlap * weight.longPenOverlaps * w;
    // The library draws a shape or a group at an opacity on a picture of its own, and holds those within one another
    // at once.
    const double bytes = weight.largestLayer * w * w * 4 + kEdgeBytes * edges +
                         kCrossingBytes * (weight.crossings + kPenCrossingEdges * weight.penCrossings) +
                         kRoundEndBytes * weight.roundEnds * std::sqrt(w);
    return {nanoseconds / 1e6, bytes / (1024 * 1024)};
}

int AffordableWidth(const Sprite& sprite, int width, double unmodelled) {
    if (!sprite.drawing) return width;
    const auto within = [&](int wide) {
        const IVec2 pixels{wide, std::max(static_cast<int>(std::lround(wide * sprite.size.y / sprite.size.x)), 1)};
        const DrawingCost cost = DrawingCost::Of(sprite.drawing->Weighs(), pixels);
        return cost.milliseconds + unmodelled * pixels.x * pixels.y <= DrawingCost::kMostMilliseconds &&
               cost.megabytes <= DrawingCost::kMostMegabytes;
    };
    if (within(width)) return width;
    if (!within(1)) return 0;
    // The cost grows with the width, so the widest within it lies between.
    int low = 1, high = width;
    while (high - low > 1) {
        const int middle = low + (high - low) / 2;
        (within(middle) ? low : high) = middle;
    }
    return low;
}

int DrawingWatch::Widest(const Sprite& sprite, int width) const {
    const auto overran = mWidest.find(sprite.path);
    return overran == mWidest.end() ? width : std::min(width, overran->second);
}

void DrawingWatch::Drew(const Sprite& sprite, IVec2 pixels, double milliseconds) {
    if (!sprite.drawing || milliseconds <= 2 * DrawingCost::kMostMilliseconds) return;
    const double modelled = DrawingCost::Of(sprite.drawing->Weighs(), pixels).milliseconds;
    const auto said = [&](std::string_view again, std::string_view outcome) {
        Log::Warning("{}.svg took {:.0f} ms to draw{} at {}x{}, where its cost was worked out as {:.1f} ms; {}",
                     sprite.path, milliseconds, again, pixels.x, pixels.y, modelled, outcome);
    };
    if (const auto overran = mWidest.find(sprite.path); overran != mWidest.end()) {
        if (std::exchange(overran->second, 0) > 0) said(" again", "it is not drawn again");
        return;
    }
    const double unmodelled = std::max(milliseconds - modelled, 0.0) / (static_cast<double>(pixels.x) * pixels.y);
    const int widest = mWidest[sprite.path] = AffordableWidth(sprite, pixels.x, unmodelled);
    said("", widest > 0 ? fmt::format("it is drawn at most {} wide from now on", widest) : "it is not drawn again");
}

}  // namespace desktop
