/*
 * Tracks whether the pointer holds a pressable and turns that into a style for everything on and
 * below its object. The pointer handlers only set flags; Restyle reads them while the canvas walks
 * its widgets.
 */
#include "engine/ui/Button.h"

#include "engine/ui/Brush.h"

namespace engine {

namespace {

constexpr float kDipScale = 0.96f;
constexpr float kDipDepth = 3;
constexpr float kDipBrightness = 0.93f;

}  // namespace

void Pressable::Describe(Fields<Pressable>& fields) {
    fields.Optional("face", &Pressable::mFace);
    fields.Optional("interactable", &Pressable::mInteractable);
    fields.Optional("disabledColor", &Pressable::mDisabledColor);
    fields.Optional("dip", &Pressable::mDip);
}

void Pressable::OnPointerDown(const PointerEvent&) {
    // Sets the hover too, so a press that no enter event came before still shows.
    mHeld = mHovered = true;
}

void Pressable::OnPointerUp(const PointerEvent&) {
    mHeld = false;
}

void Pressable::OnPointerEnter(const PointerEvent&) {
    mHovered = true;
}

void Pressable::OnPointerExit(const PointerEvent&) {
    mHovered = false;
}

void Pressable::OnEnable() {
    Widget::OnEnable();
    if (!mFace) mFace = Object().GetInChildren<Graphic>();
    if (mFace) mFace->SetTarget(true);
}

void Pressable::OnDisable() {
    // An object switched off in mid-press gets no dip when it returns.
    mHeld = mHovered = mShownPressed = false;
}

void Pressable::Restyle(WidgetStyle& style) const {
    if (!mInteractable) {
        style.grey = true;
        style.greyFace = mFace.Get();
        style.faceColor = mDisabledColor;
    } else if (mDip && (IsPressed() || mShownPressed)) {
        const Vec2 center = Transform().LocalRect().Center();
        const Vec3 from = Object().TransformPoint({center, 0});
        const Vec3 to = Object().TransformPoint({center.x, center.y - kDipDepth, 0});
        // Shrinks about the centre: the scale takes `from` to 0.96 of itself, and the shift then
        // brings it to `to`, 3 units lower.
        style.warp *= Compose(to - from * kDipScale, kNoRotation, Vec3(kDipScale));
        style.brightness *= kDipBrightness;
    }
}

void Button::OnPointerClick(const PointerEvent&) {
    if (Interactable()) OnClick.Invoke();
}

}  // namespace engine
