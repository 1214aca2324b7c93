#pragma once

#include <optional>
#include <utility>

#include "engine/core/OrderedMap.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"

namespace Veltrix {

/// A machine whose states are the members of an enum and whose behaviour is methods of the subclass. Its constructor
/// lists them; a phase that is left out does nothing:
///     Bind(CustomerState::Move, {.enter = &Customer::Move_EnterState, .update = &Customer::Move_SuperUpdate});
template <class State, class Base>
class StateMachine : public Base {
public:
    /// Empty before the first transition.
    std::optional<State> currentState() const { return mCurrent; }
    std::optional<State> lastState() const { return mLast; }
    /// Game time.
    double timeEnteredState() const { return mTimeEntered; }

    /// Always a transition, also into the state it is in. The exit handler already sees the new state.
    void SetCurrentState(State state) {
        mLast = std::exchange(mCurrent, state);
        mTimeEntered = engine::Time::Now();
        std::exchange(mBound.exit, {}).Run(*this);
        const Handlers* handlers = mHandlers.Find(*mCurrent);
        mBound = handlers ? *handlers : Handlers{};
        mBound.enter.Run(*this);
    }

    /// The owner calls this once a frame.
    void StateUpdate() {
        EarlyGlobalSuperUpdate();
        mBound.update.Run(*this);
        LateGlobalSuperUpdate();
    }

protected:
    /// A method of the subclass, or nothing.
    class Handler {
    public:
        Handler() = default;
        template <class Owner>
        Handler(void (Owner::*method)()) : mMethod(static_cast<void (StateMachine::*)()>(method)) {}

        void Run(StateMachine& machine) const {
            if (mMethod) (machine.*mMethod)();
        }

    private:
        void (StateMachine::*mMethod)() = nullptr;
    };

    struct Handlers {
        Handler enter, update, exit;
    };

    void Bind(State state, Handlers handlers) { mHandlers[state] = handlers; }

    virtual void EarlyGlobalSuperUpdate() {}
    virtual void LateGlobalSuperUpdate() {}

private:
    engine::OrderedMap<State, Handlers> mHandlers;
    Handlers mBound;
    std::optional<State> mCurrent;
    std::optional<State> mLast;
    double mTimeEntered = 0;
};

template <class State>
using MVStateMachine = StateMachine<State, engine::Component>;

/// The same for an object that is not in the scene.
template <class State>
using MVPureStateMachine = StateMachine<State, engine::Tracked>;

}  // namespace Veltrix
