/*
 * Changes values over time: the factory functions each queue a state with one runner, which ticks
 * in the tween phase. For a running state it adds the frame's time, calls `begin` once to get the
 * step, and then calls the step with the eased progress until the rounds are done. The handles
 * refer to the state weakly and write their options straight into it. Ending one only raises a
 * flag; the runner removes the state after its pass.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Spline.h"
#include "engine/ui/AlphaGroup.h"

namespace engine {
namespace {

/// Lands exactly on the goal, which a plain blend can miss by a rounding error.
template <class V>
V Toward(const V& from, const V& to, float progress) {
    return progress == 1 ? to : Lerp(from, to, progress);
}

struct ShakeRandom : Random {};

/// The offsets between which a shake swings, from rest to rest.
std::vector<Vec3> Swings(float seconds, const ShakeStyle& style) {
    Random& random = RunLocal<ShakeRandom>();
    // At least 2, so that one offset lies between the two rests. Half a second at 10 swings a
    // second gives 5.
    const int count = std::max(2, static_cast<int>(static_cast<float>(style.swingsPerSecond) * seconds));
    const auto stray = [&] { return random.Range(-style.stray, style.stray); };

    // The first and last entries stay zero, which makes the shake start and end at rest.
    std::vector<Vec3> swings(count + 1, Vec3(0));
    float angle = random.Range(0.f, 360.f);
    for (int i = 1; i < count; ++i) {
        // With a count of 5 the reach falls from the full strength to 0.8, 0.6 and 0.4 of it.
        const float reach = style.strength * (1 - static_cast<float>(i - 1) / static_cast<float>(count));
        swings[i] = FromEuler({0, stray(), angle}) * kRight * reach;
        angle += 180 + stray();
    }
    return swings;
}

}  // namespace

// Owned by the runner's list; a `Tween` merely watches it.
struct Tween::State {
    bool Running() const { return !ended && target.Alive(); }

    void Advance(const FrameClock& clock) {
        elapsed += unscaled ? clock.unscaledDelta : clock.delta;
        if (!step) step = begin();

        // Without a duration, a finite tween has all its rounds behind it at once and goes
        // straight to its goal.
        const double roundsDone = seconds > 0 ? elapsed / seconds : std::max(rounds, 1);
        if (rounds == kForever || roundsDone < rounds) {
            // 1.25 seconds at 0.5 a round make 2.5: round 2, halfway. With a linear ease that is a
            // progress of 0.5, or 2.5 when incremental.
            const double round = std::floor(roundsDone);
            step(Progress(round, static_cast<float>(roundsDone - round)));
            return;
        }
        // A frame rarely falls on the very end, so the goal is shown explicitly; three incremental
        // rounds end at 2 + 1 = 3.
        step(Progress(rounds - 1, 1));
        // The step may have killed this tween or destroyed the target, and then nothing completes.
        if (!Running()) return;
        // Set before the callback, which thus finds the tween ended and may start another in its
        // place.
        ended = true;
        if (completionOwner.Alive()) completion();
    }

    float Progress(double round, float t) const {
        return Eased(ease, t) + (mode == LoopMode::Incremental ? static_cast<float>(round) : 0);
    }

    Lifeline target;
    float seconds = 0;
    std::function<Step()> begin;
    Step step;
    Ease ease = Ease::OutQuad;
    int rounds = 1;
    LoopMode mode = LoopMode::Restart;
    bool unscaled = false;
    Lifeline completionOwner;
    std::function<void()> completion;
    double elapsed = 0;
    bool ended = false;
};

class Tween::Runner : public System {
public:
    Runner() : System(Phase::Tweens) {}

    void Tick() override {
        const FrameClock& clock = Runtime::Current().Clock();
        // A tween that another one starts waits for the next frame.
        for (std::size_t i = 0, count = states.size(); i < count; ++i) Advance(*states[i], clock);
        // Erased only after the loop, so that the indices hold while steps and completions run.
        std::erase_if(states, [](const auto& state) { return !state->Running(); });
    }

    // A step may start a tween and make this vector reallocate; the states, being held by pointer,
    // stay where they are.
    std::vector<std::shared_ptr<State>> states;

private:
    static void Advance(State& state, const FrameClock& clock) {
        try {
            if (state.Running()) state.Advance(clock);
        } catch (const std::exception& failure) {
            // Ends the failing tween alone. Left running, it could throw again every frame, while
            // the others go on regardless.
            state.ended = true;
            Log::Escaped("Tween", failure);
        }
    }
};

Tween Tween::Start(const Tracked& target, float seconds, std::function<Step()> begin) {
    Tween tween;
    tween.mState = RunLocal<Runner>().states.emplace_back(
        std::make_shared<State>(State{.target = target.Life(), .seconds = seconds, .begin = std::move(begin)}));
    return tween;
}

template <class Target, class Get, class Set, class V>
Tween Tween::Blend(Target& target, Get get, Set set, V to, float seconds) {
    // The target may be captured by reference because the runner calls `begin` and the step only
    // while its lifeline is alive.
    return Start(target, seconds, [&target, get, set, to] {
        return [&target, set, to, from = V(std::invoke(get, target))](float progress) {
            std::invoke(set, target, Toward(from, to, progress));
        };
    });
}

Tween Tween::Move(SceneObject& target, Vec3 to, float seconds) {
    return Blend(target, &SceneObject::Position, &SceneObject::SetPosition, to, seconds);
}

Tween Tween::MoveLocal(SceneObject& target, Vec3 to, float seconds) {
    return Blend(target, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, to, seconds);
}

Tween Tween::Scale(SceneObject& target, Vec3 to, float seconds) {
    return Blend(target, &SceneObject::LocalScale, &SceneObject::SetLocalScale, to, seconds);
}

Tween Tween::RotateBy(SceneObject& target, Vec3 degrees, float seconds) {
    return Start(target, seconds, [&target, degrees] {
        return [&target, degrees, from = target.LocalRotation()](float progress) {
            // The angles are scaled before they become a rotation, so 720 degrees really turn
            // twice; a blend between two rotations would lose the full turns.
            target.SetLocalRotation(from * FromEuler(degrees * progress));
        };
    });
}

Tween Tween::Fade(AlphaGroup& target, float to, float seconds) {
    return Blend(target, &AlphaGroup::Alpha, &AlphaGroup::SetAlpha, to, seconds);
}

Tween Tween::Shake(SceneObject& target, float seconds, ShakeStyle style) {
    // The swings are drawn at the call, but the resting position is read at the first step. The
    // path ends on a zero offset, so the target comes back to that position.
    const auto begin = [&target, swings = Swings(seconds, style)] {
        return [&target, path = Spline(swings), rest = target.LocalPosition()](float progress) {
            target.SetLocalPosition(rest + path.At(progress));
        };
    };
    return Start(target, seconds, begin);
}

Tween Tween::Path(SceneObject& target, std::vector<Vec3> points, float seconds) {
    return Start(target, seconds, [&target, points = std::move(points)]() mutable {
        // Puts the current position in front unless the path starts there already. This also gives
        // `Spline` the one point it needs when the list is empty.
        if (points.empty() || points.front() != target.Position()) points.insert(points.begin(), target.Position());
        return [&target, path = Spline(points)](float progress) { target.SetPosition(path.At(progress)); };
    });
}

Tween Tween::Value(const Tracked& target, float from, float to, float seconds, std::function<void(float)> apply) {
    return Start(target, seconds, [from, to, apply = std::move(apply)] {
        return [from, to, apply](float progress) { apply(Toward(from, to, progress)); };
    });
}

void Tween::KillAll(const Tracked& target) {
    for (const auto& state : RunLocal<Runner>().states) {
        // Only flagged, not erased, since a step may call this while the runner is walking the
        // list.
        if (state->target == target.Life()) state->ended = true;
    }
}

Tween Tween::SetEase(Ease ease) const {
    // The lock yields null for an empty handle or a state already removed, and the call then does
    // nothing; the other setters rely on this too.
    if (const auto state = mState.lock()) state->ease = ease;
    return *this;
}

Tween Tween::SetLoops(int rounds, LoopMode mode) const {
    if (const auto state = mState.lock()) {
        // `kForever` is negative, so it has to be told apart before the clamp, which turns 0 and
        // other negative counts into 1.
        state->rounds = rounds == kForever ? kForever : std::max(rounds, 1);
        state->mode = mode;
    }
    return *this;
}

Tween Tween::SetUnscaled() const {
    if (const auto state = mState.lock()) state->unscaled = true;
    return *this;
}

Tween Tween::SetCompletion(const Tracked& owner, std::function<void()> callback) const {
    // An ended tween may still be in the list until the pass is over, so the lock alone would not
    // do. A second callback replaces the first.
    if (Running()) {
        const auto state = mState.lock();
        state->completionOwner = owner.Life();
        state->completion = std::move(callback);
    }
    return *this;
}

bool Tween::Running() const {
    const auto state = mState.lock();
    return state && state->Running();
}

void Tween::Kill() const {
    if (const auto state = mState.lock()) state->ended = true;
}

}  // namespace engine
