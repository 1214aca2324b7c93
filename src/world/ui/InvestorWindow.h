/*
 * Declares the investor's window and its art, with the reward held as a field between the opening
 * and the end of the ad.
 */
#pragma once

#include "engine/ui/Label.h"
#include "shell/ui/BaseWindow.h"

// All three parts are required, so the window uses them without testing for null.
struct ZumInvestorArtWin : engine::Component {
    engine::Handle<engine::Label> mPrice;
    engine::Handle<engine::Button> mBtnOk;
    engine::Handle<engine::Button> mBtnClose;

    static void Describe(engine::Fields<ZumInvestorArtWin>& fields) {
        fields.Required("mPrice", &ZumInvestorArtWin::mPrice);
        fields.Required("mBtnOk", &ZumInvestorArtWin::mBtnOk);
        fields.Required("mBtnClose", &ZumInvestorArtWin::mBtnClose);
    }
};

namespace K417Hospital {

/// The investor's gift: some minutes of income for a rewarded ad.
class InvestorWindow : public BaseWindowWrapper<InvestorWindow> {
public:
    static void Describe(engine::Fields<InvestorWindow>& fields) { fields.Own("mArtWin", &InvestorWindow::mArtWin); }

    bool mIsOpen() const { return HasOpen(); }

private:
    void OnPreOpen() override;
    void InitMsg() override;

    void OnBtnOk();
    // Runs from the ad's callback and not from the click; it pays mReward, tells the investor if
    // there is one, and closes the window.
    void SuccessAD();

    engine::Handle<ZumInvestorArtWin> mArtWin;
    double mReward = 0;  ///< Fixed as the window opens.
};

}  // namespace K417Hospital
