#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Template.h"
#include "framework/Singleton.h"

/// Keeps instances of templates for reuse. A template is known by the last part of its path, and its instances by the
/// name `<that>(Clone)`, which their users must leave alone. A reused instance keeps whatever its last user left on it.
class ObjectPool : public MVSingleton<ObjectPool> {
public:
    /// Makes the object under which idle instances wait.
    void Init();
    /// It then serves every path that ends in its name. A second one of a name replaces the first.
    void RegTemplate(const engine::Asset<engine::Template>& source);

    /// An active instance, under the pool's root when there is no parent. Null when the template cannot be loaded,
    /// which is logged once.
    engine::SceneObject* Get(std::string_view templatePath, engine::SceneObject* parent = nullptr,
                             bool isResetPos = false);
    engine::SceneObject* Get(std::string_view path, std::string_view templateName,
                             engine::SceneObject* parent = nullptr, bool isResetPos = false);

    /// As `Get`, for an instance that must hold a `T`. One that lacks it is logged the first time, by its template's
    /// file, and the pool takes it back, so that asking again makes nothing more.
    template <class T>
    T* GetWith(std::string_view path, std::string_view templateName, engine::SceneObject* parent = nullptr,
               bool isResetPos = false);

    /// The file of the template that the object, or the nearest instance above it, was made from; empty for none.
    std::string FileOf(const engine::SceneObject& object) const;
    /// The template that `Get` would copy for the path, without making an instance. Null as for `Get`.
    const engine::Template* TemplateAt(std::string_view templatePath);
    engine::SceneObject& Recycle(engine::SceneObject& instance, bool isResetParent = true);

    /// Null before `Init`.
    engine::SceneObject* PoolTrans() const { return mPoolTrans.Get(); }
    engine::SceneObject* GetTrans() const { return PoolTrans(); }

    /// Forgets templates and idle instances; the instances stay in the scene.
    void Clear();

private:
    engine::SceneObject* TakeIdle(std::string_view name);
    const engine::Template* TemplateOf(std::string_view key, std::string_view path);

    std::map<std::string, std::vector<engine::Handle<engine::SceneObject>>, std::less<>> mIdle;
    std::map<std::string, engine::Asset<engine::Template>, std::less<>> mTemplates;
    engine::Handle<engine::SceneObject> mPoolTrans;
};

template <class T>
T* ObjectPool::GetWith(std::string_view path, std::string_view templateName, engine::SceneObject* parent,
                       bool isResetPos) {
    engine::SceneObject* instance = Get(path, templateName, parent, isResetPos);
    if (!instance) return nullptr;
    if (T* found = instance->Get<T>()) return found;
    const engine::Template* source = TemplateAt(fmt::format("{}/{}", path, templateName));
    engine::Log::ErrorOnce(
        fmt::format("{} has no {}", source ? source->FileName() : instance->Name(), engine::TypeName<T>()));
    Recycle(*instance);
    return nullptr;
}

/// Hands a pooled effect back after a delay.
class DelayClearModel : public engine::Component {
public:
    static void Describe(engine::Fields<DelayClearModel>& fields);
    static void PlayEffect(std::string_view effectFile, engine::Vec3 position, float delay);

    void SetData(float delay);
    void ClearData();

    float mDelay = 2;  ///< Seconds of game time.

private:
    engine::Routine ClearLater();
};
