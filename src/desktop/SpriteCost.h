#pragma once

#include "engine/render/Sprite.h"

namespace desktop {

/// What drawing a sprite costs the SVG library and cairo, worked out from what the drawing weighs with a model of
/// both, fitted to measurements of each kind of work: pixels painted plainly, blended or with a gradient, pictures of
/// a shape's own at an opacity, edges scanned over rows, and where edges cross.
struct DrawingCost {
    double milliseconds = 0;
    double megabytes = 0;  ///< Beyond the picture's own pixels.

    static DrawingCost Of(const engine::Sprite::Weight& weight, engine::IVec2 pixels);

    /// A drawing of at most this cost is no pause that a player notices, and no weight on the game's memory.
    static constexpr double kMostMilliseconds = 50;
    static constexpr double kMostMegabytes = 24;
};

/// At most `width` pixels wide, and so much less as keeps drawing the sprite within the budget; 0 when even the
/// smallest picture of it is beyond it.
int AffordableWidth(const engine::Sprite& sprite, int width);

}  // namespace desktop
