#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace engine {

class AlphaGroup;
class SceneObject;

enum class LoopMode {
    Restart,
    Incremental,  ///< Each round goes on from where the last one ended.
};

struct ShakeStyle {
    float strength = 1;
    int swingsPerSecond = 10;
    float stray = 90;  ///< Degrees by which a swing may miss the opposite side.
};

/// Names a change that runs over time. Dropping it stops nothing, and an empty or ended one ignores every call.
///
///     mTween = Tween::Scale(panel, Vec3(1), 0.3f).SetUnscaled().OnComplete(this, &Window::OnOpen);
///
/// A tween reads its starting value at its first step, eases out quadratically on game time unless told otherwise,
/// goes on while its target is inactive, and ends without completing when its target is destroyed.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;

    static Tween Move(SceneObject& target, Vec3 to, float seconds);
    static Tween MoveLocal(SceneObject& target, Vec3 to, float seconds);
    static Tween Scale(SceneObject& target, Vec3 to, float seconds);
    /// Adds the whole of the angles, about the target's own axes.
    static Tween RotateBy(SceneObject& target, Vec3 degrees, float seconds);
    static Tween Fade(AlphaGroup& target, float to, float seconds);
    /// Swings around the local position, ever less, and ends on it.
    static Tween Shake(SceneObject& target, float seconds, ShakeStyle style);
    /// From where the target stands through world points, on a Catmull-Rom curve. The ease applies to the distance.
    static Tween Path(SceneObject& target, std::vector<Vec3> points, float seconds);
    /// Hands `apply` a value on its way from `from` to `to`, for as long as `target` lives.
    static Tween Value(const Tracked& target, float from, float to, float seconds, std::function<void(float)> apply);

    /// Kills the tweens of exactly this object or component.
    static void KillAll(const Tracked& target);

    Tween SetEase(Ease ease) const;
    /// `rounds` counts the first one too, or is `kForever`.
    Tween SetLoops(int rounds, LoopMode mode = LoopMode::Restart) const;
    /// Runs on real time, whatever the time scale.
    Tween SetUnscaled() const;
    /// Calls a method of `owner`, or a lambda, after the last step, unless `owner` is gone by then.
    template <class Owner, class Callback>
    Tween OnComplete(Owner* owner, Callback callback) const {
        if constexpr (std::is_member_function_pointer_v<Callback>) {
            return SetCompletion(*owner, std::bind_front(callback, owner));
        } else {
            return SetCompletion(*owner, std::move(callback));
        }
    }

    /// False from the moment its completion is called.
    bool Running() const;
    /// Leaves the target as it is, and does not complete.
    void Kill() const;

private:
    struct State;
    class Runner;
    /// Shows the target at a progress, which is 0 at the start and 1 at the goal.
    using Step = std::function<void(float)>;

    /// `begin` reads the starting value and returns the step.
    static Tween Start(const Tracked& target, float seconds, std::function<Step()> begin);
    template <class Target, class Get, class Set, class V>
    static Tween Blend(Target& target, Get get, Set set, V to, float seconds);
    Tween SetCompletion(const Tracked& owner, std::function<void()> callback) const;

    std::weak_ptr<State> mState;
};

}  // namespace engine
