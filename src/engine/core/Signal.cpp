/*
 * Keeps the listeners of a signal in a list that is replaced, never edited, so an Invoke under way
 * keeps iterating over its own snapshot. Removal only flags a listener. Append and Snapshot then
 * build a list without the flagged ones and those whose owner is gone.
 */
#include "engine/core/Signal.h"

#include <algorithm>
#include <iterator>

namespace engine {
namespace {

bool Listens(const std::shared_ptr<ListenerBase>& listener) {
    return !listener->removed && listener->owner.Alive();
}

}  // namespace

void Subscriptions::Clear() {
    for (const Connection& connection : mConnections) {
        if (const auto listener = connection.lock()) listener->removed = true;
    }
    mConnections.clear();
}

std::shared_ptr<ListenerBase> SignalBase::Find(const Tracked& owner, const ListenerBase::MethodId& method) const {
    if (!mListeners) return nullptr;
    for (const auto& listener : *mListeners) {
        // Flagged listeners are passed over, so a method can be added again right after its
        // removal.
        if (!listener->removed && listener->owner == owner.Life() && listener->method == method) return listener;
    }
    return nullptr;
}

void SignalBase::Append(std::shared_ptr<ListenerBase> listener) {
    List listeners = Remaining();
    listeners.push_back(std::move(listener));
    mListeners = std::make_shared<const List>(std::move(listeners));
}

std::shared_ptr<const SignalBase::List> SignalBase::Snapshot() {
    // Copies only when a listener has dropped out; otherwise successive calls share one list.
    if (mListeners && !std::ranges::all_of(*mListeners, Listens))
        mListeners = std::make_shared<const List>(Remaining());
    return mListeners;
}

SignalBase::List SignalBase::Remaining() const {
    List remaining;
    if (mListeners) std::ranges::copy_if(*mListeners, std::back_inserter(remaining), Listens);
    return remaining;
}

}  // namespace engine
