#pragma once

#include <functional>
#include <map>
#include <string>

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
/// smallest picture of it is beyond it. `unmodelled` is what each pixel of the picture costs beyond the model, in
/// milliseconds, for a sprite that took longer than the model said.
int AffordableWidth(const engine::Sprite& sprite, int width, double unmodelled = 0);

/// What each drawing of a sprite took in a run, held against what the model said of it. A sprite that took more than
/// twice the budget is named once, with both figures, and from then on is drawn no larger, and only so large as keeps
/// what the model missed, taken to grow with the picture, within the budget: the miss costs one pause, never one for
/// each size that the sprite is shown at. One that overruns even so is not drawn again.
class DrawingWatch {
public:
    /// The widest that `sprite` may be drawn at, at most `width`: 0 when it may not be drawn.
    int Widest(const engine::Sprite& sprite, int width) const;
    /// Takes what drawing `sprite` at `pixels` took.
    void Drew(const engine::Sprite& sprite, engine::IVec2 pixels, double milliseconds);

private:
    /// By the sprite's path, for those that overran.
    std::map<std::string, int, std::less<>> mWidest;
};

}  // namespace desktop
