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
    _paths.clear();
}

bool NavHelper::MoveByNav(float speed, float rotationTime, float speedMulti) {
    if (IsAt(mTarget)) return ArriveAt(mTarget);
    if (_paths.empty() && !FindPath()) return false;
    if (_pathIndex == _paths.size()) return ArriveAt(mTarget);
    if (IsAt(_paths[_pathIndex]) && ++_pathIndex == _paths.size()) return ArriveAt(_paths.back());

    const Vec3 corner = _paths[_pathIndex];
    transform->SetPosition(MoveTowards(transform->Position(), corner, Time::Delta() * speed * speedMulti));
    // On the corner itself there is no direction to turn to.
    if (transform->Position() != corner && speedMulti > 0) TurnTowards(corner, rotationTime / speedMulti);
    return false;
}

void NavHelper::TurnTowards(Vec3 point, float smoothTime) {
    const float wanted = YawOf(point - transform->Position());
    const float yaw =
        SmoothDampAngle(YawOf(transform->Forward()), wanted, _refRotationVelocity, smoothTime, Time::Delta());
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
    transform->SetPosition(point);
    return true;
}

}  // namespace Veltrix
