#pragma once

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/sprite/Geometry.h"
#include "engine/render/sprite/Tree.h"

/// What each shape of a drawing costs the library, summed into the drawing's weight.
namespace engine::sprite {

/// What a shape is painted with, as its own properties and those of the elements around it give.
struct Painting {
    enum class Kind { None, Colour, Linear, Radial };
    Kind fill = Kind::Colour, stroke = Kind::None;
    double fillOpacity = 1, strokeOpacity = 1, strokeWidth = 1;
    /// The alpha of the colour of each, which goes with it as it is inherited.
    double fillAlpha = 1, strokeAlpha = 1;
    double colourAlpha = 1;  ///< Of `color`, for a paint of `currentColor`.
    Cap cap = Cap::Butt;
    Join join = Join::Miter;
    double miterLimit = 4;
    bool hidden = false;  ///< By its `visibility`, which an element within may undo.
    Matrix transform;
};

class Weigher {
public:
    /// `size` is the picture's, in interface units.
    explicit Weigher(Vec2 size) : mSize(size) {}

    /// Adds what the library pays to draw a shape: the pixels it paints, the edges it scans and where they cross.
    void Shape(std::string_view name, const Outline& outline, const Painting& paint, bool layered);
    /// What is weighed between these is drawn on a picture of its own, as large as what it covers, as the library
    /// draws a group at an opacity.
    void BeginLayer();
    void EndLayer();

    const Sprite::Weight& Weighs() const { return mWeight; }

private:
    /// What a layer covers of the picture: its least and its greatest corner.
    struct Box {
        Point low{HUGE_VAL, HUGE_VAL}, high{-HUGE_VAL, -HUGE_VAL};

        double Area() const { return std::max(high.x - low.x, 0.0) * std::max(high.y - low.y, 0.0); }
    };

    /// A group at an opacity that is being weighed: what it covers so far, and how deep the layers within it go.
    struct Layer {
        Box covered;
        int within = 0;
    };

    void Cover(const Box& box);
    /// `within` is how deep the layers within it go.
    void AddLayer(const Box& box, int within);

    Vec2 mSize;
    Sprite::Weight mWeight;
    std::vector<Layer> mLayers;  ///< The groups at an opacity around what is weighed, innermost last.
    int mPoints = 0;
    double mPairs = 0;
};

/// What the tree weighs, with the viewBox and every transform composed.
Sprite::Weight Weigh(const Tree& tree);

/// The outline of a shape, in its own units.
Outline OutlineOf(const Element& shape);

}  // namespace engine::sprite
