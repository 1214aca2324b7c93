#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/scene/Template.h"

/// Short cuts for scene objects and their tree.
namespace Util {

/// These change the local placement.
void SetPosX(engine::SceneObject& object, float x);
void SetPosY(engine::SceneObject& object, float y);
void SetPosZ(engine::SceneObject& object, float z);
void SetRotX(engine::SceneObject& object, float angle);
void SetRotY(engine::SceneObject& object, float angle);
void SetRotZ(engine::SceneObject& object, float angle);
void SetScale(engine::SceneObject& object, float scale);

/// Sets the world rotation to `UpForwardQuat`, unless the two directions are parallel.
void UpLookRotationByDir(engine::SceneObject& object, engine::Vec3 up, engine::Vec3 forward, bool fixUp);
void UpLookRotation(engine::SceneObject& object, engine::Vec3 upPoint, engine::Vec3 forwardPoint, bool fixUp);

void SetExpandActive(engine::SceneObject& object, bool isActive);
void SetLayerRecursively(engine::SceneObject& object, int layer);
/// At once, or at the end of the frame.
void ClearChildren(engine::SceneObject& parent, bool clearImmediate = false);

/// An instance at the world's origin, unturned. A path with no template throws.
engine::SceneObject& AddGameObj(engine::SceneObject* parent, std::string_view filePath);
engine::SceneObject& AddGameObj(engine::SceneObject* parent, const engine::Template& source);
/// An instance that is placed under `parent` as its template says.
engine::SceneObject& AddUIObj(engine::SceneObject* parent, std::string_view filePath);

/// -1 when it is no direct child.
int ChildIndex(const engine::SceneObject& parent, const engine::SceneObject& child);
/// The descendant at that path below `parent`, or else below any of its descendants, depth first; or null.
engine::SceneObject* FindRecurse(const engine::SceneObject& parent, std::string_view child);

template <class T>
T& AddMissingComponent(engine::SceneObject& object) {
    return object.GetOrAdd<T>();
}

template <class T>
T* AddMissingComponent(const engine::Component* sibling) {
    return sibling ? &sibling->Object().GetOrAdd<T>() : nullptr;
}

template <class T>
T* GetChildControl(const engine::SceneObject& object, std::string_view path) {
    const engine::SceneObject* child = object.Find(path);
    return child ? child->Get<T>() : nullptr;
}

/// On a new object named after the class.
template <class T>
T& NewComWithGO() {
    return engine::SceneObject::Create(std::string(engine::TypeName<T>())).Add<T>();
}

/// A copy that shares whatever the object only points to. It is of the class that the caller sees.
template <class T>
T MemberwiseCopy(const T& object) {
    return object;
}

/// With its namespaces, as in "K417Hospital::Factory".
std::string ClassName(const std::type_info& type);

/// Logs a line that is tagged with the class of its source: its own class, even where the caller sees a base.
template <class T>
void Log(const T& source, std::string_view message) {
    engine::Log::Info("[{}] {}", ClassName(typeid(source)), message);
}

template <class T>
void LogWarning(const T& source, std::string_view message) {
    engine::Log::Warning("[{}] {}", ClassName(typeid(source)), message);
}

}  // namespace Util
