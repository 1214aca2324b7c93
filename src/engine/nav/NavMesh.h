#pragma once

#include <memory>
#include <vector>

#include "engine/physics/Box.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace engine {

/// A level floor and what stands on it, in world space.
struct FloorPlan {
    Rect area;  ///< x and z.
    float height = 0;
    std::vector<Box> obstacles;

    bool operator==(const FloorPlan&) const = default;
};

/// The part of a floor on which a person fits, baked into polygons for path finding.
class NavMesh {
public:
    static constexpr float kWalkerRadius = 0.15f;
    static constexpr float kWalkerHeight = 0.65f;
    /// Rugs and kerbs up to this height are walked over.
    static constexpr float kStepHeight = 0.06f;
    /// An end further than this from the mesh, along x or z, has no path.
    static constexpr float kSnapReach = 3;

    explicit NavMesh(const FloorPlan& plan);

    /// As `Navigation::FindPath`.
    bool FindPath(Vec3 from, Vec3 to, std::vector<Vec3>& corners) const;

private:
    float mHeight;
    std::shared_ptr<dtNavMesh> mMesh;
    std::shared_ptr<dtNavMeshQuery> mQuery;  ///< Empty when there is nowhere to stand.
};

}  // namespace engine
