#include "engine/Components.h"

#include "engine/render/Camera.h"
#include "engine/render/Model.h"

namespace engine {

void RegisterComponents(ComponentRegistry& registry) {
    registry.Add<Camera>();
    registry.Add<Model>();
    registry.Add<Scenery>();
}

}  // namespace engine
