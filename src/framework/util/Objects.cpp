/*
 * Changes, creates, clears and searches scene objects through the engine's own calls. The setters
 * for one axis read the whole vector, replace one part with `With` and write it back. Creation by
 * path goes through `RequireTemplate`, which throws instead of handing on a missing template. The
 * tree functions recurse or loop over direct children, and nothing is remembered between calls.
 */
#include "framework/util/Objects.h"

#include <cstdlib>
#include <memory>
#include <stdexcept>

#include <cxxabi.h>

#include "framework/util/Geometry.h"

using namespace engine;

namespace Util {
namespace {

// Works on its own copy of the vector, so the object changes only when the caller writes the
// result back.
Vec3 With(Vec3 v, int axis, float value) {
    v[axis] = value;
    return v;
}

Asset<Template> RequireTemplate(std::string_view filePath) {
    auto source = Resources::Load<Template>(filePath);
    if (!source) throw std::invalid_argument(fmt::format("filePath {} not existed!", filePath));
    return source;
}

}  // namespace

void SetPosX(SceneObject& object, float x) {
    object.SetLocalPosition(With(object.LocalPosition(), 0, x));
}

void SetPosY(SceneObject& object, float y) {
    object.SetLocalPosition(With(object.LocalPosition(), 1, y));
}

void SetPosZ(SceneObject& object, float z) {
    object.SetLocalPosition(With(object.LocalPosition(), 2, z));
}

void SetRotX(SceneObject& object, float angle) {
    object.SetLocalEuler(With(object.LocalEuler(), 0, angle));
}

void SetRotY(SceneObject& object, float angle) {
    object.SetLocalEuler(With(object.LocalEuler(), 1, angle));
}

void SetRotZ(SceneObject& object, float angle) {
    object.SetLocalEuler(With(object.LocalEuler(), 2, angle));
}

void SetScale(SceneObject& object, float scale) {
    object.SetLocalScale(Vec3(scale));
}

void UpLookRotationByDir(SceneObject& object, Vec3 up, Vec3 forward, bool fixUp) {
    // The cross product is also zero when either direction is zero. The object then keeps the
    // rotation it has.
    if (Cross(up, forward) != Vec3(0)) object.SetRotation(UpForwardQuat(up, forward, fixUp));
}

void UpLookRotation(SceneObject& object, Vec3 upPoint, Vec3 forwardPoint, bool fixUp) {
    const Vec3 here = object.Position();
    UpLookRotationByDir(object, Normalized(upPoint - here), Normalized(forwardPoint - here), fixUp);
}

void SetExpandActive(SceneObject& object, bool isActive) {
    // Compares the object's own flag, and makes no call when that already matches.
    if (object.ActiveSelf() != isActive) object.SetActive(isActive);
}

void SetLayerRecursively(SceneObject& object, int layer) {
    object.SetLayer(layer);
    for (const auto& child : object.Children()) SetLayerRecursively(*child, layer);
}

void ClearChildren(SceneObject& parent, bool clearImmediate) {
    // Counts down so that a child that leaves the list at once doesn't shift the ones still to be
    // visited.
    for (int i = parent.ChildCount() - 1; i >= 0; --i) {
        if (clearImmediate) {
            parent.Child(i).DestroyNow();
        } else {
            parent.Child(i).Destroy();
        }
    }
}

SceneObject& AddGameObj(SceneObject* parent, std::string_view filePath) {
    // The loaded asset lives until the end of this statement, so the template stays valid while it
    // is being instantiated.
    return AddGameObj(parent, *RequireTemplate(filePath));
}

SceneObject& AddGameObj(SceneObject* parent, const Template& source) {
    SceneObject& instance = source.Instantiate(parent);
    // Set after the object has its parent, and in world space, so the parent's placement doesn't
    // move it. The scale is left alone.
    instance.SetPosition(Vec3(0));
    instance.SetRotation(kNoRotation);
    return instance;
}

SceneObject& AddUIObj(SceneObject* parent, std::string_view filePath) {
    return RequireTemplate(filePath)->Instantiate(parent);
}

int ChildIndex(const SceneObject& parent, const SceneObject& child) {
    return child.Parent() == &parent ? child.SiblingIndex() : -1;
}

// Tries the path at this level before going down. The first child's whole subtree comes before the
// second child, so a deep match there wins over a shallower one further on.
SceneObject* FindRecurse(const SceneObject& parent, std::string_view child) {
    if (SceneObject* direct = parent.Find(child)) return direct;
    for (const auto& below : parent.Children()) {
        if (SceneObject* found = FindRecurse(*below, child)) return found;
    }
    return nullptr;
}

std::string ClassName(const std::type_info& type) {
    int status = 0;
    // `__cxa_demangle` allocates its result with `malloc`, so it must be released with `free`. If
    // it fails, the raw name is returned.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                           &std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

}  // namespace Util
