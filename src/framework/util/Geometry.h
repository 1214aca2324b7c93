#pragma once

#include "engine/core/Math.h"

/// Curves, turns and rotation rates.
namespace Util {

/// By plain difference: 359 is not near 1.
bool ApproximatelyAngle(float a, float b, float min);
engine::Vec3 FlatVec(engine::Vec3 v);

/// The quadratic curve that `center` pulls on; `t` is not clamped.
engine::Vec3 GetBezierPoint(engine::Vec3 start, engine::Vec3 end, engine::Vec3 center, float t);
/// The midpoint, moved square to the segment and toward `up` by `multi` times its length.
engine::Vec3 PointsCenter(engine::Vec3 start, engine::Vec3 end, engine::Vec3 up, float multi);
/// The arc of a hop, with `t` clamped to 0..1.
engine::Vec3 GetBezierByG(engine::Vec3 start, engine::Vec3 end, float t);
/// The end of the segment after it is turned about `start` toward `to` and scaled by `multi`.
engine::Vec3 PointsMiddle(engine::Vec3 start, engine::Vec3 end, engine::Vec3 to, float deg, float multi);
/// Turns about the y axis, or else the z axis, through `centerPos`; on that axis the result lies level with the centre.
engine::Vec3 GetRotPos(engine::Vec3 pos, engine::Vec3 centerPos, float angle, bool yAxis);
/// The nearest point of the segment.
engine::Vec3 NearestPointToLine(engine::Vec3 start, engine::Vec3 end, engine::Vec3 pos);

/// With `fixUp` it keeps `forward` and corrects `up`; without, the other way round.
engine::Quat UpForwardQuat(engine::Vec3 up, engine::Vec3 forward, bool fixUp);

/// Angular velocities are radians a second.
engine::Quat AngVelToDeriv(engine::Quat current, engine::Vec3 angVel);
engine::Vec3 DerivToAngVel(engine::Quat current, engine::Quat deriv);
engine::Quat IntegrateRotation(engine::Quat rotation, engine::Vec3 angularVelocity, float deltaTime);
/// One frame of critically damped turning, the short way round. `deriv` carries the rate from frame to frame.
engine::Quat SmoothDamp(engine::Quat rot, engine::Quat target, engine::Quat& deriv, float time);

}  // namespace Util
