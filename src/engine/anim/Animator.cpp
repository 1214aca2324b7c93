/*
 * Plays the clip of one state at a time and fades between states. Setters do not switch at once:
 * they gather in mChange, which keeps the frame and playhead of the first request, and Settle
 * turns it into mCurrent and mPrevious. That happens in Pose, or when a setter opens a change in a
 * later frame. A trigger's state takes over until the bools choose another state or a new trigger
 * comes.
 */
#include "engine/anim/Animator.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace engine {
namespace {

using Cause = AnimatorController::State::Cause;
constexpr int kDefaultState = 0;

struct ControllerFields {
    InlineClip defaultClip;
    OrderedMap<std::string, InlineClip> bools;
    OrderedMap<std::string, InlineClip> triggers;
    std::optional<float> fade;

    static void Describe(Fields<ControllerFields>& fields) {
        fields.Optional("default", &ControllerFields::defaultClip);
        fields.Optional("bools", &ControllerFields::bools);
        fields.Optional("triggers", &ControllerFields::triggers);
        fields.Optional("fade", &ControllerFields::fade, AtLeast(0));
    }
};

}  // namespace

AnimatorController AnimatorController::FromNode(const Node& node) {
    const auto fields = Read<ControllerFields>(node);
    AnimatorController controller;
    controller.fade = fields.fade.value_or(controller.fade);
    // This must come first, as kDefaultState is index 0. FirstState takes the earliest match, so
    // of two true bools the one listed earlier wins.
    controller.states.push_back({"default", "default", Cause::Default, fields.defaultClip});
    for (const auto& [name, clip] : fields.bools) controller.states.push_back({name, name, Cause::Bool, clip});
    for (const auto& [name, clip] : fields.triggers) controller.states.push_back({name, name, Cause::Trigger, clip});
    return controller;
}

void Animator::Describe(Fields<Animator>& fields) {
    fields.Include<Poser>();
    fields.Required("controller", &Animator::mController);
}

void Animator::SetBool(AnimatorParam name, bool value) {
    if (GetBool(name) == value) return;
    // Opened before the bools are touched, since it may settle an older frame's change, which must
    // see the bools as they were.
    OpenChange();
    if (value) {
        mTrueBools.push_back(name);
    } else {
        std::erase(mTrueBools, name);
    }
}

bool Animator::GetBool(AnimatorParam name) const {
    return std::ranges::find(mTrueBools, name) != mTrueBools.end();
}

void Animator::SetTrigger(AnimatorParam name) {
    const auto triggered =
        FirstState([&](const auto& state) { return state.cause == Cause::Trigger && state.param == name; });
    // A name with no trigger state is ignored, and the last trigger of a frame wins.
    if (triggered) OpenChange().triggered = triggered;
}

void Animator::Reset() {
    mTrueBools.clear();
    mChange.reset();
    Restart();
}

std::string_view Animator::StateName() const {
    return States()[ChosenState()].name;
}

void Animator::OnEnable() {
    Poser::OnEnable();
    Restart();
}

void Animator::OnDisable() {
    Poser::OnDisable();
    Reset();
}

std::vector<const AnimationClip*> Animator::Clips() const {
    std::vector<const AnimationClip*> clips;
    // A state without a clip leaves a null, so that places here match the state numbers given to
    // Rig::Moment.
    for (const auto& state : States()) clips.push_back(state.clip.get());
    return clips;
}

void Animator::Pose() {
    Settle();
    const auto elapsed = static_cast<float>(Playhead() - mCurrent.since);
    const AnimationClip* clip = States()[mCurrent.state].clip.get();
    const float fade = clip && clip->fade ? *clip->fade : mController->fade;
    // With a fade of 0.2, the weight 0.05 seconds after the switch is 0.25.
    if (mPrevious && elapsed < fade) {
        BoundRig().Show(MomentOf(*mPrevious), MomentOf(mCurrent), Clamp01(elapsed / fade));
    } else {
        BoundRig().Show(MomentOf(mCurrent));
    }
}

Animator::Change& Animator::OpenChange() {
    const std::int64_t frame = Time::FrameCount();
    // Changes within one frame are judged together, so a bool set and cleared again moves nothing.
    if (mChange && mChange->frame != frame) Settle();
    if (!mChange) mChange = {frame, Playhead()};
    return *mChange;
}

void Animator::Settle() {
    if (!mChange) return;
    const int state = ChosenState();
    // A trigger for the state already showing starts it again.
    if (state != mCurrent.state || mChange->triggered) {
        // A state that had no time to show is not faded from.
        if (mChange->playhead != mCurrent.since) mPrevious = mCurrent;
        mCurrent = {state, mChange->playhead};
    }
    mBoolState = StateOfBools();
    mChange.reset();
}

int Animator::StateOfBools() const {
    return FirstState([this](const auto& state) { return state.cause == Cause::Bool && GetBool(state.param); })
        .value_or(kDefaultState);
}

int Animator::ChosenState() const {
    if (mChange && mChange->triggered) return *mChange->triggered;
    const int boolState = StateOfBools();
    // Only a new choice by the bools leaves the current state, so a trigger's state stays while
    // their choice is the same.
    return boolState == mBoolState ? mCurrent.state : boolState;
}

void Animator::Restart() {
    mBoolState = kDefaultState;
    mCurrent = {kDefaultState, Playhead()};
    mPrevious.reset();
    // A change still pending is moved to the restart, which keeps Settle from fading out of a
    // default state that had no time to show.
    if (mChange) mChange->playhead = mCurrent.since;
}

Rig::Moment Animator::MomentOf(const Visit& visit) const {
    const AnimationClip* clip = States()[visit.state].clip.get();
    // Each visit counts from its own start, so the older clip runs on during a fade.
    return clip ? Rig::Moment{visit.state, clip->MomentAt(Playhead() - visit.since)} : Rig::Moment{};
}

template <class Test>
std::optional<int> Animator::FirstState(Test test) const {
    const auto& states = States();
    const auto state = std::ranges::find_if(states, test);
    return state == states.end() ? std::nullopt : std::optional(static_cast<int>(state - states.begin()));
}

const std::vector<AnimatorController::State>& Animator::States() const {
    if (!mController) throw std::logic_error("the Animator has no controller");
    return mController->states;
}

}  // namespace engine
