#pragma once

#include "engine/scene/Component.h"

/// A pooled object that waits unseen, flies from one point to another and goes back to the pool. Its first child is
/// what is seen. Times are seconds.
class FxCashProxy : public engine::Component {
public:
    enum class FlyType { V1, V2 };

    /// On an arc whose control point lies about `h` above the middle.
    void SetDataV1(engine::Vec3 start, engine::Vec3 end, float h, float flyTime, float delayTime);
    /// In a straight line.
    void SetDataV2(engine::Vec3 start, engine::Vec3 end, float flyTime, float delayTime);

private:
    void Update() override;

    engine::Vec3 mStart{0};
    engine::Vec3 mEnd{0};
    engine::Vec3 mCenter{0};
    float mInterval = 0.2f;
    float mPassTime = 0;
    float mDelayTime = 0;
    FlyType mFlyType = FlyType::V1;
};
