#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine::Navigation {

/// Fills `corners` with a walk over the newest active `NavSurface`: both ends and every turn, all at floor height.
/// An end that lies off the walkable floor is moved to the nearest point on it.
/// False, with no corners, when there is no surface or the walk cannot get all the way.
bool FindPath(Vec3 from, Vec3 to, std::vector<Vec3>& corners);

}  // namespace engine::Navigation
