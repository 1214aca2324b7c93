/*
 * Turns a press into either the normal action or a request for a rewarded ad, and reports both
 * through mCommonEvent. The subclass decides by AcceptPress and NeedsAd, which are asked at the
 * press and not when the button is drawn.
 */
#include "economy/buttons/AdButton.h"

#include "economy/ads/AdTriggerMgr.h"
#include "economy/ads/NoAdMgr.h"
#include "engine/ui/Button.h"
#include "shell/DataMgr.h"
#include "world/model/FactoryMgr.h"

using namespace engine;

AdButton::AdButton(Button* button) {
    if (button) button->OnClick.Add(this, &AdButton::OnNormal);
}

void AdButton::OnNormal() {
    if (!AcceptPress()) return;
    if (NeedsAd()) {
        RequestAd();
    } else {
        mCommonEvent.Invoke(false);
    }
    DataMgr::Instance().LightImpact();
}

void AdButton::RequestAd() {
    mAdRequested.Invoke();
    const int world = FactoryMgr::Instance().CurFacID();
    DataMgr::Instance().ShowRewardAD(mAdType, [self = Handle<AdButton>(this), world] {
        // The button may be gone when the ad ends, hence the handle. An ad asked for in world 2
        // and finished in world 3 grants nothing if the button is for one world.
        if (self && (!self->IsForOneWorld() || world == FactoryMgr::Instance().CurFacID())) self->SuccessAD();
    });
}

void AdButton::SuccessAD() {
    Log::Info("SuccessAD adType {}", mAdType.mName);
    NoAdMgr::Instance().IncLimitCount(mAdType, 1);
    mCommonEvent.Invoke(true);
}

bool AdButton::IsAtDailyCap(const AdPlacement& adType) {
    return NoAdMgr::Instance().IsLimiteForMax(adType, DataMgr::Instance().CommonAD2LimitCount(adType));
}

bool AdButton::ShowDueInterstitial() {
    if (!AdTriggerMgr::IsEnabled() || !AdTriggerMgr::Instance().mCanShowAD()) return false;
    // Restarting the timer first lets the next press through instead of finding the same ad still
    // due.
    AdTriggerMgr::Instance().ResetTrigger();
    DataMgr::Instance().ShowIntertitialAd();
    return true;
}
