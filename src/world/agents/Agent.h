#pragma once

#include <optional>
#include <vector>

#include "engine/anim/Animator.h"
#include "framework/StateMachine.h"
#include "framework/engine/NavHelper.h"

namespace K417Hospital {

class Factory;

/// The body of anyone who walks through a world: it follows navigation paths, turns smoothly and strikes poses.
class Walker : public engine::Component {
public:
    static constexpr float kArrivalDistance = 0.02f;

    static void Describe(engine::Fields<Walker>& fields);

    /// World units a second, at the world's speed.
    virtual float GetMoveSpeed() = 0;
    /// One frame of the walk to the target; true on arrival. Without a path it stands, and asks again next time.
    bool MoveByNav();
    /// One frame of turning toward a point.
    void SetOrientation(engine::Vec3 target);

    engine::Handle<engine::Animator> mAnimator;
    float mRotationTime = 0.2f;  ///< Seconds over which a turn is smoothed, at normal speed.

protected:
    /// Comes before any step or turn.
    void EnterWorld(Factory& factory);
    void StepTowards(engine::Vec3 point);

    /// Sets one bool of the animator and clears those set before it.
    void SetPose(std::optional<engine::AnimatorParam> pose);
    void AddPose(engine::AnimatorParam pose);
    void SetAnimationSpeed(float speed);
    /// Plays a move once, as rising from a bed.
    void Trigger(engine::AnimatorParam move);

    float WorldSpeed() const;

    engine::Handle<Factory> mFactory;
    Veltrix::NavHelper mNav;

private:
    float TurnSecs() const { return mRotationTime / WorldSpeed(); }

    std::vector<engine::AnimatorParam> mPoses;
};

/// A walker that is a state machine. One of its states is `Move`, which walks to a target and then enters another.
template <class State>
class Agent : public Veltrix::StateMachine<State, Walker> {
public:
    /// What others go by. It is written after the transition, so it keeps a state that passed on while it was entered.
    State RecordedState() const { return mRecordedState; }

    void ChangeState(State state) {
        this->SetCurrentState(state);
        mRecordedState = state;
    }

    void Change2Move(engine::Vec3 target, State next) {
        this->mNav.ResetTarget(target);
        mNextState = next;
        ChangeState(State::Move);
    }

protected:
    void Move_SuperUpdate() {
        if (this->MoveByNav()) ChangeState(mNextState);
    }

    State mNextState{};

private:
    State mRecordedState{};
};

}  // namespace K417Hospital
