#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace engine {

/// The run's tree of objects, and the calls that it makes to their components.
class Scene {
public:
    static Scene& Current();

    Scene();

    /// Adds the children of the template at `path` to the top of the scene, and wakes them once all are bound.
    /// Each override reads "Class.field=VALUE". Throws `ContentError`.
    void Load(std::string_view path, std::span<const std::string> overrides = {});

    /// The nameless object above the top of the scene: the place to search from.
    SceneObject& Root() const { return *mRoot; }
    /// The file that was loaded last, for messages: "Scene.yaml".
    const std::string& FileName() const { return mFileName; }
    int ObjectCount() const;

private:
    friend class Component;
    friend class Runtime;
    friend class SceneObject;

    void Enlist(Component& component);
    void RunStarts();
    void RunUpdates();
    void NotifyFocus(bool focused);
    void NotifyQuit();
    void DestroyDoomed();
    static void Remove(Component& component);

    std::unique_ptr<SceneObject> mRoot;
    std::string mFileName;
    std::vector<Handle<Component>> mUnstarted;
    std::vector<Handle<Component>> mUpdating;
    std::vector<Handle<SceneObject>> mDoomedObjects;
    std::vector<Handle<Component>> mDoomedComponents;
    std::vector<std::unique_ptr<Tracked>> mGraveyard;
};

}  // namespace engine
