/*
 * Walks an object along a navigation path, one step per call of `MoveByNav`, which answers true on
 * arrival. The path is searched for on the first step after `ResetTarget` and kept until the next
 * reset.
 */
#include "framework/engine/NavHelper.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/nav/Navigation.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

namespace Veltrix {

NavHelper::NavHelper(SceneObject& walker) : transform(&walker) {}

void NavHelper::ResetTarget(Vec3 target) {
    mTarget = target;
    // An empty path is what makes `MoveByNav` search again.
    _paths.clear();
}

bool NavHelper::MoveByNav(float speed, float rotationTime, float speedMulti) {
    if (IsAt(mTarget)) return ArriveAt(mTarget);
    if (_paths.empty() && !FindPath()) return false;
    if (_pathIndex == _paths.size()) return ArriveAt(mTarget);
    // The index advances just when the walker is at the current point, and by one point per call.
    // A path's last point counts as arrival even if it lies short of the target.
    if (IsAt(_paths[_pathIndex]) && ++_pathIndex == _paths.size()) return ArriveAt(_paths.back());

    // A multiplier of 2 doubles the speed and halves the turning time. At zero or below the walker
    // stands still, which also keeps the division valid.
    if (speedMulti > 0) StepTowards(_paths[_pathIndex], speed * speedMulti, rotationTime / speedMulti);
    return false;
}

void NavHelper::StepTowards(Vec3 point, float speed, float smoothTime) {
    transform->SetPosition(MoveTowards(transform->Position(), point, speed * Time::Delta()));
    TurnTowards(point, smoothTime);
}

void NavHelper::TurnTowards(Vec3 point, float smoothTime) {
    // Height is removed, so the walker turns about the up axis alone and does not tilt on slopes.
    // A point straight above or below leaves no direction to turn to.
    const Vec3 way = Normalized(ProjectOnPlane(point - transform->Position(), kUp));
    const Vec3 forward = transform->Forward();
    // Most people stand or walk straight most of the time, and this spares them the trigonometry.
    constexpr float kUnnoticed = 1e-3f;
    if (way == Vec3(0) || Distance(way, forward) < kUnnoticed) {
        // Speed left from an earlier turn would otherwise carry into the next one.
        _refRotationVelocity = 0;
        return;
    }
    const float yaw = SmoothDampAngle(YawOf(forward), YawOf(way), _refRotationVelocity, smoothTime, Time::Delta());
    transform->SetRotation(AngleAxis(yaw, kUp));
}

bool NavHelper::FindPath() {
    _pathIndex = 0;
    if (Navigation::FindPath(transform->Position(), mTarget, _paths)) return true;
    Log::Info("CalculatePath {} {} {} no path", transform->Name(), transform->Position(), mTarget);
    return false;
}

bool NavHelper::IsAt(Vec3 point) const {
    return Distance(transform->Position(), point) < mStopDis;
}

bool NavHelper::ArriveAt(Vec3 point) {
    // Closes the remaining gap, which is below `mStopDis`, when called at a point within reach.
    transform->SetPosition(point);
    return true;
}

}  // namespace Veltrix
