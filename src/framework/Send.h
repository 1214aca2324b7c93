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
    template <class Owner, class Callback>
    engine::Connection BaseRegisterMsg(Type type, Owner* owner, Callback callback) {
        return mBroadcastTable[type].Add(owner, std::move(callback));
    }

    template <class Method>
    void BaseUnregisterMsg(Type type, const engine::Tracked* owner, Method method) {
        mBroadcastTable[type].Remove(owner, method);
    }

    void BaseSendMsg(Type type, const SendArgs& args) { mBroadcastTable[type].Invoke(args); }

private:
    std::map<Type, engine::Signal<const SendArgs&>> mBroadcastTable;
};

/// The game's broadcaster.
class Send : public BaseSend<SendType, Send> {
public:
    /// A method of `owner`, or a lambda that lives as long as `owner`. It takes `const SendArgs&` or nothing.
    template <class Owner, class Callback>
    static engine::Connection RegisterMsg(SendType type, Owner* owner, Callback callback) {
        return Instance().BaseRegisterMsg(type, owner, std::move(callback));
    }

    template <class Method>
    static void UnregisterMsg(SendType type, const engine::Tracked* owner, Method method) {
        Instance().BaseUnregisterMsg(type, owner, method);
    }

    static void SendMsg(SendType type, const SendArgs& args = {}) { Instance().BaseSendMsg(type, args); }
};

}  // namespace Veltrix
