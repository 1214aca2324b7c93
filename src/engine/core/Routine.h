#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>

namespace engine {

struct Fiber;

/// What a routine waits for. Make one with `NextFrame`, `Seconds` or `EndOfFrame`.
struct Wait {
    enum class Kind { GameTime, EndOfFrame };
    Kind kind = Kind::GameTime;
    float seconds = 0;
};

inline Wait NextFrame() {
    return {};
}

/// Game time, and at least until the next frame.
inline Wait Seconds(float seconds) {
    return {Wait::Kind::GameTime, seconds};
}

/// Until this frame has been drawn.
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

/// Tells one routine from every other, also after it has been handed to whatever runs it.
enum class RoutineId : std::uint64_t { None };

/// A coroutine that waits across frames. Nothing runs until `Component::StartRoutine` starts it or another routine
/// awaits it; an awaited routine runs in place, as a function call would.
///
/// Take parameters by value, and do not make a routine of a capturing lambda: both would dangle after a wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    /// Suspends the routine; the scheduler has been told what to do next.
    struct Suspension : std::suspend_always {
        promise_type& promise;
        void await_resume() const;
    };

    struct promise_type {
        static RoutineId NewId();

        Fiber* fiber = nullptr;
        RoutineId id = NewId();
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
        Suspension await_transform(Wait wait);
        Suspension await_transform(Routine inner);
    };

    Routine(Routine&& other) noexcept : mCoroutine(std::exchange(other.mCoroutine, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(mCoroutine, other.mCoroutine);
        return *this;
    }
    ~Routine() {
        if (mCoroutine) mCoroutine.destroy();
    }

    /// `None` once the routine has been handed on.
    RoutineId Id() const { return mCoroutine ? mCoroutine.promise().id : RoutineId::None; }

private:
    friend struct Fiber;
    explicit Routine(Coroutine coroutine) : mCoroutine(coroutine) {}

    Coroutine mCoroutine;
};

/// Names a started routine or a delayed call. Dropping it stops nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<Fiber> fiber) : mFiber(std::move(fiber)) {}

    bool Running() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop();

private:
    std::weak_ptr<Fiber> mFiber;
};

}  // namespace engine
