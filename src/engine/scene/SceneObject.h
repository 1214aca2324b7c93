#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

enum class Inactive { Skip, Include };

/// Which placement survives a change of parent.
enum class Keep { World, Local };

/// A named node of the scene, with its transform, its components and its children.
class SceneObject final : public Tracked {
public:
    using ChildList = std::vector<std::unique_ptr<SceneObject>>;
    using ComponentList = std::vector<std::unique_ptr<Component>>;

    /// A new, active, empty object; at the top of the scene when it has no parent.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    /// A copy of `source` and all below it, placed under `parent` as `source` is under its own. References within
    /// the source point into the copy, and its active components are awake when this returns.
    static SceneObject& Instantiate(const SceneObject& source, SceneObject* parent = nullptr);

    ~SceneObject() override;

    /// At the end of the frame.
    void Destroy();
    /// At once. The memory stays until the end of the frame, so a component may destroy its own object.
    void DestroyNow();

    const std::string& Name() const { return mName; }
    void SetName(std::string name) { mName = std::move(name); }
    /// The names from the top down, joined by '/'.
    std::string Path() const;
    /// The content files whose text made it, as "Hospital/UI/Win_Main.yaml, Kit/HudButton.yaml and
    /// Kit/ButtonFace.yaml": the template it stands in and each that it includes in turn. Empty for what code made.
    std::string_view MadeBy() const { return mMadeBy ? std::string_view(mMadeBy->first) : std::string_view(); }
    /// The last of those, which gives it its own parts; empty for what code made.
    std::string_view MadeLastBy() const { return mMadeBy ? std::string_view(mMadeBy->second) : std::string_view(); }

    int Layer() const { return mLayer; }
    void SetLayer(int layer) { mLayer = layer; }

    /// The object's own switch.
    bool ActiveSelf() const { return mActiveSelf; }
    /// Switched on, as is everything above it.
    bool IsActive() const { return mActive; }
    void SetActive(bool active);

    /// Null at the top of the scene.
    SceneObject* Parent() const { return mParent && !mParent->mIsSceneRoot ? mParent : nullptr; }
    /// Makes this the last child of `parent`, or of the scene when that is null.
    void SetParent(SceneObject* parent, Keep keep = Keep::World);
    bool IsUnder(const SceneObject& ancestor) const;
    const ChildList& Children() const { return mChildren; }
    int ChildCount() const { return static_cast<int>(mChildren.size()); }
    /// Throws when there is no such child.
    SceneObject& Child(int index) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    /// The descendant at a path of direct children, as in "Body/Head", or null.
    SceneObject* Find(std::string_view path) const;

    Vec3 LocalPosition() const { return mPosition; }
    Quat LocalRotation() const { return mRotation; }
    Vec3 LocalEuler() const { return ToEuler(mRotation); }
    Vec3 LocalScale() const { return mScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return Vec3(LocalToWorld()[3]); }
    Quat Rotation() const;
    Vec3 Euler() const { return ToEuler(Rotation()); }
    /// The product of the scales from the top down; exact unless a turned child is scaled unevenly.
    Vec3 WorldScale() const;
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }

    const Mat4& LocalToWorld() const {
        if (mStale) Recompute();
        return mLocalToWorld;
    }
    Vec3 TransformPoint(Vec3 local) const { return Vec3(LocalToWorld() * Vec4(local, 1)); }
    /// An axis scaled to nothing gives 0.
    Vec3 InverseTransformPoint(Vec3 world) const;

    const ComponentList& Components() const { return mComponents; }

    /// On an active object the component wakes inside this call. Throws `ContentError`, adding nothing, when the object
    /// lacks a component that the new one must find on it.
    template <class T>
    T& Add() {
        return static_cast<T&>(Add(kClassOf<T>));
    }
    Component& Add(const ComponentClass& componentClass);

    /// The first component of a class or interface, or null.
    template <class T>
    T* Get() const {
        for (const auto& component : mComponents) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    /// Throws when there is none.
    template <class T>
    T& Require() const {
        T* found = Get<T>();
        if (!found) ThrowMissing(TypeName<T>());
        return *found;
    }

    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }

    /// Here or above.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !mParent ? found : mParent->GetInParents<T>();
    }

    /// Here or below, depth first in child order. The object searched from counts even while it is inactive.
    template <class T>
    T* GetInChildren(Inactive inactive = Inactive::Skip) const {
        if (T* found = Get<T>()) return found;
        for (const auto& child : mChildren) {
            if (!child->Searched(inactive)) continue;
            if (T* found = child->GetInChildren<T>(inactive)) return found;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<T*> found;
        Collect(found, inactive);
        return found;
    }

private:
    friend class Component;
    friend class Scene;
    friend class TemplateBuilder;
    class Copier;

    explicit SceneObject(std::string name) : mName(std::move(name)) {}

    bool Searched(Inactive inactive) const { return mActiveSelf || inactive == Inactive::Include; }

    template <class T>
    void Collect(std::vector<T*>& found, Inactive inactive) const {
        for (const auto& component : mComponents) {
            if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
        for (const auto& child : mChildren) {
            if (child->Searched(inactive)) child->Collect(found, inactive);
        }
    }

    [[noreturn]] void ThrowMissing(std::string_view className) const;
    std::unique_ptr<SceneObject> Copy() const;
    Component& Attach(const ComponentClass& componentClass);
    SceneObject& Adopt(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> Detach();
    void RefreshActive();
    void SpreadActive(std::vector<Component*>& affected);
    void EndLives();
    void Notify(void (Component::*notice)());
    void NotifyMoved();
    void MarkStale();
    void Recompute() const;

    /// The components that its template had to leave out, each as its class and why, so that what asks for one hears
    /// where the fault lies. Shared by the template and its copies.
    using LostList = std::vector<std::pair<std::string_view, std::string>>;

    std::string mName;
    SceneObject* mParent = nullptr;
    ChildList mChildren;
    ComponentList mComponents;
    std::shared_ptr<const LostList> mLost;
    /// The list of the files that made it and the last of them, shared by all that the same files made, for the run.
    const std::pair<const std::string, std::string>* mMadeBy = nullptr;
    Vec3 mPosition{0};
    Quat mRotation = kNoRotation;
    Vec3 mScale{1};
    mutable Mat4 mLocalToWorld{1};
    mutable Quat mWorldRotation = kNoRotation;
    mutable bool mStale = true;
    int mLayer = 0;
    bool mActiveSelf = true;
    bool mActive = false;
    bool mIsSceneRoot = false;
    bool mRetired = false;
};

}  // namespace engine
