#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace engine {

class SceneObject;

struct RayHit {
    SceneObject* object = nullptr;  ///< The one that carries the collider.
    Vec3 point{};
    float distance = 0;
};

/// Questions about the active `BoxCollider`s, as they stand at this moment.
namespace Physics {

/// The nearest collider along a ray of unit direction. One that the ray starts in does not count.
std::optional<RayHit> Raycast(const Ray& ray, LayerMask layers = LayerMask::All());

/// Whether any collider reaches into an unrotated box.
bool OverlapsBox(Vec3 center, Vec3 halfExtents, LayerMask layers = LayerMask::All());

}  // namespace Physics

}  // namespace engine
