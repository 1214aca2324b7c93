#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Resources.h"
#include "engine/core/Math.h"

namespace engine {

/// An SVG picture. The renderer rasterises it at the size at which it is shown.
///
/// A file is read once, with an XML parser (no document type, no entity, no network, UTF-8 only), into a tree of its
/// own held to what flat vector art needs: the root, groups, `defs`, paths and basic shapes, linear and radial
/// gradients and their stops, clips of plain shapes, and class style sheets, with their geometry, paint, opacity and
/// transforms. What draws nothing (comments, metadata, an editor's own elements and attributes) is passed over. From
/// that tree the game writes the drawing afresh, in forms of its own, and only that text reaches the SVG library; and
/// from it the game weighs the drawing once its transforms are composed, from which the renderer works out what it
/// costs to draw at a given size.
struct Sprite {
    static constexpr std::string_view kExtension = ".svg";

    /// What a drawing holds that costs time and memory to draw, with the viewBox and every transform composed. A
    /// length is in widths of the picture, so that a shape over the whole of a square picture covers an area of 1.
    struct Weight {
        double plainArea = 0;     ///< Covered by shapes painted in a colour, each clipped to the picture.
        double gradientArea = 0;  ///< Covered by shapes painted with a linear gradient.
        double radialArea = 0;    ///< Covered by shapes painted with a radial gradient.
        double blendedArea = 0;   ///< Covered by shapes painted at less than full opacity.
        /// Shapes and groups with an `opacity`, each of which the library draws alone first, on a picture of its own.
        int layers = 0;
        /// What those pictures cover, in all: each as wide as the whole and as tall as what it holds, or the whole
        /// for one within another.
        double layerArea = 0;
        double largestLayer = 0;  ///< What those that are held at once cover at most.
        int shapes = 0;
        double edgeRows = 0;  ///< How far the edges of outlines and pens reach down the picture, in all.
        int edges = 0;        ///< Straight edges, before curves and pens are broken into more.
        /// Curves, each the square root of its size: the library breaks one into so many straight edges as the
        /// square root of its size in pixels.
        double bends = 0;
        double crossings = 0;     ///< Where filled outlines cross themselves.
        double penCrossings = 0;  ///< Where the middle of a pen crosses itself.
        /// Round caps, and round joins by how far they turn (one that turns back is a cap), each the square root of
        /// its pen; and their pens, summed.
        double roundEnds = 0, roundEndPens = 0;
        double squareEnds = 0;  ///< Square caps, each the square root of its pen.
        /// Pairs of pieces of a pen no longer than the pen is wide (dots, short dashes, the edges of a small curve)
        /// that overlap: each such pair of outlines crosses.
        double penOverlaps = 0;
        /// Pairs of pieces of a pen that overlap where one is longer than the pen is wide, as the strokes of a dense
        /// zigzag do: their outlines cross across the pen's width, and the library steps through each crossing row
        /// by row.
        double longPenOverlaps = 0;
    };

    /// The drawing as the game wrote it from what it checked, which only the reader makes.
    class Drawing {
    public:
        const std::string& Svg() const { return mSvg; }
        const Weight& Weighs() const { return mWeight; }

    private:
        friend struct Sprite;
        Drawing(std::string svg, Weight weight) : mSvg(std::move(svg)), mWeight(weight) {}
        std::string mSvg;
        Weight mWeight;
    };

    /// Never refuses the text: a sprite that cannot be drawn is blank, and `fault` says why.
    static Sprite Read(std::string path, std::string_view text);
    /// A sprite that cannot be drawn is logged once, naming the file, and is blank.
    static Asset<Sprite> Load(const ResourceFile& file);
    /// So is one whose file cannot be read at all: whatever shows it loads all the same.
    static Asset<Sprite> Unreadable(const ContentError& error);

    // What a sprite may hold, well beyond what an artist draws (the largest shipped sprite is 6 KB, 59 elements and
    // 400 numbers of outline, 4 deep; an icon editor's export of 40 paths is 34 KB). What a drawing costs is bounded
    // by its weight, not by these.
    static constexpr std::size_t kLargestFile = 256 * 1024;  ///< In bytes.
    static constexpr int kMostElements = 4000;
    /// On one element, its namespace declarations among them.
    static constexpr int kMostAttributes = 256;
    /// In all the outlines of the file, where a curve counts as the 8 points it is weighed by, and an arc or a circle
    /// as up to 16.
    static constexpr int kMostOutlinePoints = 100000;
    static constexpr int kDeepest = 32;    ///< Elements within one another, the root included.
    static constexpr int kMostStops = 64;  ///< In one gradient.
    /// Gradients in a row that a gradient takes its stops from, each from the next, as an editor writes one.
    static constexpr int kDeepestLinks = 4;
    /// The largest magnitude of any number, and of any length once it is in the drawing's units.
    static constexpr double kLargestNumber = 1e5;
    static constexpr float kLargestSide = 4096;  ///< Of the picture, in interface units.
    /// How far beyond the picture a shape or pen may reach, in the picture's larger side, on each side of it.
    static constexpr double kFarthestReach = 4;
    /// Pairs of edges that one examination looks at before it gives up, so that examining stays within tens of
    /// milliseconds: every pair of an outline of 4000 points.
    static constexpr double kMostPairs = 16e6;

    std::string path;
    Vec2 size{};   ///< Interface units, from the root's `width` and `height`.
    Vec4 slice{};  ///< The nine-slice border (left, bottom, right, top), from the root's `data-slice`.
    /// None for a blank picture, which is what a sprite that cannot be drawn becomes.
    std::shared_ptr<const Drawing> drawing;
    /// Why it cannot be drawn, as in "it holds a <filter>, which a sprite may not"; empty when it can.
    std::string fault;
};

}  // namespace engine
