#pragma once

#include <string>

#include "engine/core/Runtime.h"
#include "engine/scene/Scene.h"

/// The bundle has singleton bases of its own, so that it needs nothing of the game that carries it.
namespace Tequora::Bundles::Internal {

class ISingleton : public engine::Tracked {};

/// A plain object that is made on first use and lasts for the run.
template <class T>
class Singleton : public ISingleton {
public:
    static T& Instance() { return engine::RunLocal<T>(); }
};

/// A component of which the scene keeps one. When it has none, the first use makes it on an object of its own.
template <class T>
class SingletonComponent : public engine::Component {
public:
    static T& Instance() {
        engine::Handle<T>& instance = engine::RunLocal<Slot>().instance;
        if (!instance) instance = engine::Scene::Current().Root().GetInChildren<T>();
        if (!instance) instance = &engine::SceneObject::Create(std::string(engine::TypeName<T>())).template Add<T>();
        return *instance;
    }

protected:
    void Awake() override {
        if (&Instance() == this) return;
        Destroy();
        Object().Destroy();
        engine::Log::Warning("has instance destory {}", engine::TypeName<T>());
    }

private:
    struct Slot {
        engine::Handle<T> instance;
    };
};

}  // namespace Tequora::Bundles::Internal
