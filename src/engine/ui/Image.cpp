/*
 * Paints an image as one quad, or as nine when its sprite has a slice border. Paint settles the
 * rectangle, the size in pixels at which the sprite is rasterised and the part that is filled, and
 * then hands quads to the brush.
 */
#include "engine/ui/Image.h"

#include "engine/ui/Brush.h"

namespace engine {

namespace {

constexpr Rect kWhole{{0, 0}, {1, 1}};
constexpr float kMostPixels = 2048;

IVec2 PixelsFor(Vec2 size, const Brush& brush) {
    // At least one pixel, so a tiny image still has a picture, and at most 2048 a side.
    return glm::clamp(glm::round(size * brush.Density()), 1.f, kMostPixels);
}

Rect LeftPart(Rect rect, float share) {
    rect.max.x = Lerp(rect.min.x, rect.max.x, share);
    return rect;
}

/// The scale, up to `wanted`, at which the sprite's borders fit into a size.
float BorderScale(const Sprite& sprite, Vec2 size, float wanted) {
    const Vec2 borders(sprite.slice.x + sprite.slice.z, sprite.slice.y + sprite.slice.w);
    // Borders of 40 + 40 in a width of 60 bring a scale of 1 down to 0.75. The second axis starts
    // from the lowered scale, so the result fits both.
    for (const Axis axis : {kAxisX, kAxisY}) {
        if (borders[axis] * wanted > size[axis]) wanted = size[axis] / borders[axis];
    }
    return wanted;
}

void PaintSliced(const Brush& brush, const Rect& rect, Color color, const Sprite& sprite, float scale) {
    if (rect.Size().x <= 0 || rect.Size().y <= 0) return;
    // Borders of whole pixels map one to one onto the screen.
    const IVec2 pixels = PixelsFor(sprite.size * scale, brush);
    const Vec2 whole = pixels;
    const Vec2 low = glm::floor(Vec2(sprite.slice.x, sprite.slice.y) / sprite.size * whole);
    const Vec2 high = glm::floor(Vec2(sprite.slice.z, sprite.slice.w) / sprite.size * whole);
    // Normally one picture pixel is one screen pixel. Where the borders need more than the
    // rectangle has, they shrink to fill it: 20 + 20 pixels in 10 units at density 2 take 0.25
    // units each instead of 0.5. The 1 avoids a division by zero without borders.
    const Vec2 unitsPerPixel = glm::min(Vec2(1 / brush.Density()), rect.Size() / glm::max(low + high, 1.f));

    const std::array cuts{rect.min, rect.min + low * unitsPerPixel, rect.max - high * unitsPerPixel, rect.max};
    const std::array uvs{Vec2(0), low / whole, 1.f - high / whole, Vec2(1)};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const auto cell = [&](const std::array<Vec2, 4>& grid) {
                return Rect{{grid[x].x, grid[y].y}, {grid[x + 1].x, grid[y + 1].y}};
            };
            brush.Draw(cell(cuts), color, SpritePicture{&sprite, pixels}, cell(uvs));
        }
    }
}

Rect FitInside(const Rect& room, Vec2 shape) {
    // A 200 by 50 shape in a 100 by 100 room has scales 0.5 and 2; the smaller gives 100 by 25.
    const Vec2 scales = room.Size() / shape;
    return Alignment{}.Place(shape * std::min(scales.x, scales.y), room);
}

}  // namespace

void Image::Describe(Fields<Image>& fields) {
    fields.Include<Graphic>();
    fields.Optional("sprite", &Image::mSprite);
    fields.Optional("fill", &Image::mFill, Between(0, 1));
    fields.Optional("sliceScale", &Image::mSliceScale, AtLeast(0));
    fields.Optional("keepAspect", &Image::mKeepAspect);
}

void Image::SetFillAmount(float amount) {
    // The comparison also turns NaN into 0.
    mFill = amount > 0 ? std::min(amount, 1.f) : 0;
}

void Image::Paint(const Brush& brush) const {
    Rect rect = Transform().LocalRect();
    const Color color = brush.Tint(*this);
    if (color.a <= 0 || !brush.CanSee(rect)) return;
    if (mSprite && mKeepAspect) rect = FitInside(rect, mSprite->size);

    if (mSprite && mSprite->slice != Vec4(0)) {
        // Fitted to the whole rectangle, so the borders are not rescaled as the fill moves.
        const float scale = BorderScale(*mSprite, rect.Size(), mSliceScale);
        return PaintSliced(brush, brush.Snap(LeftPart(rect, FillAmount())), color, *mSprite, scale);
    }

    Picture picture;
    if (mSprite) picture = SpritePicture{mSprite.get(), PixelsFor(rect.Size(), brush)};
    // A sprite must cover as many pixels as it was rasterised for, while a plain colour only needs
    // its edges on whole pixels.
    rect = mSprite ? brush.SnapKeepingSize(rect) : brush.Snap(rect);
    // Rectangle and picture are cut by the same share, so the fill uncovers the sprite without
    // stretching it.
    brush.Draw(LeftPart(rect, FillAmount()), color, picture, LeftPart(kWhole, FillAmount()));
}

}  // namespace engine
