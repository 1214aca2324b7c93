#pragma once

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shell/AdPlacement.h"
#include "shell/ui/BaseWindow.h"

namespace MVArt {

/// Titles and descriptions are terms; a description's {0} is the length or level of the reward.
struct FlyRewardArtWin : engine::Component {
    engine::Handle<engine::SceneObject> bg;
    engine::Handle<engine::Button> btnClose;
    engine::Handle<engine::Label> txtTitle;
    engine::Handle<engine::Image> imgIcon;
    engine::Handle<engine::SceneObject> mContainerOfHeroModel;
    engine::Handle<engine::Label> txtDesc;
    engine::Handle<engine::Label> txtReward;
    engine::Handle<engine::Label> txtDiamondReward;
    engine::Handle<engine::Button> btnSumit;
    engine::Asset<engine::Sprite> Sprite_FLY_Coin;
    std::string CoinTitle = "Free Cash";
    std::string CoinDesc = "A donation for your hospital!";
    engine::Asset<engine::Sprite> Sprite_FLY_AutoCollect;
    std::string AutoCollectTitle = "Auto Collect";
    std::string AutoCollectDesc = "Auto Collect";
    engine::Asset<engine::Sprite> Sprite_FLY_Boost;
    std::string BoostTitle = "Boost";
    std::string BoostDesc = "SPEED UP FOR {0} SEC!";
    engine::Asset<engine::Sprite> Sprite_FLY_AddRunner;
    std::string AddRunnerTitle = "ADD";
    std::string AddRunnerDesc = "Add {0} Level Animal";
    engine::Asset<engine::Sprite> Sprite_FLY_profit;
    std::string ProfitTitle = "Profit";
    std::string ProfitDesc = "PROFIT X2 For {0} SEC!";

    static void Describe(engine::Fields<FlyRewardArtWin>& fields);
};

}  // namespace MVArt

/// Offers a flyer's reward for an ad. Declining leaves a timed button on the HUD.
class FlyRewardWindow : public BaseWindowWrapper<FlyRewardWindow> {
public:
    static void Describe(engine::Fields<FlyRewardWindow>& fields) {
        fields.Own("mFlyRewardArtWin", &FlyRewardWindow::mFlyRewardArtWin);
    }

    void OpenWindow(FlyRewardType type);
    /// Turns the best hero's model in place of the icon, until the window closes.
    void ShowHeroModel();

private:
    void OnPreOpen() override;
    void OnOpen() override;
    void InitMsg() override;
    void OnPreClose() override;

    void OnCloseClick();
    void OnAdClick();
    void Grant();
    void RecycleHeroModel();

    engine::Handle<MVArt::FlyRewardArtWin> mFlyRewardArtWin;
    engine::Handle<engine::SceneObject> mHeroModelOfAdBtn;
    FlyRewardType curRewardType = FlyRewardType::Coin;
    double reward = 0;  ///< The coins of the `Coin` kind.
};
