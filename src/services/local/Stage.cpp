/*
 * Puts a copy of a named template beneath the stage's object, gives null when the template is not
 * found, and removes a copy that lacks its view.
 */
#include "services/local/Stage.h"

#include "engine/core/Log.h"

namespace services {

using namespace engine;

SceneObject* Stage::Instantiate(std::string_view name) const {
    const std::string path = fmt::format("Services/{}", name);
    if (const auto found = Resources::Find<Template>(path)) return &found->Instantiate(&*mObject);
    Log::Error("Cannot show {}", path);
    return nullptr;
}

void Stage::Refuse(SceneObject& object, std::string_view name) {
    Log::ErrorOnce(fmt::format("Services/{}{} has no {}", name, Template::kExtension, name));
    object.Destroy();
}

}  // namespace services
