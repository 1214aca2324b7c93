/*
 * Carries a component through its life: waking, switching on and off, and retiring.
 * `RefreshActive` compares the state it should have with the one it last had, and calls a hook
 * only on a change. Destruction is only queued here, for the scene to carry out.
 */
#include "engine/scene/Component.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Runtime.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Both parameters are taken by value, so the coroutine keeps the action alive while it waits.
Routine Delayed(float seconds, std::function<void()> action) {
    co_await Seconds(seconds);
    action();
}

}  // namespace

void Component::SetEnabled(bool enabled) {
    mEnabled = enabled;
    RefreshActive();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!mObject->IsActive()) {
        Log::Error("{} cannot start a routine on the inactive object {}", mClass->name, mObject->Path());
        return {};
    }
    // Drops finished routines, so that the list does not grow with each start.
    std::erase_if(mRoutines, [](const RoutineHandle& each) { return !each.Running(); });
    return RunLocal<Scheduler>().Start(std::move(routine), Life(), mClass->name, &mRoutines);
}

RoutineHandle Component::CallAfter(float seconds, std::function<void()> action) {
    // `mRoutines` is not passed here, so `StopRoutines` does not reach the call when the object is
    // deactivated.
    return RunLocal<Scheduler>().Start(Delayed(seconds, std::move(action)), Life(), mClass->name);
}

void Component::Destroy() {
    Scene::Current().mDoomedComponents.emplace_back(this);
}

void Component::Wake() {
    if (mAwake || mRetired || !mObject->IsActive()) return;
    // Set before the hook runs, so that a refresh from within `Awake` does not call it again.
    mAwake = true;
    Guarded(mClass->name, [this] { Awake(); });
}

void Component::RefreshActive() {
    Wake();
    const bool active = mAwake && mEnabled && !mRetired && mObject->IsActive();
    // The new state is stored before any hook, so a nested refresh sees it and does not repeat the
    // call.
    if (std::exchange(mActive, active) == active) return;
    if (active) Scene::Current().Enlist(*this);
    Guarded(mClass->name, [&] { active ? OnEnable() : OnDisable(); });
}

void Component::StopRoutines() {
    for (RoutineHandle& routine : mRoutines) routine.Stop();
    mRoutines.clear();
}

void Component::Retire() {
    if (std::exchange(mRetired, true)) return;
    // With `mRetired` set this can only switch off, so `OnDisable` comes before `OnDestroy`.
    RefreshActive();
    if (mAwake) Guarded(mClass->name, [this] { OnDestroy(); });
}

const ComponentClass* ComponentRegistry::Find(std::string_view name) const {
    const auto found = std::ranges::find(mClasses, name, &ComponentClass::name);
    return found == mClasses.end() ? nullptr : *found;
}

void ComponentRegistry::Add(const ComponentClass& componentClass) {
    const ComponentClass* known = Find(componentClass.name);
    // Adding the same class again does nothing; only a different class under a known name throws.
    if (known == &componentClass) return;
    if (known) throw std::logic_error(fmt::format("two component classes are named {}", componentClass.name));
    mClasses.push_back(&componentClass);
}

}  // namespace engine
