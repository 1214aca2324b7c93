#include "engine/Components.h"

#include "engine/render/Camera.h"

namespace engine {

void RegisterComponents(ComponentRegistry& registry) {
    registry.Add<Camera>();
}

}  // namespace engine
