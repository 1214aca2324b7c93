/*
 * Runs routines as fibers, each a stack of coroutines. Awaiting a Wait records a pause, and
 * awaiting another routine pushes it on the stack; Step resumes the top until there is a pause or
 * the stack is empty. A failure passes down the stack through the promise of the routine that was
 * waiting. The scheduler owns the fibers and handles only observe them, so a handle finds nothing
 * once Resume has swept its fiber away.
 */
#include "engine/core/Scheduler.h"

#include <atomic>
#include <optional>

#include "engine/core/Runtime.h"

namespace engine {

/// A started routine, with the routines that it is awaiting on top of it.
struct Fiber {
    /// Keeps a wait of 0.1 s at six frames of 1/60 s, however the sum rounds.
    static constexpr double kRoundingSlack = 1e-6;

    struct Pause {
        Wait::Kind kind;
        double dueTime;
        std::int64_t firstFrame;
    };

    // Popped from the top, since an inner routine may refer to locals of the one that awaits it.
    ~Fiber() {
        while (!stack.empty()) stack.pop_back();
    }

    bool Running() const { return !stopped && !stack.empty() && owner.Alive(); }

    bool IsDue(Wait::Kind kind, const FrameClock& clock) const {
        return pause && pause->kind == kind && clock.now >= pause->dueTime && clock.frame >= pause->firstFrame;
    }

    void Push(Routine routine) {
        routine.mCoroutine.promise().fiber = this;
        stack.push_back(std::move(routine));
    }

    // A GameTime wait cannot end in the frame it began, even at 0 s. A wait of 0.1 s begun at 2.0
    // in frame 120 is due from 2.099999 on, and not before frame 121. An EndOfFrame wait may end
    // in the same frame, as its pass comes later.
    void PauseFor(Wait wait) {
        const FrameClock& clock = Runtime::Current().Clock();
        const int framesAhead = wait.kind == Wait::Kind::GameTime ? 1 : 0;
        pause = {wait.kind, clock.now + wait.seconds - kRoundingSlack, clock.frame + framesAhead};
    }

    void Step() {
        pause.reset();
        while (!pause && !stack.empty()) {
            // The handle is copied because resuming may push an inner routine and move the stack's
            // elements.
            const Routine::Coroutine top = stack.back().mCoroutine;
            top.resume();
            // When an inner routine finishes there is no pause, so the one below it goes on within
            // this same step.
            if (top.done()) Return(top.promise().failure);
        }
    }

    void Return(std::exception_ptr failure) {
        // This destroys the coroutine and its promise; the failure survives because it was passed
        // by value.
        stack.pop_back();
        if (!stack.empty()) {
            stack.back().mCoroutine.promise().failure = std::move(failure);
        } else if (failure) {
            Guarded(ownerName, [&] { std::rethrow_exception(failure); });
        }
    }

    std::vector<Routine> stack;
    std::optional<Pause> pause;
    Lifeline owner;
    std::string_view ownerName;
    bool stopped = false;
};

RoutineId Routine::promise_type::NewId() {
    static std::atomic<std::uint64_t> last = 0;
    return RoutineId(++last);
}

Routine::Suspension Routine::promise_type::await_transform(Wait wait) {
    fiber->PauseFor(wait);
    return {{}, *this};
}

Routine::Suspension Routine::promise_type::await_transform(Routine inner) {
    fiber->Push(std::move(inner));
    return {{}, *this};
}

void Routine::Suspension::await_resume() const {
    // Taking the failure out of the promise keeps it from being thrown again at the next await,
    // should the routine catch it.
    if (promise.failure) std::rethrow_exception(std::exchange(promise.failure, nullptr));
}

bool RoutineHandle::Running() const {
    const auto fiber = mFiber.lock();
    return fiber && fiber->Running();
}

void RoutineHandle::Stop() {
    // Only a flag, since the routine may be the one running now. It then goes on to its next
    // pause, and the sweep in Resume destroys it.
    if (const auto fiber = mFiber.lock()) fiber->stopped = true;
}

RoutineHandle Scheduler::Start(Routine routine, Lifeline owner, std::string_view ownerName,
                               std::vector<RoutineHandle>* group) {
    // A copy of the pointer, not a reference: the first step may start other routines and so
    // reallocate mFibers.
    const auto fiber = mFibers.emplace_back(std::make_shared<Fiber>());
    fiber->owner = std::move(owner);
    fiber->ownerName = ownerName;
    fiber->Push(std::move(routine));
    if (group) group->emplace_back(fiber);
    fiber->Step();
    return RoutineHandle(fiber);
}

void Scheduler::Resume(Wait::Kind kind) {
    const FrameClock& clock = Runtime::Current().Clock();
    // Those started meanwhile have had their first step and wait for the next pass.
    for (std::size_t i = 0, count = mFibers.size(); i < count; ++i) {
        Fiber& fiber = *mFibers[i];
        // A fiber whose owner is gone is not stepped, even when its wait is over.
        if (fiber.IsDue(kind, clock) && fiber.Running()) fiber.Step();
    }
    std::erase_if(mFibers, [](const auto& fiber) { return !fiber->Running(); });
}

}  // namespace engine
