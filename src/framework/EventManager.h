#pragma once

#include <utility>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/Signal.h"

namespace Veltrix {

/// Marks a struct as an event. Listeners read an event during the call and keep no reference to it.
struct GameEvent {};

/// The event bus. An event reaches the listeners of exactly its own type, inside the poster's call and by the rules of
/// `engine::Signal`:
///     EventManager::AddListener<LGCoinChange>(this, &Wallet::OnCoinChange);
///     EventManager::Broadcast(LGCoinChange{.mNewVal = 5});
class EventManager {
public:
    /// A method of `owner`, or a lambda that lives as long as `owner`. It takes `const Event&` or nothing.
    template <class Event, class Owner, class Callback>
    static engine::Connection AddListener(Owner* owner, Callback callback) {
        return engine::RunLocal<Channel<Event>>().Add(owner, std::move(callback));
    }

    template <class Event, class Method>
    static void RemoveListener(const engine::Tracked* owner, Method method) {
        engine::RunLocal<Channel<Event>>().Remove(owner, method);
    }

    template <class Event>
    static void Broadcast(const Event& event) {
        engine::RunLocal<Channel<Event>>().Invoke(event);
    }

    template <class Event>
    static std::size_t ListenerCount() {
        return engine::RunLocal<Channel<Event>>().Count();
    }

    static void Clear() {
        for (engine::SignalBase* channel : engine::RunLocal<Channels>().all) channel->Clear();
    }

private:
    struct Channels {
        std::vector<engine::SignalBase*> all;
    };

    template <class Event>
    struct Channel : engine::Signal<const Event&> {
        Channel() { engine::RunLocal<Channels>().all.push_back(this); }
    };
};

}  // namespace Veltrix
