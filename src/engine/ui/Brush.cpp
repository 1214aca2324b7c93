#include "engine/ui/Brush.h"

#include "engine/core/Device.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {

/// Beyond the overshoot of a pop-up or the swell of a pulse, a picture is rasterised at twice the density.
constexpr float kMostMagnification = 1.3f;
constexpr float kMostDensity = 16;
/// Axes are measured over this many units, since a single one is too short for a float far from the origin.
constexpr float kYardstick = 256;

}  // namespace

Brush::Brush(Painter& painter, const SceneObject& object, const WidgetStyle& style, float canvasDensity)
    : mPainter(painter), mStyle(style), mToWorld(style.warp * object.LocalToWorld()), mDensity(canvasDensity) {
    const auto project = [&](Vec2 point) { return Vec2(style.camera.WorldToScreen(ToWorld(point))); };
    mOrigin = project({0, 0});
    mRight = (project({kYardstick, 0}) - mOrigin) / kYardstick;
    mUp = (project({0, kYardstick}) - mOrigin) / kYardstick;

    const float shown = std::max(Length(mRight), Length(mUp));
    while (shown > mDensity * kMostMagnification && mDensity < kMostDensity) mDensity *= 2;
    mPixelForPixel = Distance(mRight, {mDensity, 0}) + Distance(mUp, {0, mDensity}) < mDensity * 0.002f;
}

Vec2 Brush::Snap(Vec2 point) const {
    if (!mPixelForPixel) return point;
    // Centred things often lie exactly between two pixels, where rounding noise would make them flicker.
    constexpr float kNearlyHalf = 0.47f;
    const Vec2 pixel = ToScreen(point);
    return point + (glm::floor(pixel + kNearlyHalf) - pixel) / mDensity;
}

Rect Brush::SnapKeepingSize(const Rect& rect) const {
    if (!mPixelForPixel) return rect;
    const Vec2 size = glm::round(rect.Size() * mDensity) / mDensity;
    const Vec2 corner = Snap(rect.Center() - size * 0.5f);
    return {corner, corner + size};
}

bool Brush::CanSee(const Rect& rect) const {
    const Rect view = mStyle.clip.value_or(Device::Current().ScreenRect());
    const Vec2 reach = (glm::abs(mRight) * rect.Size().x + glm::abs(mUp) * rect.Size().y + view.Size()) * 0.5f;
    const Vec2 apart = glm::abs(ToScreen(rect.Center()) - view.Center());
    return apart.x <= reach.x && apart.y <= reach.y;
}

Color Brush::Tint(Color color) const {
    if (mStyle.grey) color.r = color.g = color.b = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
    return color * Color{mStyle.brightness, mStyle.brightness, mStyle.brightness, mStyle.alpha};
}

Color Brush::Tint(const Graphic& graphic) const {
    if (&graphic != mStyle.greyFace) return Tint(graphic.GetColor());
    return mStyle.faceColor.WithAlpha(mStyle.faceColor.a * graphic.Alpha() * mStyle.alpha);
}

void Brush::Draw(const Rect& rect, Color color, Picture picture, const Rect& uv) const {
    if (rect.max.x > rect.min.x && rect.max.y > rect.min.y) Draw(rect.Corners(), color, picture, uv.Corners());
}

void Brush::Draw(const std::array<Vec2, 4>& corners, Color color, Picture picture,
                 const std::array<Vec2, 4>& uv) const {
    Quad quad{.uv = uv, .color = color, .picture = picture};
    for (std::size_t i = 0; i < corners.size(); ++i) quad.corners[i] = ToWorld(corners[i]);
    mPainter.Draw(quad);
}

}  // namespace engine
