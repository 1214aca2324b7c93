/*
 * Stands between the game and AdsHandler: game calls come in here, and the handler's close, reward
 * and failure events come back to finish them. Init loads the saved counts and flags, sets the
 * pacing and subscribes before it starts the handler. Update then drives the timers for
 * interstitial pacing, banner retries and repeated reports. An interstitial needs the opening
 * cooldown to be over, the interval to be served and an ad to be loaded.
 */
#include "sdk/ads/AdManager.h"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/prefs/Prefs.h"
#include "sdk/TQLog.h"
#include "sdk/ads/AdReports.h"

namespace Tequora {

using namespace engine;
using namespace Bundles::Internal;

namespace {

constexpr std::string_view REWARD_AD_COUNT = "PLAYER_AD_COUNT";
constexpr std::string_view INTERSTITIAL_AD_COUNT = "PLAYER_INTERSTITIAL_AD_COUNT";
constexpr std::string_view AD_IS_FIRST_OPEN = "AD_IS_FIRST_OPEN";
constexpr std::string_view REMOVE_AD_KEY = "REMOVE_NO_KEY";

constexpr std::array adCountList{1, 5, 10, 15, 20};
constexpr float delayRewardTime = 0.1f;
constexpr float kBannerRetrySeconds = 1;

// The bundle's flags are stored as 1 and -1.
bool LoadFlag(std::string_view key, bool fallback) {
    const auto stored = Prefs::Current().FindInt(key);
    return stored ? *stored == 1 : fallback;
}

void StoreFlag(std::string_view key, bool flag) {
    Prefs::Current().SetInt(key, flag ? 1 : -1);
}

/// A damaged save may hold any count.
int OneMore(int count) {
    // Adding one to the largest int would be undefined behaviour, so the count stays there.
    return count == std::numeric_limits<int>::max() ? count : count + 1;
}

void LogAdCount(std::string_view name, int count) {
    // Only an exact match is reported: the fifth reward ad sends ad_Reward_Count_5, and the sixth
    // sends nothing.
    if (std::ranges::count(adCountList, count) > 0) ReportToMarketing(fmt::format("ad_{}_Count_{}", name, count));
}

std::string RewardStep(std::string_view adName, std::string_view step) {
    return fmt::format("ad_{}_Reward_{}", adName, step);
}

}  // namespace

void AdManager::Init() {
    m_rewardAdCount = Prefs::Current().FindInt(REWARD_AD_COUNT).value_or(0);
    m_intertitialAdCount = Prefs::Current().FindInt(INTERSTITIAL_AD_COUNT).value_or(0);
    m_isRemoveAD = LoadFlag(REMOVE_AD_KEY, false);
    // The setter writes the flag straight back, so a first run leaves a stored value. It has to
    // come before StartPacing, which picks the cooldown by this flag.
    SetIsFirstOpen(LoadFlag(AD_IS_FIRST_OPEN, true));
    StartPacing();

    AdsHandler& handler = AdsHandler::Instance();
    // The handlers are attached before the handler's own Init, so that no event from the network
    // can come before them.
    handler.OnInterCloseEvent.Add(this, &AdManager::OnInterClose);
    handler.OnRVCloseEvent.Add(this, &AdManager::OnRVClose);
    handler.OnRVRewardUserEvent.Add(this, &AdManager::OnRVRewardUser);
    handler.OnRVFailedToShowEvent.Add(this, &AdManager::OnRVFailedToShow);
    handler.Init();
}

void AdManager::StartPacing() {
    if (SDKBundle::IsEnableOpenIntervalTime()) {
        cutdownOpenTime =
            m_isFirstOpen ? SDKBundle::GetFirstOpenInterIntervalTime() : SDKBundle::GetOpenInterIntervalTime();
        SetIsFirstOpen(false);
        Prefs::Current().Flush();
    }
    // The interval starts out as served, so the cooldown alone holds back the first interstitial.
    interIntervalTime = cutdownOpenTime > 0 ? cutdownOpenTime : SDKBundle::GetInterIntervalTime();
    curInterTime = interIntervalTime;
}

void AdManager::Update() {
    // No timer moves until the handler has been initialized, so the opening cooldown does not run
    // down while the bundle is still waiting to start.
    if (!AdsHandler::Instance().IsInitSuccess()) return;
    interLogEvent.Update();
    rewardLogEvent.Update();
    if (waitToShowBanner) TickBannerWait();
    if (!m_isRemoveAD && !isReadyInterTime) TickPacing();
}

void AdManager::TickBannerWait() {
    curWaitBannerTime += Time::Delta();
    if (curWaitBannerTime < kBannerRetrySeconds) return;
    curWaitBannerTime = 0;
    ShowBannerAD();
}

void AdManager::TickPacing() {
    // While the cooldown lasts, curInterTime stands still. The frame that ends it switches to the
    // regular interval and goes on to the check below.
    if (cutdownOpenTime > 0) {
        cutdownOpenTime -= Time::Delta();
        if (cutdownOpenTime > 0) return;
        cutdownOpenTime = 0;
        interIntervalTime = SDKBundle::GetInterIntervalTime();
    }
    curInterTime += Time::Delta();
    if (curInterTime < interIntervalTime) return;
    curInterTime = 0;
    isReadyInterTime = true;
}

bool AdManager::IsRewardADReady() const {
    return m_isRemoveAD || AdsHandler::Instance().IsRewardADReady();
}

void AdManager::ShowRewardAD(const std::string& adName, std::function<void()> doneCallBack,
                             std::function<void()> failedCallBack) {
    // Read once, so the click and the Not_Load report share one decision. With no ad loaded, a
    // press at 0 s sends both and starts a 5 s delay; a press at 3 s sends neither.
    const bool mayReport = rewardLogEvent.IsReadyLogEvent();
    if (mayReport) ReportFunnel(RewardStep(adName, "BtnClick"));
    if (IsRewardADReady()) {
        // Name and callbacks are stored before the show call, because the reward and failure
        // handlers read them from the members. They replace those of an earlier request.
        AdName = adName;
        rewardDoneCallBack = std::move(doneCallBack);
        rewardFailedCallBack = std::move(failedCallBack);
        ReportFunnel(RewardStep(AdName, "Showed"));
        ReportFunnel("ad_aa_Reward_Showed", RewardStep(AdName, "Showed"));
        AdsHandler::Instance().ShowRewardAD();
        m_isPlayingAD = true;
    } else if (mayReport) {
        rewardLogEvent.AddDelayTime();
        ReportFunnel("ad_Total_Reward_Not_Load");
        ReportFunnel(RewardStep(adName, "Not_Load"));
    }
}

void AdManager::OnRVRewardUser() {
    SetRewardAdCount(OneMore(m_rewardAdCount));
    ReportFunnel(RewardStep(AdName, "Done"));
    // Cleared only after the report above has used the name.
    AdName.clear();
    OnRewardDoneCallBack();
}

void AdManager::OnRewardDoneCallBack() {
    // The callback is taken now: an ad asked for during the wait must not be paid in this one's place.
    StartRoutine(PayReward(std::exchange(rewardDoneCallBack, {})));
}

// The callback is taken by value so that it lives in the routine's own frame during the wait; a
// reference would dangle once the caller's temporary is gone. An empty callback is allowed, and
// the interstitial interval restarts either way.
Routine AdManager::PayReward(std::function<void()> doneCallBack) {
    co_await Seconds(delayRewardTime);
    if (doneCallBack) doneCallBack();
    ResetInterTime();
}

void AdManager::OnRVFailedToShow() {
    ReportFunnel(RewardStep(AdName, "FailedShow"));
    // The member is emptied before the call, so the callback can ask for another reward ad without
    // having its new failure callback wiped afterwards.
    if (const auto failedCallBack = std::exchange(rewardFailedCallBack, {})) failedCallBack();
}

void AdManager::OnRVClose() {
    m_isPlayingAD = false;
}

bool AdManager::IsInterstitialADReady() const {
    return AdsHandler::Instance().IsInterstitialADReady();
}

bool AdManager::IsInterstitialCanShow() const {
    return cutdownOpenTime <= 0 && !m_isRemoveAD && isReadyInterTime && IsInterstitialADReady();
}

// The tests run from pacing to loading, so Not_Load is reported only when an interstitial was
// otherwise due, and at most about every 5 s.
void AdManager::ShowInterstitialAD() {
    if (cutdownOpenTime > 0) {
        Log::Info("【Skip Inter! CutDown Open Time");
    } else if (m_isRemoveAD || !isReadyInterTime) {
        Log::Info("【Skip Inter! IsRemoveAD_{}:InterTime_{}", FlagText(m_isRemoveAD), FlagText(isReadyInterTime));
    } else if (IsInterstitialADReady()) {
        AdsHandler::Instance().ShowInterstitialAD();
        // Counted when the show is requested, without waiting for the network to confirm the
        // display.
        SetInterstitialAdCount(OneMore(m_intertitialAdCount));
        ResetInterTime();
        m_isPlayingAD = true;
    } else if (interLogEvent.IsReadyLogEvent()) {
        interLogEvent.AddDelayTime();
        ReportFunnel("ad_Total_Interstitial_Not_Load");
    }
}

// Both fields change together: TickPacing stops counting while isReadyInterTime is set, so
// clearing the time alone would neither hold back the next ad nor restart the interval.
void AdManager::ResetInterTime() {
    curInterTime = 0;
    isReadyInterTime = false;
}

void AdManager::OnInterClose() {
    m_isPlayingAD = false;
    // A second reset after the one at show time. It drops whatever was counted while the ad was on
    // screen, so the interval runs from the close.
    ResetInterTime();
}

bool AdManager::IsBannerADReady() const {
    return AdsHandler::Instance().IsBannerLoad();
}

void AdManager::ShowBannerAD() {
    // Until the handler has created the banner, this only leaves the flag set, and TickBannerWait
    // calls back here about once a second.
    waitToShowBanner = !AdsHandler::Instance().BannerInitialize();
    if (!waitToShowBanner) AdsHandler::Instance().ShowBanner();
}

void AdManager::HideBannerAD() {
    // Cancels a pending retry; otherwise a banner created later would still appear after the game
    // had hidden it.
    waitToShowBanner = false;
    curWaitBannerTime = 0;
    AdsHandler::Instance().HideBanner();
}

void AdManager::DestoryannerAD() {
    waitToShowBanner = false;
    AdsHandler::Instance().DestroyBanner();
}

float AdManager::GetBannerHeigh() const {
    return AdsHandler::Instance().GetBannerHeigh();
}

// Takes effect at once and is stored, so later runs load it in Init. A banner already on screen is
// left as it is.
void AdManager::RemoveAds() {
    SetIsRemoveAD(true);
    Log::Info("【Remove Inter AD Success!");
}

void AdManager::SetRewardAdCount(int count) {
    m_rewardAdCount = count;
    // The milestone is tested on the new value, which the setter receives already raised by
    // OneMore.
    LogAdCount("Reward", count);
    Prefs::Current().SetInt(REWARD_AD_COUNT, count);
}

void AdManager::SetInterstitialAdCount(int count) {
    m_intertitialAdCount = count;
    LogAdCount("Interstitial", count);
    Prefs::Current().SetInt(INTERSTITIAL_AD_COUNT, count);
}

void AdManager::SetIsFirstOpen(bool firstOpen) {
    m_isFirstOpen = firstOpen;
    StoreFlag(AD_IS_FIRST_OPEN, firstOpen);
}

void AdManager::SetIsRemoveAD(bool removed) {
    m_isRemoveAD = removed;
    StoreFlag(REMOVE_AD_KEY, removed);
}

}  // namespace Tequora
