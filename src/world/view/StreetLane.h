#pragma once

#include <string_view>

#include "engine/scene/SceneObject.h"

namespace K417Hospital {

/// A road or a pavement, along which one car or passer-by at a time goes from either end to the other.
class StreetLane {
public:
    struct Kind {
        std::string_view templateStem;  ///< Followed by a number from 1 to `variants`.
        int variants;
        float speed;
        float minGapSecs, maxGapSecs;
    };
    static constexpr Kind kRoad{"Car/Car_", 5, 1, 3, 10};
    static constexpr Kind kPavement{"Passerby/Passerby_", 8, 0.5f, 2, 5};

    explicit StreetLane(const Kind& kind) : mKind(kind) {}

    /// `yawToA` is the heading from end B to end A. A lane that lacks an end stays empty.
    void SetData(engine::SceneObject& world, engine::SceneObject* endA, engine::SceneObject* endB, float yawToA);
    void LogicUpdate();
    void ClearData();
    /// Seconds for which the lane stays empty once it is clear.
    float IntervalTime() const { return mIntervalTime; }

private:
    void DrawGap();
    void SendOff();

    Kind mKind;
    engine::Handle<engine::SceneObject> mWorld;
    engine::Handle<engine::SceneObject> mEndA;
    engine::Handle<engine::SceneObject> mEndB;
    float mYawToA = 0;

    engine::Handle<engine::SceneObject> mTraveller;
    engine::Vec3 mTargetPos{};
    float mIntervalTime = 0;  ///< Seconds for which the lane stays empty.
    float mPassTime = 0;      ///< Seconds for which it has been.
};

}  // namespace K417Hospital
