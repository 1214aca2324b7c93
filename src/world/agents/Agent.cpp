#include "world/agents/Agent.h"

#include "engine/core/Log.h"
#include "engine/nav/Navigation.h"
#include "world/view/Factory.h"

using namespace engine;

namespace K417Hospital {

void Walker::Describe(Fields<Walker>& fields) {
    fields.Required("mAnimator", &Walker::mAnimator);
    fields.Optional("mRotationTime", &Walker::mRotationTime);
}

bool Walker::MoveByNav() {
    const Vec3 position = Object().Position();
    if (Distance(position, mTarget) < kArrivalDistance) {
        Object().SetPosition(mTarget);
        return true;
    }
    if (mCorners.empty() && !FindPath()) return false;

    if (Distance(position, mCorners[mNextCorner]) < kArrivalDistance) {
        if (mNextCorner + 1 == mCorners.size()) {
            Object().SetPosition(mCorners.back());
            return true;
        }
        ++mNextCorner;
    }
    StepTowards(mCorners[mNextCorner]);
    return false;
}

void Walker::SetOrientation(Vec3 target) {
    Turn(target, mRotationTime / WorldSpeed());
}

void Walker::SetTarget(Vec3 target) {
    mTarget = target;
    mCorners.clear();
}

void Walker::StepTowards(Vec3 point) {
    SetOrientation(point);
    Object().SetPosition(MoveTowards(Object().Position(), point, GetMoveSpeed() * Time::Delta()));
}

void Walker::Turn(Vec3 target, float smoothTime) {
    const Vec3 way = Normalized(ProjectOnPlane(target - Object().Position(), kUp));
    const Vec3 forward = Object().Forward();
    // Most people stand or walk straight most of the time, and this spares them the trigonometry.
    constexpr float kUnnoticed = 1e-3f;
    if (way == Vec3(0) || Distance(way, forward) < kUnnoticed) {
        mTurnVelocity = 0;
        return;
    }
    const float yaw = SmoothDampAngle(YawOf(forward), YawOf(way), mTurnVelocity, smoothTime, Time::Delta());
    Object().SetRotation(AngleAxis(yaw, kUp));
}

void Walker::SetPose(std::optional<AnimatorParam> pose) {
    if (mPoses.size() == 1 && mPoses.front() == pose) return;
    for (const AnimatorParam& old : mPoses) mAnimator->SetBool(old, false);
    mPoses.clear();
    if (pose) AddPose(*pose);
}

void Walker::AddPose(AnimatorParam pose) {
    mAnimator->SetBool(pose, true);
    mPoses.push_back(pose);
}

void Walker::SetAnimationSpeed(float speed) {
    if (mAnimator->Speed() != speed) mAnimator->SetSpeed(speed);
}

float Walker::WorldSpeed() const {
    return mFactory->SpeedMulti();
}

bool Walker::FindPath() {
    mNextCorner = 0;
    if (Navigation::FindPath(Object().Position(), mTarget, mCorners)) return true;
    Log::Info("CalculatePath {} {} {} no path", Object().Name(), Object().Position(), mTarget);
    return false;
}

}  // namespace K417Hospital
