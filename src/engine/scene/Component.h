#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {

class Component;
class SceneObject;

/// What the engine knows of a component class.
struct ComponentClass {
    std::string_view name;
    std::unique_ptr<Component> (*create)();
    std::vector<Field> (*fields)(Component&);
};

template <class T>
inline constexpr ComponentClass kClassOf{
    TypeName<T>(),
    []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
    [](Component& component) { return FieldsOf(static_cast<T&>(component)); },
};

/// A behaviour on a scene object. Its constructor only sets defaults, since templates hold components that never
/// wake; set-up belongs in `Awake`. A copy takes the described fields and nothing else.
class Component : public Tracked {
public:
    SceneObject& Object() const { return *mObject; }
    const ComponentClass& Class() const { return *mClass; }
    std::vector<Field> FieldList() { return mClass->fields(*this); }

    bool Enabled() const { return mEnabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object that is active in the scene: between `OnEnable` and `OnDisable`.
    bool IsActive() const { return mActive; }

    /// Runs the first step at once. The routine stops when the object is deactivated or this is destroyed.
    RoutineHandle StartRoutine(Routine routine);
    /// Calls `action` after some game time, also on an inactive object, unless this is destroyed first.
    RoutineHandle CallAfter(float seconds, std::function<void()> action);

    /// At the end of the frame.
    void Destroy();

protected:
    /// Once, when the object is first active. Every field of the whole instance is bound by then.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first `Update`.
    virtual void Start() {}
    virtual void OnDisable() {}
    /// Only after `Awake`, and not when the run ends.
    virtual void OnDestroy() {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}
    /// The object, or one above it, has moved to another parent or another place among its siblings.
    virtual void OnParentChanged() {}
    /// A direct child was added, removed, reordered, activated or deactivated.
    virtual void OnChildrenChanged() {}

private:
    friend class Scene;
    friend class SceneObject;

    /// Every frame while active. A class that does not override it drops off the scene's list at the first call.
    virtual void Update() { mUpdates = false; }

    void Wake();
    void RefreshActive();
    void StopRoutines();
    void Retire();

    SceneObject* mObject = nullptr;
    const ComponentClass* mClass = nullptr;
    std::vector<RoutineHandle> mRoutines;
    bool mEnabled = true;
    bool mAwake = false;
    bool mActive = false;
    bool mStarted = false;
    bool mUpdates = true;
    bool mListed = false;
    bool mRetired = false;
};

/// The component classes that templates may name.
class ComponentRegistry {
public:
    template <class... Classes>
    void Add() {
        (Add(kClassOf<Classes>), ...);
    }
    const ComponentClass* Find(std::string_view name) const;

private:
    void Add(const ComponentClass& componentClass);

    std::vector<const ComponentClass*> mClasses;
};

}  // namespace engine
