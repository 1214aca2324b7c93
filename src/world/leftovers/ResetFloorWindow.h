/*
 * Declares the prestige window and the art component that it draws on. SetData supplies the floor,
 * stage and multiplier, which stay in the window because OnReset needs the ids later, when the ad
 * calls back.
 */
#pragma once

#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shell/ui/BaseWindow.h"

namespace MVArt {

// The window reaches its labels, icon and buttons through this component. An empty sprite list is
// allowed for: the icon then keeps the picture it has.
struct ResetFloorArtWin : engine::Component {
    std::vector<engine::Asset<engine::Sprite>> mLevelSprites;  ///< By stage; the last serves all later ones.
    engine::Handle<engine::Label> txtCurStage;
    engine::Handle<engine::Label> txtNextStage;
    engine::Handle<engine::Label> txtProfit;
    engine::Handle<engine::Image> imgIcon;
    engine::Handle<engine::Button> btnClose;
    engine::Handle<engine::Button> btnReset;

    static void Describe(engine::Fields<ResetFloorArtWin>& fields) {
        fields.Required("mLevelSprites", &ResetFloorArtWin::mLevelSprites);
        fields.Required("txtCurStage", &ResetFloorArtWin::txtCurStage);
        fields.Required("txtNextStage", &ResetFloorArtWin::txtNextStage);
        fields.Required("txtProfit", &ResetFloorArtWin::txtProfit);
        fields.Required("imgIcon", &ResetFloorArtWin::imgIcon);
        fields.Required("btnClose", &ResetFloorArtWin::btnClose);
        fields.Required("btnReset", &ResetFloorArtWin::btnReset);
    }
};

}  // namespace MVArt

/// Offers to start a floor again at its next prestige stage, for an ad.
class ResetFloorWindow : public BaseWindowWrapper<ResetFloorWindow> {
public:
    static void Describe(engine::Fields<ResetFloorWindow>& fields) {
        fields.Own("mResetFloorArtWin", &ResetFloorWindow::mResetFloorArtWin);
    }

    /// `prestigeProfit` is the next stage's multiplier.
    void SetData(int factoryID, int floorID, int prestigeLV, double prestigeProfit);

private:
    void InitMsg() override;

    void Refresh();
    // Runs from the ad's callback, not straight from the click.
    void OnReset();

    engine::Handle<MVArt::ResetFloorArtWin> mResetFloorArtWin;
    int mFactoryID = 0;
    int mFloorID = 0;
    // The stage the floor has now; the offer is for this plus one, so 0 offers stage 1.
    int mPrestigeLv = 0;
    // The neutral value 1 is shown as a gain of 0%.
    double mPrestigeProfit = 1;  ///< Multiplier.
};
