#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <tuple>
#include <typeindex>
#include <utility>

#include "engine/core/Runtime.h"
#include "engine/core/TypeName.h"

/// A queue of events in game time, which the launcher steps once a frame. It is not saved, and events that are due at
/// the same time run in no promised order.
namespace Veltrix::Simulation {

class Event : public std::enable_shared_from_this<Event> {
public:
    virtual ~Event() = default;

    /// Negative when this one is due earlier.
    virtual int CompareTo(const Event& other) const { return (tick > other.tick) - (tick < other.tick); }
    virtual void Execute() = 0;
    virtual bool Precondition() const { return true; }
    virtual void ExecuteEvent() {
        if (Precondition()) Execute();
    }
    /// After its time has come, unless it rescheduled itself.
    virtual void Cleanup() {}
    virtual std::string_view ClassName() const { return "Event"; }

    double tick = 0;           ///< The game time at which it is due.
    bool ShouldCache = false;  ///< Whether `New` may hand it out again once it has run.
};

/// An event whose class has a hook that hears every execution.
template <class T>
class EventOf : public Event {
public:
    static std::function<void(T&)>& OnExecute() { return engine::RunLocal<Hook>().action; }

    void ExecuteEvent() override {
        if (!Precondition()) return;
        Execute();
        if (const auto hook = OnExecute()) hook(static_cast<T&>(*this));
    }
    std::string_view ClassName() const override { return engine::TypeName<T>(); }

private:
    struct Hook {
        std::function<void(T&)> action;
    };
};

class Call : public EventOf<Call> {
public:
    void Cancel() { IsCanceled = true; }

    bool Precondition() const override { return !IsCanceled; }
    void Execute() override;
    void Cleanup() override;

    std::function<void()> Action;
    bool IsCanceled = false;
    bool IsTriggered = false;
};

template <class... Args>
class CallWithArgs : public EventOf<CallWithArgs<Args...>> {
public:
    void Execute() override {
        if (const auto action = Action) std::apply(action, args);
    }
    void Cleanup() override {
        Action = nullptr;
        args = {};
    }

    std::function<void(Args...)> Action;
    std::tuple<Args...> args;
};

namespace detail {
/// An idle event of that class, or null. The class has a pool from then on.
std::shared_ptr<Event> TakeIdle(std::type_index eventClass);

template <class T>
struct InstanceRegister {
    std::shared_ptr<T> instance = std::make_shared<T>();
};
}  // namespace detail

template <class T>
std::shared_ptr<T> New() {
    const auto idle = detail::TakeIdle(typeid(T));
    return idle ? std::static_pointer_cast<T>(idle) : std::make_shared<T>();
}

/// For an event that is not in the queue, such as the one that is running.
void Reschedule(Event& event, float delay);

template <class T>
std::shared_ptr<T> Schedule(float delay) {
    auto event = New<T>();
    Reschedule(*event, delay);
    return event;
}

/// The action can also be set afterwards, on the returned call.
std::shared_ptr<Call> ScheduleCall(float delay, std::function<void()> action = {});

/// Runs every event that is due, those queued meanwhile included. Returns how many are left.
int Tick();
void Clear();

/// One shared object of each class, for events to work on. Null after `DestroyModel`.
template <class T>
std::shared_ptr<T> GetModel() {
    return engine::RunLocal<detail::InstanceRegister<T>>().instance;
}

template <class T>
void SetModel(std::shared_ptr<T> instance) {
    engine::RunLocal<detail::InstanceRegister<T>>().instance = std::move(instance);
}

template <class T>
void DestroyModel() {
    SetModel<T>(nullptr);
}

}  // namespace Veltrix::Simulation
