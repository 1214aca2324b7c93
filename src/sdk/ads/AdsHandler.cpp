/*
 * Connects the ad network to the bundle's own signals and reports. Init passes the key and privacy
 * settings and starts the network; the ready event then hooks up each format and requests its
 * first ad. For interstitial and rewarded ads a cycle follows: a hidden or undisplayable ad leads
 * to a new load at once, and a failed load to a retry after a growing delay. AdManager listens to
 * some of the signals to pace ads and pay rewards.
 */
#include "sdk/ads/AdsHandler.h"

#include <algorithm>

#include "sdk/TQSDKTime.h"
#include "sdk/ads/AdReports.h"
#include "sdk/consent/ConsentMgr.h"
#include "services/AdNetwork.h"
#include "services/GameAnalytics.h"

namespace Tequora::Bundles::Internal {

using namespace engine;
using GDPR::ConsentMgr;
using services::AdError;
using services::AdFormat;

namespace {

constexpr int kLastEarlyMinute = 50;
constexpr float kBannerMargin = 10;

services::AdNetwork& Network() {
    return services::Use<services::AdNetwork>();
}

/// Doubles from 2 s up to 64 s.
float BackOffSeconds(int failuresInARow) {
    // Callers raise their counter first, so one failure gives 2 s, three give 8 s, and six or more
    // give 64 s. The cap also keeps the shift within the range of int.
    return static_cast<float>(1 << std::min(6, failuresInARow));
}

void ReportAdShown(AdFormat format, std::string_view placement) {
    services::Use<services::GameAnalytics>().AdShown(format, AdsHandler::SDK_NAME, placement);
}

void ReportDisplayed(AdFormat format, std::string_view minutesEvent, std::string_view showedEvent) {
    const int minutes = TQSDKTime::Instance().CountMinutes();
    // The minute is sent up to and including 50; from 51 on only the plain showed event goes out.
    // The count comes from TQSDKTime and spans sessions.
    if (minutes <= kLastEarlyMinute) ReportFunnel(minutesEvent, minutes);
    ReportFunnel(showedEvent);
    ReportAdShown(format, showedEvent);
    ReportToMarketing(showedEvent);
}

}  // namespace

void AdsHandler::Init() {
    // Subscribed before Start, so that the ready event cannot be missed. Key, consent and the two
    // privacy flags are likewise set before the network starts.
    Network().ready.Add(this, &AdsHandler::OnSdkInitializedEvent);
    Network().SetKey(SDKBundle::GetSDKKey());
    PassConsent();
    // The ads may start on the time-out, with the player's answer still to come.
    ConsentMgr::Instance().ConsentCallBackEvent.Add(this, &AdsHandler::PassConsent);
    Network().SetAgeRestricted(false);
    Network().SetDoNotSell(false);
    Network().Start();
    // Means only that Start has been called. AdManager's timers begin with this flag, while ads
    // are not requested until the ready event.
    m_isInitSuccess = true;
    Log::Info("【Ads Initialized】");
}

// Runs once during Init and again on each consent callback, reading the current answer each time,
// so a late decision replaces the one passed at the start.
void AdsHandler::PassConsent() {
    Network().SetUserConsent(ConsentMgr::Instance().CanRequestAds());
}

void AdsHandler::OnSdkInitializedEvent() {
    InitializeInterstitialAds();
    InitializeRewardedAds();
    // When banners are disabled none is created, BannerInitialize stays false and AdManager does
    // not get as far as ShowBanner.
    if (SDKBundle::IsEnableAndroidBannerAd()) InitializeBannerAds();
    if (SDKBundle::IsEnableDevMode()) {
        Network().ShowDebugger();
        Network().SetVerboseLogging(true);
    }
}

void AdsHandler::InitializeInterstitialAds() {
    Log::Info("【InitializeInterstitialAds】");
    // All handlers are attached before the first load, so that even an immediate result reaches
    // them.
    auto& on = Network().On(AdFormat::Interstitial);
    on.loaded.Add(this, &AdsHandler::OnInterstitialLoaded);
    on.loadFailed.Add(this, &AdsHandler::OnInterstitialLoadFailed);
    on.displayFailed.Add(this, &AdsHandler::OnInterstitialDisplayFailed);
    on.hidden.Add(this, &AdsHandler::OnInterstitialHidden);
    on.clicked.Add(this, &AdsHandler::OnInterstitialClicked);
    on.displayed.Add(this, &AdsHandler::OnInterstitialDisplayed);
    LoadInterstitial();
}

void AdsHandler::LoadInterstitial() {
    OnInterLoadEvent.Invoke();
    Log::Info("【OnInterLoadEvent】");
    Network().Load(AdFormat::Interstitial, SDKBundle::GetInterUnitID());
    ReportFunnel("ad_Total_Interstitial_Request");
}

bool AdsHandler::IsInterstitialADReady() const {
    // The flag is tested first, so the network is not asked before Init has run.
    return m_isInitSuccess && Network().IsReady(AdFormat::Interstitial, SDKBundle::GetInterUnitID());
}

void AdsHandler::ShowInterstitialAD() {
    if (!IsInterstitialADReady()) return;
    Network().Show(AdFormat::Interstitial, SDKBundle::GetInterUnitID());
    Log::Info("【ShowInterAD】");
}

void AdsHandler::OnInterstitialLoaded() {
    OnInterLoadSucceedEvent.Invoke();
    Log::Info("【OnInterLoadSucceedEvent】");
    ReportFunnel("ad_Total_Interstitial_Loaded");
    // A success ends the run of failures, so the next failure waits 2 s again.
    retryAttempt = 0;
}

void AdsHandler::OnInterstitialLoadFailed(const AdError& error) {
    OnInterLoadFailEvent.Invoke();
    ReportFunnel("ad_Total_Interstitial_LoadFailed", error.message);
    Log::Info("【OnInterstitiaLoadlFailedEvent】:{}_{}", error.message, error.code);
    // The delay keeps a device without a connection or a fill from asking in a tight loop. Each
    // failed retry comes back here with a higher count.
    CallAfter(BackOffSeconds(++retryAttempt), [this] { LoadInterstitial(); });
}

void AdsHandler::OnInterstitialDisplayFailed(const AdError& error) {
    OnInterFailedToShowEvent.Invoke();
    ReportFunnel("ad_Total_Interstitial_FailedShow", error.message);
    // Loads again without delay, since the failure was in showing and not in loading. If this load
    // fails too, the back-off takes over.
    LoadInterstitial();
}

void AdsHandler::OnInterstitialDisplayed() {
    OnInterShownEvent.Invoke();
    ReportDisplayed(AdFormat::Interstitial, "minutes_Ad_Interstitial", "ad_Total_Interstitial_Showed");
    Log::Info("【OnInterSucceedShownEvent】");
}

void AdsHandler::OnInterstitialHidden() {
    // Listeners run before the next load is requested; AdManager uses this signal to clear its
    // playing state and restart the interval.
    OnInterCloseEvent.Invoke();
    Log::Info("【OnInterstitialHideEvent】");
    LoadInterstitial();
}

void AdsHandler::OnInterstitialClicked() {
    OnInterClickEventEvent.Invoke();
    Log::Info("【OnInterClickEventEvent】");
}

void AdsHandler::InitializeRewardedAds() {
    Log::Info("【InitializeRewardedAds】");
    auto& on = Network().On(AdFormat::Rewarded);
    on.loaded.Add(this, &AdsHandler::OnRewardedLoaded);
    on.loadFailed.Add(this, &AdsHandler::OnRewardedLoadFailed);
    on.displayFailed.Add(this, &AdsHandler::OnRewardedDisplayFailed);
    on.displayed.Add(this, &AdsHandler::OnRewardedDisplayed);
    on.clicked.Add(this, &AdsHandler::OnRewardedClicked);
    on.hidden.Add(this, &AdsHandler::OnRewardedHidden);
    // The reward has its own callback, separate from hidden: closing the ad pays nothing by
    // itself.
    on.rewardEarned.Add(this, &AdsHandler::OnRewardReceived);
    LoadRewardedAd();
}

void AdsHandler::LoadRewardedAd() {
    Network().Load(AdFormat::Rewarded, SDKBundle::GetRewardUnitID());
    Log::Info("【LoadRewardedAd】");
    ReportFunnel("ad_Total_Reward_Request");
}

bool AdsHandler::IsRewardADReady() const {
    return m_isInitSuccess && Network().IsReady(AdFormat::Rewarded, SDKBundle::GetRewardUnitID());
}

void AdsHandler::ShowRewardAD() {
    Network().Show(AdFormat::Rewarded, SDKBundle::GetRewardUnitID());
}

void AdsHandler::OnRewardedLoaded() {
    OnRVLoadSucceedEvent.Invoke();
    Log::Info("【OnRewardedAdLoadedEvent】");
    retryRVAttempt = 0;
    ReportFunnel("ad_Total_Reward_Loaded");
}

void AdsHandler::OnRewardedLoadFailed(const AdError& error) {
    OnRVLoadFailedEvent.Invoke();
    ReportFunnel("ad_Total_Reward_LoadFailed", error.message);
    Log::Info("【OnRewardedAdFailedEvent】:{}_{}", error.message, error.code);
    // Rewarded ads have their own counter, so failing interstitials do not lengthen this delay.
    CallAfter(BackOffSeconds(++retryRVAttempt), [this] { LoadRewardedAd(); });
}

void AdsHandler::OnRewardedDisplayFailed(const AdError& error) {
    // AdManager answers this signal by running the game's failure callback, before the replacement
    // ad is requested below.
    OnRVFailedToShowEvent.Invoke();
    Log::Info("【OnRewardedAdFailedToDisplayEvent】:{}_{}", error.message, error.code);
    ReportFunnel("ad_Total_Reward_FailedShow", error.message);
    LoadRewardedAd();
}

void AdsHandler::OnRewardedDisplayed() {
    OnRVShownEvent.Invoke();
    ReportDisplayed(AdFormat::Rewarded, "minutes_Ad_Reward", "ad_Total_Reward_Showed");
    Log::Info("【OnRewardedAdDisplayedEvent】");
}

void AdsHandler::OnRewardedHidden() {
    OnRVCloseEvent.Invoke();
    Log::Info("【OnRewardedAdHideEvent】");
    LoadRewardedAd();
}

void AdsHandler::OnRewardedClicked() {
    OnRVClickEevent.Invoke();
    Log::Info("【OnRewardedAdClickedEvent】");
}

void AdsHandler::OnRewardReceived() {
    // AdManager counts the reward here, reports it under the ad's own name and schedules the
    // payout. The report below is the total over all ad names.
    OnRVRewardUserEvent.Invoke();
    ReportFunnel("ad_Total_Reward_Done");
    Log::Info("【OnRewardedAdReceivedRewardEvent】");
}

void AdsHandler::InitializeBannerAds() {
    Log::Info("【InitializeBannerAds】");
    auto& on = Network().On(AdFormat::Banner);
    on.loaded.Add(this, &AdsHandler::OnBannerLoaded);
    on.loadFailed.Add(this, &AdsHandler::OnBannerLoadFailed);
    on.clicked.Add(this, &AdsHandler::OnBannerClicked);
    on.revenuePaid.Add(this, &AdsHandler::OnBannerRevenuePaid);
    on.expanded.Add(this, &AdsHandler::OnBannerResized);
    on.collapsed.Add(this, &AdsHandler::OnBannerResized);
    Network().CreateBanner(SDKBundle::GetBannerUnitID());
    // Set once the banner has been created, not loaded. This is what ends AdManager's wait in
    // ShowBannerAD.
    m_bannerInitialize = true;
}

void AdsHandler::ShowBanner() {
    // From now on OnBannerRevenuePaid reports impressions; revenue that comes in before the first
    // request to show is not reported as a shown banner.
    TryShowBanner = true;
    Network().ShowBanner(SDKBundle::GetBannerUnitID());
}

void AdsHandler::HideBanner() {
    const std::string& unitId = SDKBundle::GetBannerUnitID();
    // AdManager may ask to hide a banner that was never set up, so an empty unit id is skipped.
    if (!unitId.empty()) Network().HideBanner(unitId);
}

void AdsHandler::DestroyBanner() {
    Network().DestroyBanner(SDKBundle::GetBannerUnitID());
}

float AdsHandler::GetBannerHeigh() const {
    return Network().BannerHeight() + kBannerMargin;
}

void AdsHandler::OnBannerLoaded() {
    m_isBannerLoad = true;
    OnBannerLoadEvent.Invoke();
    ReportFunnel("ad_Total_Banner_Loaded");
    Log::Info("【OnBannerAdLoadedEvent】");
    // The background is set only after the first load. Anything that must happen on each load
    // belongs above this return.
    if (m_isSetBannerBG) return;
    Network().SetBannerBackground(SDKBundle::GetBannerUnitID(), SDKBundle::GetBannerBGColor());
    m_isSetBannerBG = true;
}

void AdsHandler::OnBannerLoadFailed(const AdError& error) {
    // The flag follows the latest result, so a failed refresh makes IsBannerADReady false again.
    // No retry is scheduled here, unlike for the other two formats.
    m_isBannerLoad = false;
    OnBannerLoadFailEvent.Invoke();
    Log::Info("【OnBannerAdLoadFailedEvent】{}:{}", error.code, error.message);
    ReportFunnel("ad_Total_Banner_LoadFailed", error.message);
}

void AdsHandler::OnBannerClicked() {
    OnBannerClickEvent.Invoke();
    Log::Info("【OnBannerAdClickedEvent】");
}

void AdsHandler::OnBannerRevenuePaid() {
    // For banners, paid revenue stands in for a display callback. It goes to game analytics alone,
    // without the funnel and marketing reports of the full-screen formats.
    if (TryShowBanner) ReportAdShown(AdFormat::Banner, "ad_Total_Banner_Showed");
}

}  // namespace Tequora::Bundles::Internal
