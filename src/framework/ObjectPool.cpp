/*
 * Hands out instances of templates and takes them back for reuse. `Get` prefers an idle instance
 * and otherwise instantiates the template, loading it if it is not yet known. `Recycle`
 * deactivates an instance and files it under its name. That name, the template's key plus
 * "(Clone)", is the link between the two, so an instance renamed while in use is not found again
 * under its old key. `DelayClearModel` uses the pool for effects that go back after a delay.
 */
#include "framework/ObjectPool.h"

#include <algorithm>

using namespace engine;

void ObjectPool::Init() {
    mPoolTrans = &SceneObject::Create("Pool");
}

void ObjectPool::RegTemplate(const Asset<Template>& source) {
    if (!source) {
        Log::Warning("RegTemplate: no template was given");
        return;
    }
    Log::Info("RegTemplate {}", source->Name());
    // Replaces any template of the same name. `Get` then uses it for every path that ends in that
    // name, without loading.
    mTemplates[source->Name()] = source;
}

SceneObject* ObjectPool::Get(std::string_view templatePath, SceneObject* parent, bool isResetPos) {
    if (!parent) parent = PoolTrans();
    // The key is the part after the last slash: "fx/Hit" gives "Hit", and instances are named
    // "Hit(Clone)". Without a slash, `rfind` returns `npos`, adding 1 wraps to 0, and the whole
    // path is the key. Paths with the same last part share one template and one idle list.
    const std::string_view key = templatePath.substr(templatePath.rfind('/') + 1);
    std::string name = fmt::format("{}(Clone)", key);

    SceneObject* instance = TakeIdle(name);
    if (instance) {
        instance->SetParent(parent, Keep::World);
    } else if (const Template* source = TemplateOf(key, templatePath)) {
        instance = &source->Instantiate(parent);
        instance->SetName(std::move(name));
    } else {
        return nullptr;
    }

    if (isResetPos) {
        instance->SetLocalPosition(Vec3(0));
        instance->SetLocalRotation(kNoRotation);
    }
    // Activated last, so that the parent and any reset are in place first.
    instance->SetActive(true);
    return instance;
}

std::string ObjectPool::FileOf(const SceneObject& object) const {
    constexpr std::string_view kClone = "(Clone)";
    // Climbs from a part of an instance to the nearest ancestor whose name leads to a known
    // template. A "(Clone)" name that matches none is passed over.
    for (const SceneObject* at = &object; at; at = at->Parent()) {
        const std::string_view name = at->Name();
        if (!name.ends_with(kClone)) continue;
        const auto known = mTemplates.find(name.substr(0, name.size() - kClone.size()));
        if (known != mTemplates.end() && known->second) return known->second->FileName();
    }
    return {};
}

const Template* ObjectPool::TemplateAt(std::string_view templatePath) {
    return TemplateOf(templatePath.substr(templatePath.rfind('/') + 1), templatePath);
}

SceneObject* ObjectPool::Get(std::string_view path, std::string_view templateName, SceneObject* parent,
                             bool isResetPos) {
    return Get(fmt::format("{}/{}", path, templateName), parent, isResetPos);
}

SceneObject& ObjectPool::Recycle(SceneObject& instance, bool isResetParent) {
    instance.SetActive(false);
    auto& idle = mIdle[instance.Name()];
    // Recycling the same instance twice must not list it twice, or two calls to `Get` would hand
    // out one object.
    if (std::ranges::find(idle, &instance, &Handle<SceneObject>::Get) == idle.end()) idle.emplace_back(&instance);
    if (isResetParent) instance.SetParent(PoolTrans(), Keep::World);
    return instance;
}

void ObjectPool::Clear() {
    mIdle.clear();
    mTemplates.clear();
}

SceneObject* ObjectPool::TakeIdle(std::string_view name) {
    const auto found = mIdle.find(name);
    if (found == mIdle.end()) return nullptr;
    // An instance that was left under its user's object goes when that does.
    for (auto& idle = found->second; !idle.empty();) {
        // The instance recycled last comes out first, and handles to objects that are gone are
        // dropped on the way.
        SceneObject* instance = idle.back().Get();
        idle.pop_back();
        if (instance) return instance;
    }
    return nullptr;
}

const Template* ObjectPool::TemplateOf(std::string_view key, std::string_view path) {
    auto known = mTemplates.find(key);
    if (known == mTemplates.end()) {
        // A failed load is stored as null too, so it is logged once and not tried again until
        // `RegTemplate` replaces the entry or `Clear` drops it.
        known = mTemplates.emplace(key, Resources::Find<Template>(path)).first;
        if (!known->second) Log::Error("ObjectPool failed to load the template {}", path);
    }
    return known->second.get();
}

void DelayClearModel::Describe(Fields<DelayClearModel>& fields) {
    fields.Optional("mDelay", &DelayClearModel::mDelay, AtLeast(0));
}

void DelayClearModel::PlayEffect(std::string_view effectFile, Vec3 position, float delay) {
    SceneObject* effect = ObjectPool::Instance().Get(effectFile);
    if (!effect) return;
    effect->SetPosition(position);
    // A reused effect may already carry this component from its last use, so it is added only when
    // absent.
    effect->GetOrAdd<DelayClearModel>().SetData(delay);
}

void DelayClearModel::SetData(float delay) {
    mDelay = delay;
    StartRoutine(ClearLater());
}

void DelayClearModel::ClearData() {
    ObjectPool::Instance().Recycle(Object(), true);
}

Routine DelayClearModel::ClearLater() {
    co_await Seconds(mDelay);
    ClearData();
}
