/*
 * Holds the run's object tree and calls the components in it. `Load` copies a template into the
 * tree and wakes it, and each component that becomes active enlists itself for its `Start` and its
 * updates. The queues hold handles that are checked before use, since hooks may enlist, switch off
 * or doom components during a walk. `DestroyDoomed` empties the queues of what is to be destroyed.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/scene/Template.h"

namespace engine {
namespace {

int CountBelow(const SceneObject& object) {
    int count = object.ChildCount();
    for (const auto& child : object.Children()) count += CountBelow(*child);
    return count;
}

// Sets the field on every component of the class. `Player.speed=5` has its dot at 6 and its equals
// sign at 12, which gives the class `Player`, the field `speed` and the value `5`.
void Override(const SceneObject& root, const std::string& assignment) {
    const auto equals = assignment.find('=');
    const auto dot = assignment.find('.');
    // A missing dot is `npos`, which is greater than any position, so the second test catches it
    // too.
    if (equals == std::string::npos || dot > equals) throw ContentError(assignment + ": expected Class.field=VALUE");

    const std::string className = assignment.substr(0, dot);
    const Node value = Node::Parse(assignment.substr(equals + 1), assignment.substr(0, equals));
    const Node field = value.WithText(assignment.substr(dot + 1, equals - dot - 1));
    bool found = false;
    // The copy is not in the scene yet, so nothing in it is active and the inactive must be
    // included.
    for (Component* component : root.GetAllInChildren<Component>(Inactive::Include)) {
        if (component->Class().name != className) continue;
        SetField(component->FieldList(), field, value, NoReferences());
        found = true;
    }
    if (!found) throw ContentError(assignment + ": the scene has no " + className);
}

}  // namespace

Scene& Scene::Current() {
    return RunLocal<Scene>();
}

Scene::Scene() : mRoot(new SceneObject("")) {
    // Without a parent the root would count as inactive, and so would everything below it.
    mRoot->mIsSceneRoot = true;
    mRoot->mActive = true;
}

void Scene::Load(std::string_view path, std::span<const std::string> overrides) {
    const auto scene = Resources::Load<Template>(path);
    if (!scene) throw ContentError(fmt::format("there is no scene file {}{}", path, Template::kExtension));
    mFileName = scene->FileName();
    const auto copy = scene->Root().Copy();
    // Applied to the copy, so the template keeps its values, and before anything joins the scene,
    // so a bad override adds no objects.
    for (const std::string& assignment : overrides) Override(*copy, assignment);

    std::vector<Component*> waking;
    while (copy->ChildCount() > 0) mRoot->Adopt(copy->Child(0).Detach()).SpreadActive(waking);
    // Only now do hooks run, when every top object is in place and has its active flag.
    for (Component* component : waking) component->RefreshActive();
}

int Scene::ObjectCount() const {
    return CountBelow(*mRoot);
}

// A component switched off and on before its `Start` is queued twice; `RunStarts` skips the
// second. `mListed` keeps it from being in the update list twice.
void Scene::Enlist(Component& component) {
    if (!component.mStarted) mUnstarted.emplace_back(&component);
    if (component.mUpdates && !std::exchange(component.mListed, true)) mUpdating.emplace_back(&component);
}

void Scene::RunStarts() {
    // The list is taken out first, so what a `Start` enlists waits for the next run. An inactive
    // component is dropped unstarted, and enlists again when it becomes active.
    for (const Handle<Component>& component : std::exchange(mUnstarted, {})) {
        if (!component || !component->mActive || std::exchange(component->mStarted, true)) continue;
        Guarded(component->Class().name, [&] { component->Start(); });
    }
}

void Scene::RunUpdates() {
    // By index, since an update may enlist more.
    for (std::size_t i = 0; i < mUpdating.size(); ++i) {
        Component* component = mUpdating[i].Get();
        if (!component || !component->mActive || !component->mStarted) continue;
        Guarded(component->Class().name, [component] { component->Update(); });
    }
    std::erase_if(mUpdating, [](const Handle<Component>& component) {
        if (!component) return true;
        // Clearing `mListed` along with the entry lets `Enlist` add the component again later.
        component->mListed = component->mActive && component->mUpdates;
        return !component->mListed;
    });
}

void Scene::NotifyFocus(bool focused) {
    for (Component* component : mRoot->GetAllInChildren<Component>()) {
        // Checked at each one's turn, as an earlier handler may have switched it off.
        if (component->mActive) Guarded(component->Class().name, [&] { component->OnFocus(focused); });
    }
}

void Scene::NotifyQuit() {
    for (Component* component : mRoot->GetAllInChildren<Component>()) {
        if (component->mActive) Guarded(component->Class().name, [&] { component->OnQuit(); });
    }
}

void Scene::DestroyDoomed() {
    // Repeats until both lists stay empty, since an `OnDestroy` may doom more.
    while (!mDoomedComponents.empty() || !mDoomedObjects.empty()) {
        for (const Handle<Component>& component : std::exchange(mDoomedComponents, {})) {
            if (component) Remove(*component);
        }
        for (const Handle<SceneObject>& object : std::exchange(mDoomedObjects, {})) {
            if (object) object->DestroyNow();
        }
    }
    // Destroyed objects are freed only here, after the last hook has run.
    mGraveyard.clear();
}

void Scene::Remove(Component& component) {
    // Must come before the erase, which deletes the component that the hooks run on.
    component.Retire();
    std::erase_if(component.Object().mComponents, [&](const auto& each) { return each.get() == &component; });
}

}  // namespace engine
