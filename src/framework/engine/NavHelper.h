#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class SceneObject;
}

namespace Veltrix {

/// Walks an object to a target over the navigation mesh, turning it the way it goes. Its owner steps it once a frame.
class NavHelper {
public:
    NavHelper() = default;
    explicit NavHelper(engine::SceneObject& walker);

    void ResetTarget(engine::Vec3 target);
    /// True on arrival. While there is no path it logs so, stands still and asks again at the next call.
    bool MoveByNav(float speed, float rotationTime, float speedMulti);
    /// One frame of walking straight to a point, whatever is in the way.
    void StepTowards(engine::Vec3 point, float speed, float smoothTime);
    /// One frame of easing the heading towards a point.
    void TurnTowards(engine::Vec3 point, float smoothTime);

    engine::Handle<engine::SceneObject> transform;
    engine::Vec3 mTarget{};
    float mStopDis = 0.1f;  ///< A corner or the target counts as reached within this.

private:
    bool FindPath();
    bool IsAt(engine::Vec3 point) const;
    bool ArriveAt(engine::Vec3 point);

    std::vector<engine::Vec3> _paths;  ///< Empty while there is no path yet.
    std::size_t _pathIndex = 0;
    float _refRotationVelocity = 0;
};

}  // namespace Veltrix
