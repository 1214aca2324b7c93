#pragma once

#include "engine/scene/Component.h"
#include "world/view/WorldLayer.h"

namespace engine {
class BoxCollider;
class ClipPlayer;
}  // namespace engine

namespace K417Hospital {

class FactoryInfo;

/// Opens while somebody is near. Its one clip opens it until `mOpenMaxTime` and closes it again until `mEndTime`.
class Door : public engine::Component {
public:
    static void Describe(engine::Fields<Door>& fields);

    /// It moves at that world's speed.
    void SetData(FactoryInfo& world);
    void LogicUpdate();
    void UpdateDoorState(bool isOpen);

    /// Seconds into the clip.
    float mAniTime() const { return mTime; }

    engine::Handle<engine::BoxCollider> mCheckCube;  ///< It senses a box of twice this size.
    engine::LayerMask mCheckLayer =
        engine::LayerMask::Of(WorldLayer::kInvestor) | engine::LayerMask::Of(WorldLayer::kPeople);
    engine::Handle<engine::ClipPlayer> mAnim;
    float mAniSpeed = 1;
    float mOpenMaxTime = 0.5f;
    float mEndTime = 1.5f;

private:
    void ShowAt(float time);

    engine::Handle<FactoryInfo> mFactoryInfo;
    float mAniSpeedMul = 1;
    float mTime = 0;
    bool mIsClosing = false;
};

}  // namespace K417Hospital
