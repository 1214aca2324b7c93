#pragma once

#include <concepts>
#include <cstddef>
#include <string_view>
#include <utility>

#include "engine/core/TypeName.h"

namespace engine {

/// A shared note of whether an object still exists. Main thread only.
class Lifeline {
public:
    Lifeline() = default;
    Lifeline(const Lifeline& other) : Lifeline(other.mState) {}
    Lifeline(Lifeline&& other) noexcept : mState(std::exchange(other.mState, nullptr)) {}
    Lifeline& operator=(Lifeline other) noexcept {
        std::swap(mState, other.mState);
        return *this;
    }
    ~Lifeline() {
        if (mState) Release(mState);
    }

    bool Alive() const { return mState && mState->alive; }
    bool operator==(const Lifeline&) const = default;

private:
    friend class Tracked;

    struct State {
        int holders = 0;
        bool alive = true;
    };

    explicit Lifeline(State* state) : mState(state) {
        if (mState) ++mState->holders;
    }
    static void Release(State* state);

    State* mState = nullptr;
};

/// Base of whatever a `Handle` may point to, and of whatever owns listeners or tweens.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    const Lifeline& Life() const { return mLife; }

protected:
    /// Kills every handle now, though the memory may live a little longer.
    void EndLife() { mLife.mState->alive = false; }

private:
    Lifeline mLife;
};

[[noreturn]] void ThrowDeadHandle(std::string_view typeName);
/// Keeps, for the run, why content left out a component of this class, so that whatever then finds none says so by the
/// file and line at fault rather than by the class alone; an empty handle of another class names the first such fault,
/// since what was left out may have been what would fill it.
void NoteLeftOut(std::string_view className, std::string_view why);

/// A pointer that knows when its object is gone: it then tests false, and using it throws.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : mObject(object), mLife(object ? object->Life() : Lifeline()) {}
    template <class U>
    requires(!std::same_as<T, U> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other) : Handle(other.Get()) {}

    /// Null when empty or gone.
    T* Get() const { return mLife.Alive() ? mObject : nullptr; }
    explicit operator bool() const { return mLife.Alive(); }

    T* operator->() const {
        if (!mLife.Alive()) ThrowDeadHandle(FullTypeName<T>());
        return mObject;
    }
    T& operator*() const { return *operator->(); }

    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* mObject = nullptr;
    Lifeline mLife;
};

}  // namespace engine
