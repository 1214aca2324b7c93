#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Runtime.h"
#include "engine/scene/Scene.h"

namespace SingletonFaults {
[[noreturn]] void ThrowNotCreated(std::string_view fullTypeName);
void DestroyDuplicate(engine::Component& duplicate, const engine::Component& registered);
}  // namespace SingletonFaults

class IMVSingleton : public engine::Tracked {};

/// A plain object of which each run has one, made on first use.
template <class T>
class MVSingleton : public IMVSingleton {
public:
    static T& Instance() {
        auto& instance = engine::RunLocal<Slot>().instance;
        if (!instance) instance = std::make_unique<T>();
        return *instance;
    }
    static void DestroyInstance() { engine::RunLocal<Slot>().instance.reset(); }

private:
    struct Slot {
        std::unique_ptr<T> instance;
    };
};

class ILogicSingleton : public engine::Tracked {
public:
    /// `Instance()` already answers while this runs.
    virtual void Init() {}
};

/// A gameplay manager. The launcher creates each one, so that they start in a known order.
template <class T>
class LogicSingleton : public ILogicSingleton {
public:
    /// Replaces any earlier instance.
    static T& Create() {
        auto& instance = engine::RunLocal<Slot>().instance;
        instance = std::make_unique<T>();
        static_cast<ILogicSingleton&>(*instance).Init();
        return *instance;
    }

    /// Logs an error and throws before `Create`.
    static T& Instance() {
        const auto& instance = engine::RunLocal<Slot>().instance;
        if (!instance) SingletonFaults::ThrowNotCreated(engine::FullTypeName<T>());
        return *instance;
    }

    static bool HasInstance() { return engine::RunLocal<Slot>().instance != nullptr; }
    static void DestroyInstance() { engine::RunLocal<Slot>().instance.reset(); }

private:
    struct Slot {
        std::unique_ptr<T> instance;
    };
};

/// A component of which the scene has one. A second one destroys itself and its object when it wakes.
template <class T>
class MVSingletonComponent : public engine::Component {
public:
    /// The one in the scene, or else a new one on an object named after the class.
    static T& Instance() {
        T* instance = engine::RunLocal<Slot>().instance.Get();
        return instance ? *instance : Resolve();
    }

    /// Whether there is an instance; never makes one.
    static bool IsEnabled() { return static_cast<bool>(engine::RunLocal<Slot>().instance); }

protected:
    /// Once, on becoming the instance.
    virtual void InitSingleton() {}

private:
    struct Slot {
        engine::Handle<T> instance;
    };

    static T& Resolve() {
        T* found = engine::Scene::Current().Root().GetInChildren<T>();
        // A new component wakes inside `Add`, and registers itself there.
        if (!found) return engine::SceneObject::Create(std::string(engine::TypeName<T>())).Add<T>();
        engine::RunLocal<Slot>().instance = found;
        static_cast<MVSingletonComponent*>(found)->InitSingleton();
        return *found;
    }

    void Awake() final {
        const MVSingletonComponent& registered = Instance();
        if (&registered != this) SingletonFaults::DestroyDuplicate(*this, registered);
    }
};
