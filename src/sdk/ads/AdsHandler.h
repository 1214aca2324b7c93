#pragma once

#include <string_view>

#include "engine/core/Signal.h"
#include "sdk/Singleton.h"

namespace services {
struct AdError;
}

namespace Tequora::Bundles::Internal {

/// The bundle's adapter to the ad network. It keeps one ad of each format loaded, turns the network's callbacks into
/// plain events and reports the ad funnel.
class AdsHandler : public SingletonComponent<AdsHandler> {
public:
    /// The ad network's name in reports.
    static constexpr std::string_view SDK_NAME = "local";
    /// The design event under which the whole ad funnel is reported.
    static constexpr std::string_view AD_TOTAL_EVENT = "ad_aa_Total_Event";

    engine::Signal<> OnInterLoadEvent;  ///< Before each load request.
    engine::Signal<> OnInterLoadFailEvent;
    engine::Signal<> OnInterLoadSucceedEvent;
    engine::Signal<> OnInterShownEvent;
    engine::Signal<> OnInterFailedToShowEvent;
    engine::Signal<> OnInterCloseEvent;
    engine::Signal<> OnInterClickEventEvent;
    engine::Signal<> OnInterRewardUserEvent;  ///< Never fired.

    engine::Signal<> OnRVLoadSucceedEvent;
    engine::Signal<> OnRVLoadFailedEvent;
    engine::Signal<> OnRVShownEvent;
    engine::Signal<> OnRVCloseEvent;
    engine::Signal<> OnRVStartEvent;  ///< Never fired.
    engine::Signal<> OnRVEndEvent;    ///< Never fired.
    engine::Signal<> OnRVRewardUserEvent;
    engine::Signal<> OnRVFailedToShowEvent;
    engine::Signal<> OnRVClickEevent;

    engine::Signal<> OnBannerLoadEvent;
    engine::Signal<> OnBannerLoadFailEvent;
    engine::Signal<> OnBannerClickEvent;

    void Init();
    /// The network has been asked to start; it may not be ready yet.
    bool IsInitSuccess() const { return m_isInitSuccess; }

    void LoadInterstitial();
    bool IsInterstitialADReady() const;
    void ShowInterstitialAD();

    void LoadRewardedAd();
    bool IsRewardADReady() const;
    /// Does not test readiness.
    void ShowRewardAD();

    /// The banner has been created.
    bool BannerInitialize() const { return m_bannerInitialize; }
    bool IsBannerLoad() const { return m_isBannerLoad; }
    bool IsSetBannerBG() const { return m_isSetBannerBG; }
    void ShowBanner();
    void HideBanner();
    void DestroyBanner();
    /// Pixels, with a margin.
    float GetBannerHeigh() const;

private:
    void PassConsent();
    void OnSdkInitializedEvent();

    void InitializeInterstitialAds();
    void OnInterstitialLoaded();
    void OnInterstitialLoadFailed(const services::AdError& error);
    void OnInterstitialDisplayFailed(const services::AdError& error);
    void OnInterstitialDisplayed();
    void OnInterstitialHidden();
    void OnInterstitialClicked();

    void InitializeRewardedAds();
    void OnRewardedLoaded();
    void OnRewardedLoadFailed(const services::AdError& error);
    void OnRewardedDisplayFailed(const services::AdError& error);
    void OnRewardedDisplayed();
    void OnRewardedHidden();
    void OnRewardedClicked();
    void OnRewardReceived();

    void InitializeBannerAds();
    void OnBannerLoaded();
    void OnBannerLoadFailed(const services::AdError& error);
    void OnBannerClicked();
    void OnBannerRevenuePaid();
    /// The game plays on beneath an expanded banner.
    void OnBannerResized() {}

    // Load failures in a row.
    int retryAttempt = 0;
    int retryRVAttempt = 0;

    bool TryShowBanner = false;
    bool m_isInitSuccess = false;
    bool m_bannerInitialize = false;
    bool m_isBannerLoad = false;
    bool m_isSetBannerBG = false;
};

}  // namespace Tequora::Bundles::Internal
