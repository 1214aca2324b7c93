#pragma once

#include <any>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Signal.h"
#include "framework/Singleton.h"

namespace Veltrix {

NAMED_ENUM(SendType, LoadingProgress = 1, UnlockAllView = 2, FactoryChange = 3);

using SendArgs = std::vector<std::any>;

/// A broadcaster of messages that are told apart by an enum value. It follows the rules of `engine::Signal`.
template <class Type, class Derived>
class BaseSend : public MVSingleton<Derived> {
public:
    /// A method of `owner`, or a lambda that lives as long as `owner`. It takes `const SendArgs&` or nothing.
    template <class Owner, class Callback>
    static engine::Connection RegisterMsg(Type type, Owner* owner, Callback callback) {
        return Channel(type).Add(owner, std::move(callback));
    }

    template <class Method>
    static void UnregisterMsg(Type type, const engine::Tracked* owner, Method method) {
        Channel(type).Remove(owner, method);
    }

    static void SendMsg(Type type, const SendArgs& args = {}) { Channel(type).Invoke(args); }

private:
    static engine::Signal<const SendArgs&>& Channel(Type type) {
        return static_cast<BaseSend&>(Derived::Instance()).mBroadcastTable[type];
    }

    std::map<Type, engine::Signal<const SendArgs&>> mBroadcastTable;
};

class Send : public BaseSend<SendType, Send> {};

}  // namespace Veltrix
