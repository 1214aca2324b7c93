#pragma once

#include <functional>

#include "framework/ModuleSwitch.h"
#include "framework/Singleton.h"

/// Lets a button press bring up an interstitial once enough time has passed since the last ad. Its timer moves only by
/// `UpdateShowAdTime`, which this game never calls.
class AdTriggerMgr : public LogicSingleton<AdTriggerMgr>, public ModuleSwitch<AdTriggerMgr> {
public:
    /// The coins that make up for an interstitial.
    static double Reward();

    void Init() override;
    void LogicUpdate() {}

    bool mCanShowAD() const;
    bool IsIgnoreAD() const { return mShouldIgnoreAD && mShouldIgnoreAD(); }
    void ResetTrigger() {
        mCurShowAdTime = 0;
        mClickCount = 0;
    }
    void IncClickCount() {}
    void UpdateShowAdTime();
    /// Announces the ad with a pop-up.
    void ShowAd();
    void ShowAdNoHint();

    /// An optional veto.
    std::function<bool()> mShouldIgnoreAD;
    /// Presses counted since the last reset; `IncClickCount` leaves it as it is.
    int mClickCount = 0;
    bool mIsAdWinShow = false;

private:
    bool IsDue() const;
    bool IsVetoed() const;
    bool MayShow() const;
    void BeginShowing();

    float mCurShowAdTime = 0;
};
