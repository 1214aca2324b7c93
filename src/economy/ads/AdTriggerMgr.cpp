/*
 * Times the gap between interstitials and shows one, with or without a pop-up that announces it.
 * IsDue looks only at the timer, MayShow only at the veto, the ad's readiness and no-ads, and
 * mCanShowAD joins the two for a caller that shows the ad itself. Both ways of showing pass
 * through BeginShowing first, which zeroes the timer before anything is checked, so a refused
 * attempt waits the whole interval again.
 */
#include "economy/ads/AdTriggerMgr.h"

#include "economy/ads/AdHintWindow.h"
#include "economy/ads/NoAdMgr.h"
#include "framework/EventManager.h"
#include "shell/CoinMgr.h"
#include "shell/DataMgr.h"
#include "shell/events/ShellEvents.h"
#include "world/model/FactoryMgr.h"

using namespace engine;

// An income of 50 a second gives 500 coins, which Bounded then limits.
double AdTriggerMgr::Reward() {
    constexpr double kSecondsOfIncome = 10;
    return BaseMoney::Bounded(FactoryMgr::Instance().IncomeBasePerSec() * kSecondsOfIncome);
}

void AdTriggerMgr::Init() {
    // The listener keeps only a view of the name, so the text must outlive it, as the literals
    // below do.
    const auto resetOn = [this](std::string_view event) {
        return [this, event] {
            Log::Info("AdTriggerMgr {}", event);
            ResetTrigger();
        };
    };
    Veltrix::EventManager::AddListener<LGRVRewardUser>(this, resetOn("LGRVRewardUser"));
    Veltrix::EventManager::AddListener<LGInterShown>(this, resetOn("LGInterShown"));
    IsEnabled() = true;
}

bool AdTriggerMgr::mCanShowAD() const {
    return IsDue() && MayShow();
}

void AdTriggerMgr::UpdateShowAdTime() {
    mCurShowAdTime += Time::Delta();
    if (IsDue()) ShowAd();
}

void AdTriggerMgr::ShowAd() {
    BeginShowing();
    if (!MayShow()) return;
    mIsAdWinShow = true;
    WindowMgr::Instance().OpenWindow<AdHintWindow>();
}

void AdTriggerMgr::ShowAdNoHint() {
    BeginShowing();
    if (IsVetoed() || NoAdMgr::Instance().IsNoAd()) return;
    DataMgr::Instance().ShowIntertitialAd();
    CoinMgr::Instance().AddCoin(Reward());
}

bool AdTriggerMgr::IsDue() const {
    return mCurShowAdTime >= static_cast<float>(DataMgr::Instance().TriggerAdAfterSecs);
}

bool AdTriggerMgr::IsVetoed() const {
    if (!IsIgnoreAD()) return false;
    Log::Info("AdTriggerMgr IgnoreAD");
    return true;
}

bool AdTriggerMgr::MayShow() const {
    if (IsVetoed()) return false;
    if (!DataMgr::Instance().IsInterstitialADReady()) {
        Log::Info("Ad Not Ready");
        return false;
    }
    return !NoAdMgr::Instance().IsNoAd();
}

void AdTriggerMgr::BeginShowing() {
    ResetTrigger();
    Log::Info("AdTriggerMgr  ShowInterstitialAD ");
}
