#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {

/// What every listener has, whatever its arguments.
struct ListenerBase {
    /// The bytes of a method pointer; all zero for a lambda, which equals no other listener.
    using MethodId = std::array<std::byte, sizeof(void (Tracked::*)())>;

    Lifeline owner;
    MethodId method{};
    bool removed = false;
};

/// Names one listener, so that it can be removed without its list at hand. Dropping it removes nothing.
using Connection = std::weak_ptr<ListenerBase>;

/// Listeners that are dropped together: by `Clear`, or when this goes.
class Subscriptions {
public:
    Subscriptions() = default;
    Subscriptions(const Subscriptions&) = delete;
    Subscriptions& operator=(const Subscriptions&) = delete;
    ~Subscriptions() { Clear(); }

    void operator+=(Connection connection) { mConnections.push_back(std::move(connection)); }
    void Clear();

private:
    std::vector<Connection> mConnections;
};

/// The part of `Signal` that does not depend on the arguments.
class SignalBase {
public:
    SignalBase() = default;
    SignalBase(const SignalBase&) = delete;
    SignalBase& operator=(const SignalBase&) = delete;

    template <class Method>
    void Remove(const Tracked* owner, Method method) {
        if (const auto listener = Find(*owner, IdOf(method))) listener->removed = true;
    }
    void Clear() { mListeners.reset(); }
    /// The listeners that would hear the next call.
    std::size_t Count() const { return Remaining().size(); }

protected:
    using List = std::vector<std::shared_ptr<ListenerBase>>;

    template <class Method>
    static ListenerBase::MethodId IdOf(Method method) {
        static_assert(std::is_member_function_pointer_v<Method>);
        ListenerBase::MethodId id{};
        std::memcpy(id.data(), &method, id.size());
        return id;
    }

    std::shared_ptr<ListenerBase> Find(const Tracked& owner, const ListenerBase::MethodId& method) const;
    void Append(std::shared_ptr<ListenerBase> listener);
    /// The listeners of this moment; later changes leave the result as it is.
    std::shared_ptr<const List> Snapshot();

private:
    List Remaining() const;

    std::shared_ptr<const List> mListeners;
};

/// An event with a list of listeners, which run in the order they were added and end with their owner.
///
/// A listener added or removed during `Invoke` counts from the next one. An exception stops the remaining
/// listeners and reaches the caller. A listener takes all of the arguments or none.
template <class... Args>
class Signal : public SignalBase {
public:
    /// Adds a method of `owner`, unless it is listening already, or a lambda that lives as long as `owner`.
    template <class Owner, class Callback>
    Connection Add(Owner* owner, Callback callback) {
        auto listener = std::make_shared<Listener>();
        listener->owner = owner->Life();
        if constexpr (std::is_member_function_pointer_v<Callback>) {
            listener->method = IdOf(callback);
            if (auto known = Find(*owner, listener->method)) return known;
            listener->call = Adapt(std::bind_front(callback, owner));
        } else {
            listener->call = Adapt(std::move(callback));
        }
        Append(listener);
        return listener;
    }

    void Invoke(Args... args) {
        const auto listeners = Snapshot();
        if (!listeners) return;
        for (const auto& listener : *listeners) {
            if (listener->owner.Alive()) static_cast<Listener&>(*listener).call(args...);
        }
    }

private:
    struct Listener : ListenerBase {
        std::function<void(Args...)> call;
    };

    template <class Callback>
    static auto Adapt(Callback callback) {
        if constexpr (std::is_invocable_v<Callback&, Args...>) {
            return callback;
        } else {
            return [callback = std::move(callback)](Args...) mutable { callback(); };
        }
    }
};

}  // namespace engine
