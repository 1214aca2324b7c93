#pragma once

#include "engine/ui/Label.h"
#include "shell/ui/BaseWindow.h"

namespace MVArt {

struct AdHintArtWin : engine::Component {
    engine::Handle<engine::Label> mTxtReward;
    engine::Handle<engine::Button> mBtnClaim;

    static void Describe(engine::Fields<AdHintArtWin>& fields);
};

}  // namespace MVArt

/// Announces an interstitial, and makes up for it with a few seconds of income.
class AdHintWindow : public BaseWindowWrapper<AdHintWindow> {
public:
    static void Describe(engine::Fields<AdHintWindow>& fields) {
        fields.Own("mAdHintArtWin", &AdHintWindow::mAdHintArtWin);
    }

private:
    void OnPreOpen() override;
    void InitMsg() override;

    void OnClaim();

    engine::Handle<MVArt::AdHintArtWin> mAdHintArtWin;
    double mRewardVal = 0;
};
