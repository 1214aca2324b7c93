#pragma once

#include <functional>
#include <string>

#include "sdk/Singleton.h"
#include "sdk/ads/WaitLogEvent.h"

namespace Tequora {

/// The game's one door to ads. It paces interstitials, pays rewards, waits for the banner and counts what was shown.
/// It may be asked before the bundle has started, and then has no ad.
class AdManager : public Bundles::Internal::SingletonComponent<AdManager> {
public:
    void Init();

    bool IsRewardADReady() const;
    /// `doneCallBack` runs 0.1 s after the reward is earned, and `failedCallBack` when the ad cannot be displayed.
    /// Neither runs when no ad is ready or the player skips it.
    void ShowRewardAD(const std::string& adName, std::function<void()> doneCallBack,
                      std::function<void()> failedCallBack = {});
    /// Starts the short wait that ends in the done callback.
    void OnRewardDoneCallBack();

    /// Only whether one is loaded.
    bool IsInterstitialADReady() const;
    /// Whether `ShowInterstitialAD` would show one.
    bool IsInterstitialCanShow() const;
    /// Does nothing during the cooldown after the start, or too soon after another ad.
    void ShowInterstitialAD();
    void ResetInterTime();

    bool IsBannerADReady() const;
    /// Keeps trying until the banner exists.
    void ShowBannerAD();
    void HideBannerAD();
    void DestoryannerAD();
    float GetBannerHeigh() const;

    /// Ends interstitials for good.
    void RemoveAds();

    bool IsPlayingAD() const { return m_isPlayingAD; }
    bool IsRemoveAD() const { return m_isRemoveAD; }
    bool IsFirstOpen() const { return m_isFirstOpen; }
    int RewardAdCount() const { return m_rewardAdCount; }
    int InterstitialAdCount() const { return m_intertitialAdCount; }

private:
    void Update() override;
    void StartPacing();
    void TickBannerWait();
    void TickPacing();

    void OnInterClose();
    void OnRVClose();
    void OnRVRewardUser();
    void OnRVFailedToShow();
    engine::Routine PayReward(std::function<void()> doneCallBack);

    void SetRewardAdCount(int count);
    void SetInterstitialAdCount(int count);
    void SetIsFirstOpen(bool firstOpen);
    void SetIsRemoveAD(bool removed);

    std::string AdName;
    std::function<void()> rewardDoneCallBack;
    std::function<void()> rewardFailedCallBack;
    WaitLogEvent interLogEvent{RequestType::Inter};
    WaitLogEvent rewardLogEvent{RequestType::Reward};

    // Seconds of game time.
    float cutdownOpenTime = 0;
    float interIntervalTime = 0;
    float curInterTime = 0;
    float curWaitBannerTime = 0;

    int m_rewardAdCount = 0;
    int m_intertitialAdCount = 0;
    bool isReadyInterTime = false;
    bool waitToShowBanner = false;
    bool m_isFirstOpen = false;
    bool m_isRemoveAD = false;
    bool m_isPlayingAD = false;
};

}  // namespace Tequora
