#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Poser.h"

namespace engine {

/// The name of a bool or trigger, reduced to a number so that setting one in every frame compares no text.
class AnimatorParam {
public:
    constexpr AnimatorParam(std::string_view name) {
        for (const char letter : name) mHash = (mHash ^ static_cast<unsigned char>(letter)) * 0x100000001b3;
    }
    constexpr AnimatorParam(const char* name) : AnimatorParam(std::string_view(name)) {}
    AnimatorParam(const std::string& name) : AnimatorParam(std::string_view(name)) {}

    bool operator==(const AnimatorParam&) const = default;

private:
    std::uint64_t mHash = 0xcbf29ce484222325;  // FNV-1a
};

/// The states of an `Animator`, each with its clip. docs/content.md describes the format.
struct AnimatorController {
    struct State {
        enum class Cause { Default, Bool, Trigger };

        std::string name;
        AnimatorParam param;
        Cause cause;
        Asset<AnimationClip> clip;
    };

    static AnimatorController FromNode(const Node& node);

    std::vector<State> states;  ///< The default state, then the others as written.
    float fade = 0.12f;         ///< Seconds over which one state blends into the next.
};

/// Shows the state of the first bool of its controller that is true, or else the default state. A trigger's state
/// holds until the bools choose anew. Only the values at the end of a frame count, and being switched off clears them.
class Animator : public Poser {
public:
    static void Describe(Fields<Animator>& fields);

    /// A bool or trigger that has no state changes nothing that shows.
    void SetBool(AnimatorParam name, bool value);
    bool GetBool(AnimatorParam name) const;
    void SetTrigger(AnimatorParam name);
    /// Clears the bools and triggers and starts the default state from its beginning, without a fade.
    void Reset();

    /// The bool or trigger whose state is chosen, or "default".
    std::string_view StateName() const;

private:
    /// A state, and the playhead at which it was entered.
    struct Visit {
        int state = 0;
        double since = 0;
    };

    /// Parameters were changed in this frame, and the state has yet to follow.
    struct Change {
        std::int64_t frame;
        double playhead;
        std::optional<int> triggered;
    };

    void OnEnable() override;
    void OnDisable() override;
    std::vector<const AnimationClip*> Clips() const override;
    void Pose() override;

    Change& OpenChange();
    void Settle();
    int StateOfBools() const;
    int ChosenState() const;
    void Restart();
    Rig::Moment MomentOf(const Visit& visit) const;
    template <class Test>
    std::optional<int> FirstState(Test test) const;
    const std::vector<AnimatorController::State>& States() const;

    std::optional<AnimatorController> mController;

    std::vector<AnimatorParam> mTrueBools;
    int mBoolState = 0;
    std::optional<Change> mChange;
    Visit mCurrent;
    std::optional<Visit> mPrevious;
};

}  // namespace engine
