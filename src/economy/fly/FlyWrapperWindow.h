#pragma once

#include <vector>

#include "shell/AdPlacement.h"
#include "shell/ui/BaseWindow.h"

namespace engine {
class Model;
class Trail;
}  // namespace engine

namespace MVArt {

struct FlyWrapperArtWin : engine::Component {
    engine::Handle<engine::SceneObject> mFlyRewardTrans;
    engine::Handle<engine::Button> btnReward;
    engine::Handle<engine::SceneObject> rewardModelContainer;  ///< Each child is named after a `FlyRewardType`.
    engine::Handle<engine::Trail> trailRenderer;
    std::vector<engine::Handle<engine::Model>> meshRenderers;

    static void Describe(engine::Fields<FlyWrapperArtWin>& fields);
};

}  // namespace MVArt

/// The overlay, open all the time, across which a reward flies until it is tapped or gives up. Places are world units
/// from the middle of the screen.
class FlyWrapperWindow : public BaseWindowWrapper<FlyWrapperWindow> {
public:
    static void Describe(engine::Fields<FlyWrapperWindow>& fields) {
        fields.Own("mFlyWrapperArtWin", &FlyWrapperWindow::mFlyWrapperArtWin);
    }

    bool HoldsStill() const override { return false; }

private:
    void OnPreOpen() override;
    void InitMsg() override;
    void LogicUpdate() override;

    void OnShowFlyReward();
    void OnRewardClick();

    void Enter();
    engine::Routine Roam();
    void Leave();
    void Hide();

    void PickRoamingPoint();
    void FlyTo(engine::Vec3 place, float seconds);
    void StopAnimations();
    void SetVisible(bool visible) const;
    engine::SceneObject& Flyer() const { return *mFlyWrapperArtWin->mFlyRewardTrans; }

    engine::Handle<MVArt::FlyWrapperArtWin> mFlyWrapperArtWin;
    FlyRewardType curRewardType = FlyRewardType::Coin;
    engine::Vec3 repePos{2, 3, 0};
    float dir = 1;          ///< The side that it is bound for: 1 is right, -1 left.
    bool isRecycle = true;  ///< It is leaving or gone.
    double startTime = 0;
    engine::Tween moveTW;
    engine::RoutineHandle coDelay;
};
