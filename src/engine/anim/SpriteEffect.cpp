/*
 * Turns a speck into a quad that faces the camera, and ranks the effect among the overlays.
 * Derived classes decide which specks exist and call Draw for each while painting.
 */
#include "engine/anim/SpriteEffect.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void SpriteEffect::Describe(Fields<SpriteEffect>& fields) {
    fields.Optional("sprite", &SpriteEffect::mSprite);
    fields.Optional("colors", &SpriteEffect::mColors);
    // Added to the order of the canvas above, which lies within the same bounds.
    fields.Optional("order", &SpriteEffect::mOrder, Between(-1'000'000, 1'000'000));
}

int SpriteEffect::SortOrder() const {
    const SceneObject* parent = Object().Parent();
    // The search begins at the parent so that the effect, itself an Overlay, is not found.
    const Overlay* above = parent ? parent->GetInParents<Overlay>() : nullptr;
    return mOrder + (above ? above->SortOrder() : 0);
}

void SpriteEffect::Draw(Painter& painter, const Camera& camera, const Speck& speck) const {
    // Specks are small and short-lived, so one picture serves them at every size.
    constexpr float kPixelsWide = 96;
    // A speck's size is its width, and the height follows the sprite: 200 by 100 gives a shape of
    // 1 by 0.5, and a picture of 96 by 48.
    const Vec2 shape = mSprite ? mSprite->size / mSprite->size.x : Vec2(1);
    const Vec2 half = shape * (0.5f * speck.size * Object().WorldScale().x);
    const Quat facing = camera.Object().Rotation() * AngleAxis(speck.degrees, kForward);
    const Vec3 right = facing * kRight * half.x;
    const Vec3 up = facing * kUp * half.y;
    const Vec3 center = speck.position;

    Quad quad{.corners = {center - right - up, center - right + up, center + right + up, center + right - up}};
    // The modulo needs a list that is not empty; without colours the quad keeps its default.
    if (!mColors.empty()) quad.color = mColors[speck.colorIndex % mColors.size()];
    quad.color.a *= speck.alpha;
    if (mSprite) quad.picture = SpritePicture{mSprite.get(), IVec2(glm::ceil(shape * kPixelsWide))};
    painter.Draw(quad);
}

}  // namespace engine
