/*
 * Connects computed values to their inputs. An input is either a Subject, which calls ReCompute
 * through its observer list, or a signal, whose connection is kept in mEvents. Dispose has to undo
 * both kinds.
 */
#include "framework/StateVal.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Veltrix {

void Subject::Register(Observer& observer) {
    mObservers.emplace_back(&observer);
}

void Subject::UnRegister(const Observer& observer) {
    // Compares addresses and removes the first match only, so an observer registered twice is
    // still told once per Notify.
    const auto found = std::ranges::find(mObservers, &observer, &engine::Handle<Observer>::Get);
    if (found != mObservers.end()) mObservers.erase(found);
}

void Subject::Notify() {
    // A copy, since an observer may read a value that starts to observe this subject on its first read.
    for (const auto observers = mObservers; const auto& observer : observers) {
        if (observer) observer->ReCompute();
    }
}

void StateValBase::AddInput(Subject& subject) {
    subject.Register(*this);
    mSubjects.emplace_back(&subject);
}

void StateValBase::AddInput(engine::Signal<>& changeEvent) {
    mEvents += changeEvent.Add(this, &Observer::ReCompute);
    ++mEventCount;
}

void StateValBase::Dispose() {
    engine::Log::Info("Dispose StateVal mObserveredSubjects:{},mObserveredEvents:{}", mSubjects.size(), mEventCount);
    // The list is emptied before the loop. It has one entry per registration, so repeated inputs
    // are fully undone.
    for (const auto& subject : std::exchange(mSubjects, {})) {
        if (subject) subject->UnRegister(*this);
    }
    mEvents.Clear();
    mEventCount = 0;
}

}  // namespace Veltrix
