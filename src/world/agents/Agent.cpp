/*
 * Moves, turns and poses a walking figure for the state machines built on it. EnterWorld has to
 * run first: it stores the factory, whose speed scales turns and animation, and builds the
 * navigation helper that steps go through. Poses are animator bools, kept in mPoses so that the
 * next SetPose can clear them.
 */
#include "world/agents/Agent.h"

#include "world/view/Factory.h"

using namespace engine;

namespace K417Hospital {

void Walker::Describe(Fields<Walker>& fields) {
    // A figure that lost its animator walks and serves without moving its limbs.
    fields.Optional("mAnimator", &Walker::mAnimator);
    fields.Optional("mRotationTime", &Walker::mRotationTime, AtLeast(0));
}

bool Walker::MoveByNav() {
    return mNav.MoveByNav(GetMoveSpeed(), TurnSecs(), /*speedMulti=*/1);
}

void Walker::SetOrientation(Vec3 target) {
    mNav.TurnTowards(target, TurnSecs());
}

void Walker::EnterWorld(Factory& factory) {
    mFactory = &factory;
    mNav = Veltrix::NavHelper(Object());
    mNav.mStopDis = kArrivalDistance;
}

void Walker::StepTowards(Vec3 point) {
    mNav.StepTowards(point, GetMoveSpeed(), TurnSecs());
}

void Walker::SetPose(std::optional<AnimatorParam> pose) {
    // Leaves the animator alone when the wanted pose is the single one set. After an AddPose two
    // are set, so both are cleared first, even if one of them is wanted again.
    if (mPoses.size() == 1 && mPoses.front() == pose) return;
    for (const AnimatorParam& old : mPoses) {
        if (mAnimator) mAnimator->SetBool(old, false);
    }
    mPoses.clear();
    if (pose) AddPose(*pose);
}

void Walker::AddPose(AnimatorParam pose) {
    if (mAnimator) mAnimator->SetBool(pose, true);
    mPoses.push_back(pose);
}

void Walker::SetAnimationSpeed(float speed) {
    // Agents call this each frame, so the animator is written to only when the speed differs.
    if (mAnimator && mAnimator->Speed() != speed) mAnimator->SetSpeed(speed);
}

void Walker::Trigger(AnimatorParam move) {
    if (mAnimator) mAnimator->SetTrigger(move);
}

float Walker::WorldSpeed() const {
    return mFactory->SpeedMulti();
}

}  // namespace K417Hospital
