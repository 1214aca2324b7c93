/*
 * Computes curve points, turned positions and rotation steps without keeping state of its own.
 * `GetBezierByG` is built on the two functions above it, and `IntegrateRotation` on
 * `AngVelToDeriv`, which `DerivToAngVel` undoes. `SmoothDamp` keeps its rate in the caller's
 * `deriv`, so each turning object needs its own.
 */
#include "framework/util/Geometry.h"

#include "engine/core/Time.h"

using namespace engine;

namespace Util {

bool ApproximatelyAngle(float a, float b, float min) {
    return std::abs(a - b) < min;
}

Vec3 FlatVec(Vec3 v) {
    return {v.x, 0, v.z};
}

Vec3 GetBezierPoint(Vec3 start, Vec3 end, Vec3 center, float t) {
    const float rest = 1 - t;
    return rest * rest * start + 2 * t * rest * center + t * t * end;
}

Vec3 PointsCenter(Vec3 start, Vec3 end, Vec3 up, float multi) {
    const Vec3 span = end - start;
    // The double cross product is `up` without its part along the segment. From (0,0,0) to (4,0,0)
    // with y up and `multi` 0.5, the result is (2,2,0).
    return (start + end) * 0.5f + Normalized(Cross(span, Cross(up, span))) * (Length(span) * multi);
}

Vec3 GetBezierByG(Vec3 start, Vec3 end, float t) {
    // The curve rises to half the height of its control point, a quarter of the segment's length:
    // 1 for a level hop of 4.
    return GetBezierPoint(start, end, PointsCenter(start, end, kUp, 0.5f), Clamp01(t));
}

Vec3 PointsMiddle(Vec3 start, Vec3 end, Vec3 to, float deg, float multi) {
    const Vec3 span = end - start;
    return start + Normalized(AngleAxis(deg, Cross(span, to)) * span) * (Length(span) * multi);
}

Vec3 GetRotPos(Vec3 pos, Vec3 centerPos, float angle, bool yAxis) {
    const Vec3 arm = pos - centerPos;
    const float cosine = std::cos(angle * kDegToRad);
    const float sine = std::sin(angle * kDegToRad);
    // At 90 degrees, an arm of (1,0,0) turns to (0,0,1).
    if (yAxis) return centerPos + Vec3(arm.x * cosine - arm.z * sine, 0, arm.z * cosine + arm.x * sine);
    return centerPos + Vec3(arm.x * cosine - arm.y * sine, arm.y * cosine + arm.x * sine, 0);
}

Vec3 NearestPointToLine(Vec3 start, Vec3 end, Vec3 pos) {
    const Vec3 span = end - start;
    const float along = Dot(span, pos - start);
    const float full = Dot(span, span);
    // Also catches a segment of no length, where both products are 0 and the division below would
    // fail.
    if (along <= 0) return start;
    return along >= full ? end : start + span * (along / full);
}

Quat UpForwardQuat(Vec3 up, Vec3 forward, bool fixUp) {
    const Vec3 right = Cross(up, forward);
    // Each second cross product strips from one vector its part along the other, which leaves the
    // two square to each other.
    return fixUp ? LookRotation(forward, Cross(forward, right)) : LookRotation(Cross(right, up), up);
}

Quat AngVelToDeriv(Quat current, Vec3 angVel) {
    return Quat(0, angVel) * current * 0.5f;
}

Vec3 DerivToAngVel(Quat current, Quat deriv) {
    const Quat spin = deriv * Inverse(current);
    return Vec3(spin.x, spin.y, spin.z) * 2.0f;
}

Quat IntegrateRotation(Quat rotation, Vec3 angularVelocity, float deltaTime) {
    if (deltaTime <= 0) return rotation;
    // The straight step leaves unit length, so the result is normalized to stay a rotation.
    return glm::normalize(rotation + AngVelToDeriv(rotation, angularVelocity) * deltaTime);
}

Quat SmoothDamp(Quat rot, Quat target, Quat& deriv, float time) {
    const float delta = Time::Delta();
    if (delta <= 0) return rot;
    // A quaternion and its negative are the same rotation; the flip picks the one on the near
    // side.
    if (Dot(rot, target) <= 0) target = -target;
    for (int i = 0; i < 4; ++i) rot[i] = engine::SmoothDamp(rot[i], target[i], deriv[i], time, delta);
    rot = glm::normalize(rot);
    // The four parts were damped separately. Dropping the rate along `rot` keeps the next frame
    // from pushing it off unit length.
    deriv -= rot * Dot(deriv, rot);
    return rot;
}

}  // namespace Util
