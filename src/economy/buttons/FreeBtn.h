#pragma once

#include "economy/buttons/AdButton.h"
#include "engine/scene/Component.h"
#include "shell/CheckResult.h"

namespace engine {
class Label;
}

namespace MVArt {

struct FreeBtnArtView : engine::Component {
    engine::Handle<engine::Button> btnMain;
    engine::Handle<engine::Label> txtSubDesc;
    engine::Handle<engine::Label> txtCost;
    engine::Handle<engine::SceneObject> goCurrency;  ///< The icon beside the cost.
    engine::Handle<engine::SceneObject> goADInfo;
    engine::Handle<engine::Label> txtAdDesc;

    static void Describe(engine::Fields<FreeBtnArtView>& fields);
};

}  // namespace MVArt

/// A buy button that offers an ad while the coins are short. A grant that arrives in another world is dropped.
class FreeBtn : public AdButton {
public:
    explicit FreeBtn(MVArt::FreeBtnArtView& artView);

    engine::SceneObject& Object() const { return mFreeBtnArtView->Object(); }
    /// Null when the art view has none.
    engine::Label* txtSubDesc() const { return mFreeBtnArtView->txtSubDesc.Get(); }

    void RefreshAD(const CheckResult& checkResult, double cost, bool forceDisableAD, const AdPlacement& adType);
    /// Keeps to the placement's daily cap, offers the ad only a second after the coins ran short, and does nothing
    /// while the check's status is unchanged.
    void RefreshAD(const CheckResult& checkResult, double cost, const AdPlacement& adType);

private:
    bool AcceptPress() override;
    bool NeedsAd() const override { return mCheckResult.mCheckStatus == CheckStatus::Fail_CoinNotEnough; }
    bool IsForOneWorld() const override { return true; }

    engine::Handle<MVArt::FreeBtnArtView> mFreeBtnArtView;
    CheckResult mCheckResult;
    engine::RoutineHandle mDelayRoutine;
};
