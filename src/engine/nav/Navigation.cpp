/*
 * Passes the search to the last surface on the roster, baking it if needed; no other surface is
 * tried.
 */
#include "engine/nav/Navigation.h"

#include "engine/nav/NavSurface.h"
#include "engine/scene/Roster.h"

namespace engine::Navigation {

bool FindPath(Vec3 from, Vec3 to, std::vector<Vec3>& corners) {
    corners.clear();
    const auto& surfaces = Roster<NavSurface>::All();
    return !surfaces.empty() && surfaces.back()->Baked().FindPath(from, to, corners);
}

}  // namespace engine::Navigation
