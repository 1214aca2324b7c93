#pragma once

#include <functional>
#include <vector>

#include "engine/scene/SceneObject.h"

/// Gathers pooled objects on a ring and spirals them into its centre. Its owner ticks it.
class MergeAnimProxy {
public:
    using Objects = std::vector<engine::Handle<engine::SceneObject>>;
    /// Called by every tick after the end.
    using Callback = std::function<void(MergeAnimProxy&)>;

    struct Spiral {
        engine::Vec3 mTarget{0, 10, 0};
        float mRotationDis = 1;       ///< The ring's radius.
        float mAnimTimeStep1 = 0.5f;  ///< Seconds to the ring.
        float mAnimTimeStep2 = 1;     ///< Seconds from there to the centre.
        float mRotationSpeed = 1500;  ///< The degrees that the spiral winds through.
        engine::Vec3 mRotationAxis = engine::kUp;
        engine::Vec3 mRotationStartDir = engine::kRight;
    };

    MergeAnimProxy(Objects objects, engine::SceneObject* merged, Callback finishCB);
    MergeAnimProxy(Objects objects, Callback finishCB, const Spiral& spiral);

    void LogicUpdate();
    /// Hands the objects and the merged one back to the pool.
    void ClearData();

    Objects mPellix;
    engine::Handle<engine::SceneObject> mNewPellix;

private:
    void BuildData();
    engine::Vec3 PositionOf(std::size_t index) const;

    Callback mFinishCB;
    Spiral mSpiral;
    std::vector<engine::Vec3> mStartStep1;
    std::vector<engine::Vec3> mStartStep2;
    float mPassTime = 0;
};
