#pragma once

#include "engine/render/Mesh.h"

namespace desktop {

/// Adds a soft, dark patch on the floor under a shape. It stands in for the shape's
/// shadow while shadows are off, and leans the way the light falls.
void AddContactBlob(engine::Mesh& blobs, const engine::Bounds& shape, engine::Vec3 lightDirection);

}  // namespace desktop
