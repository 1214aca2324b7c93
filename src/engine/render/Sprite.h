#pragma once

#include <string>
#include <string_view>

#include "engine/assets/Resources.h"
#include "engine/core/Math.h"

namespace engine {

/// An SVG picture. The renderer rasterises it at the size at which it is shown.
///
/// Before the SVG library sees a file, it is read with an XML parser (no document type, no entity, no network, UTF-8
/// only) and held to what flat vector art needs: the root, groups, `defs`, paths and basic shapes, linear and radial
/// gradients and their stops, with their geometry, paint, opacity and transforms, each number within a hundred
/// thousand. That list, and the limits on the file's size, depth and elements, bound what a sprite can cost to draw.
struct Sprite {
    static constexpr std::string_view kExtension = ".svg";
    /// Never refuses the file: a sprite that cannot be drawn is logged once, naming the file, and is blank.
    static Asset<Sprite> Load(const ResourceFile& file);

    /// What reading a sprite's file found.
    struct Examination {
        /// Why the SVG library may not be given the file, as in "it holds a <filter>, which a sprite may not"; empty
        /// when it may.
        std::string fault;
        /// What a pixel costs to draw at worst, in pixels of one plain shape: each shape may cover the whole
        /// picture, and one painted with a gradient or at an opacity costs more.
        double costPerPixel = 0;
        double outlinePoints = 0;  ///< In all the outlines.
    };
    static Examination Examine(std::string_view svg);

    /// At most `width`, and so much less as keeps drawing it within `kMostDrawingCost`.
    int AffordableWidth(int width, const Examination& examination) const;

    // What a sprite may hold, a few times what the largest shipped sprite holds (6 KB, 59 elements, 400 numbers of
    // outline, 4 deep). The cost of drawing an outline grows with the square of its points where it crosses itself,
    // whatever its size, so one outline is held to fewer.
    static constexpr std::size_t kMostBytes = 16 * 1024;
    static constexpr int kMostElements = 128;
    static constexpr int kMostOutlineNumbers = 1000;     ///< In all the `d` and `points` of the file.
    static constexpr int kMostNumbersInAnOutline = 250;  ///< In one `d` or `points`; the most shipped is 132.
    static constexpr int kDeepest = 8;                   ///< Elements within one another, the root included.
    /// Shapes painted with a gradient or at an opacity. Each costs the SVG library about 0.7 ms however small the
    /// picture, so 128 of them would be a pause; the most shipped in one sprite is 3.
    static constexpr int kMostBlendedShapes = 16;
    static constexpr double kLargest = 1e5;  ///< The largest magnitude of any number.
    static constexpr float kLargestSide = 4096;
    // Measured: a plain shape over a pixel takes 0.3 ns, one with a gradient fifty times that, and one at an opacity
    // seventeen times; and the outlines cost for each row they are drawn over. A drawing of at most this cost, about 50
    // ms, is no pause that a player notices; a sprite that would cost more is drawn smaller and stretched. Every
    // shipped sprite can be drawn 1100 pixels wide.
    static constexpr double kMostDrawingCost = 166e6;
    static constexpr double kPictureCost = 20;  ///< Clearing, filling and turning each pixel, whatever it holds.
    static constexpr double kGradientCost = 50;
    static constexpr double kOpacityCost = 17;
    /// A point of an outline costs this much for each row of pixels it is drawn over, as measured for a wide stroke
    /// that crosses itself.
    static constexpr double kOutlinePointCost = 600;

    std::string path;
    std::string svg;  ///< Empty for a blank picture, which is what a sprite that cannot be drawn becomes.
    Vec2 size{};      ///< Interface units, from the root's `width` and `height`.
    Vec4 slice{};     ///< The nine-slice border (left, bottom, right, top), from the root's `data-slice`.
};

}  // namespace engine
