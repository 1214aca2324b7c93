#pragma once

#include "data/Enums.h"
#include "economy/buttons/AdButton.h"
#include "engine/scene/Component.h"
#include "shell/CheckResult.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace MVArt {

struct ConditionBtnArtView : engine::Component {
    engine::Handle<engine::Button> btnMain;
    engine::Handle<engine::Label> txtReward;
    engine::Handle<engine::Image> imgRewardType;
    engine::Handle<engine::SceneObject> goADInfo;

    static void Describe(engine::Fields<ConditionBtnArtView>& fields);
};

}  // namespace MVArt

/// A claim button that offers an ad while the condition is not met.
class ConditionBtn : public AdButton {
public:
    explicit ConditionBtn(MVArt::ConditionBtnArtView& artView);

    engine::SceneObject& Object() const { return mArtView->Object(); }

    void RefreshAD(const CheckResult& checkResult, RewardType rewardType, double reward, bool forceDisableAD,
                   const AdPlacement& adType);
    // Without a reward type the reward is diamonds; without the flag the placement's daily cap decides.
    void RefreshAD(const CheckResult& checkResult, RewardType rewardType, double reward, const AdPlacement& adType);
    void RefreshAD(const CheckResult& checkResult, double reward, bool forceDisableAD, const AdPlacement& adType);
    void RefreshAD(const CheckResult& checkResult, double reward, const AdPlacement& adType);

private:
    bool AcceptPress() override { return !ShowDueInterstitial(); }
    bool NeedsAd() const override { return !mCheckResult.mSuccess; }

    engine::Handle<MVArt::ConditionBtnArtView> mArtView;
    CheckResult mCheckResult;
};
