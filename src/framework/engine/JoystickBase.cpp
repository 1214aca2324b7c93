/*
 * Turns a finger's position into a steer by placing a base and a handle inside an area. `Bind`
 * must come first, since the other steps use the parts it finds; `Reset` then sizes and hides
 * them. `Press` places the base, `Drag` updates the handle and `MoveDir`, and `Release` clears the
 * steer. Derived classes hear of it through `OnSteered` and `OnReleased`, both called after
 * `MoveDir` is set.
 */
#include "framework/engine/JoystickBase.h"

#include <stdexcept>

#include "engine/core/Time.h"
#include "engine/ui/AlphaGroup.h"

using namespace engine;

namespace {

LayoutRect* PartOf(const SceneObject& area, const std::string& name) {
    const SceneObject* part = area.Find(name);
    if (!part) throw std::runtime_error(area.Path() + " has no child " + name);
    return &part->Require<LayoutRect>();
}

}  // namespace

void JoystickBase::Describe(Fields<JoystickBase>& fields) {
    fields.Optional("_normalDis", &JoystickBase::_normalDis);
    fields.Optional("_limitRangeOffset", &JoystickBase::_limitRangeOffset, Between(0, 10'000));
    fields.Optional("_stopSetDirDistance", &JoystickBase::_stopSetDirDistance, AtLeast(0));
    // The reach is a whole number of units, and a steer is a share of it.
    fields.Optional("_joyScale", &JoystickBase::_joyScale, Between(0, 100));
    fields.Optional("_joyMoveRadius", &JoystickBase::_joyMoveRadius, Between(1, 10'000));
    fields.Optional("_joystickRadius", &JoystickBase::_joystickRadius, Between(0, 10'000));
    fields.Optional("_isFollowHandle", &JoystickBase::_isFollowHandle);
    fields.Optional("_resetCenterAfterSecs", &JoystickBase::_resetCenterAfterSecs);
    fields.Optional("_hideAlpha", &JoystickBase::_hideAlpha);
    fields.Optional("_showAlpha", &JoystickBase::_showAlpha);
}

void JoystickBase::SetJoyScale(float scale) {
    _joyScale = scale;
    // The sizes are diameters: a reach of 128 at scale 1 makes the base 256 units wide.
    _bgRectTrans->SetSize(Vec2(2 * JoyMoveRadius()));
    _handleRectTrans->SetSize(Vec2(2 * JoystickRadius()));
}

void JoystickBase::Bind(SceneObject& area) {
    mArea = &area.Require<LayoutRect>();
    _bgRectTrans = PartOf(area, "Bg");
    _handleRectTrans = PartOf(area, "Handle");
}

void JoystickBase::Reset() {
    SetJoyScale(_joyScale);
    SetAlpha(_hideAlpha);
}

void JoystickBase::Press(Vec2 point) {
    // The base goes first because the handle and the steer are measured from it. Near an edge the
    // base is held back by `Bounds`, so a press there can steer at once.
    MoveBase(point);
    MoveHandle(point);
    Steer(PositionOf(*_handleRectTrans));
    SetAlpha(_showAlpha);
}

void JoystickBase::Drag(Vec2 point) {
    _lastDagTime = Time::Now();
    const Vec2 offset = point - PositionOf(*_bgRectTrans);
    // Puts the base exactly one reach behind the finger, unless `Bounds` stops it. With a reach of
    // 128 and the finger 200 away, it moves 72 units.
    if (_isFollowHandle && Length(offset) > JoyMoveRadius()) MoveBase(point - Normalized(offset) * JoyMoveRadius());
    MoveHandle(point);
    // Takes the finger and not the handle, so with `_normalDis` off `MoveDir` can be longer than
    // the reach.
    Steer(point);
}

void JoystickBase::Release() {
    MoveDir = Vec2(0);
    SetAlpha(_hideAlpha);
    OnReleased();
}

void JoystickBase::RecentreWhenResting() {
    if (!_isFollowHandle || _resetCenterAfterSecs < 0 || Time::Now() - _lastDagTime <= _resetCenterAfterSecs) return;
    // Uses `Move` and not `MoveBase`, so the base may come to stand outside `Bounds`. `MoveDir`
    // keeps its value until the next drag or release.
    Move(*_bgRectTrans, PositionOf(*_handleRectTrans));
    _lastDagTime = Time::Now();
}

Rect JoystickBase::Bounds() const {
    // Half the reach lets the base overhang the edge by its other half. With the defaults the
    // margin is 64, so an area of 1000 by 600 allows (64, 64) to (936, 536).
    const int margin = _limitRangeOffset + static_cast<int>(JoyMoveRadius()) / 2;
    const Vec2 corner(margin, margin);
    return {corner, mArea->Size() - corner};
}

Vec2 JoystickBase::PositionOf(const LayoutRect& part) const {
    // Local positions count from the area's origin. If that is the centre of an area 400 units
    // square, `min` is (-200, -200) and local (0, 0) becomes (200, 200). `Move` is the inverse.
    return Vec2(part.Object().LocalPosition()) - mArea->LocalRect().min;
}

void JoystickBase::Move(const LayoutRect& part, Vec2 point) const {
    part.Object().SetLocalPosition({point + mArea->LocalRect().min, 0});
}

void JoystickBase::MoveBase(Vec2 point) const {
    const Rect bounds = Bounds();
    Move(*_bgRectTrans, glm::clamp(point, bounds.min, bounds.max));
}

void JoystickBase::MoveHandle(Vec2 point) const {
    const Vec2 base = PositionOf(*_bgRectTrans);
    const bool inReach = Distance(point, base) <= JoyMoveRadius();
    // A point beyond the reach is drawn back onto the circle in the same direction.
    Move(*_handleRectTrans, inReach ? point : base + Normalized(point - base) * JoyMoveRadius());
}

void JoystickBase::Steer(Vec2 point) {
    const Vec2 offset = point - PositionOf(*_bgRectTrans);
    // With a reach of 128, an offset of 64 gives a length of 0.5, and 300 gives 1. `MoveDir` is
    // set even for a small move; `OnSteered` merely reports it as not moving.
    MoveDir = _normalDis ? Normalized(offset) * Clamp01(Length(offset) / JoyMoveRadius()) : offset;
    OnSteered(Length(offset) > _stopSetDirDistance);
}

void JoystickBase::SetAlpha(float alpha) const {
    for (const auto& part : {_bgRectTrans, _handleRectTrans}) part->Object().GetOrAdd<AlphaGroup>().SetAlpha(alpha);
}
