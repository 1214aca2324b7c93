#pragma once

#include <optional>

#include "engine/render/Painter.h"

namespace engine {

class Graphic;

/// What the widgets on and above an object do to the way it is painted and hit.
struct WidgetStyle {
    const Camera& camera;
    float alpha = 1;
    float brightness = 1;
    Mat4 warp{1};              ///< In world space, and only for the eye.
    std::optional<Rect> clip;  ///< Screen pixels.
    bool grey = false;
    const Graphic* greyFace = nullptr;  ///< The one graphic that takes `faceColor` in place of its own.
    Color faceColor;
};

/// Paints in one object's own space.
class Brush {
public:
    /// `canvasDensity` is the pixels to a unit at which things that are not scaled appear.
    Brush(Painter& painter, const SceneObject& object, const WidgetStyle& style, float canvasDensity);

    /// The pixels to a unit at which to rasterise. It holds still while a thing pops or pulses.
    float Density() const { return mDensity; }
    /// The nearest corner of a screen pixel, while pictures are shown pixel for pixel; else the point itself.
    Vec2 Snap(Vec2 point) const;
    Rect Snap(const Rect& rect) const { return {Snap(rect.min), Snap(rect.max)}; }
    /// Covers the same number of pixels wherever the rectangle lies.
    Rect SnapKeepingSize(const Rect& rect) const;
    bool CanSee(const Rect& rect) const;

    Color Tint(Color color) const;
    Color Tint(const Graphic& graphic) const;

    void Draw(const Rect& rect, Color color, Picture picture, const Rect& uv = {{0, 0}, {1, 1}}) const;
    void Draw(const std::array<Vec2, 4>& corners, Color color, Picture picture, const std::array<Vec2, 4>& uv) const;
    void DrawModels(const SceneObject& root) const { mPainter.DrawModels(root); }

private:
    Vec3 ToWorld(Vec2 point) const { return mToWorld * Vec4(point, 0, 1); }
    Vec2 ToScreen(Vec2 point) const { return mOrigin + mRight * point.x + mUp * point.y; }

    Painter& mPainter;
    const WidgetStyle& mStyle;
    Mat4 mToWorld;
    Vec2 mOrigin, mRight, mUp;  ///< The object's space, in screen pixels.
    float mDensity;
    bool mPixelForPixel;
};

}  // namespace engine
