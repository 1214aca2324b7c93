/*
 * Ties the shell's counters and tunable values to saving, ads and event reports. Init makes the
 * saved counters and subscribes to game events and ad callbacks, so it has to run before an item
 * ID is asked for or an ad is shown. From then on, unlocks, level-ups and save events lead to
 * SaveData, which flushes the prefs and tells the player when that failed. A rewarded ad request
 * remembers its placement; the reward callback later broadcasts that placement, raises a saved
 * counter and reports the new counts.
 */
#include "shell/DataMgr.h"

#include <algorithm>
#include <limits>

#include "data/Records.h"
#include "economy/ads/AdTriggerMgr.h"
#include "economy/ads/NoAdMgr.h"
#include "economy/time/PlayTimeMgr.h"
#include "engine/core/Runtime.h"
#include "engine/locale/Localization.h"
#include "engine/prefs/Prefs.h"
#include "framework/engine/CameraMgr.h"
#include "framework/engine/DebugMgr.h"
#include "framework/util/Format.h"
#include "sdk/ads/AdManager.h"
#include "sdk/ads/AdsHandler.h"
#include "services/GameAnalytics.h"
#include "shell/events/ShellEvents.h"
#include "shell/events/WorldEvents.h"
#include "shell/ui/HintWindow.h"
#include "shell/ui/MsgTipWindow.h"

using namespace engine;
using namespace Veltrix;
using Tequora::AdManager;
using Tequora::Bundles::Internal::AdsHandler;

namespace {

// Null when the type has no icon entry, so callers of the `Sprite_` methods have to expect an
// empty asset.
Asset<Sprite> IconOf(RefIconType type) {
    const RefIcon* icon = RefIcon::GetRefByType(type);
    return icon ? icon->ProjectIcon() : nullptr;
}

/// Only a damaged save holds a count that is negative, or so large that counting on could overflow.
void MendCounter(IntCfgKey& counter) {
    // Leaves more than a billion steps before an int overflows at 2,147,483,647. A count of
    // exactly 1,000,000,000 is kept, while 1,000,000,001 or -5 starts again at 0.
    constexpr int kLargest = 1'000'000'000;
    if (counter.Val() < 0 || counter.Val() > kLargest) counter.SetVal(0);
}

// Stores the raised count and returns it, so a counter at 0 gives 1.
int Increment(IntCfgKey& counter) {
    counter.SetVal(counter.Val() + 1);
    return counter.Val();
}

bool IsNoAd() {
    return NoAdMgr::Instance().IsNoAd();
}

void RestartAdTrigger() {
    if (AdTriggerMgr::IsEnabled()) AdTriggerMgr::Instance().ResetTrigger();
}

/// What the player can do about it differs with the cause.
const char* FailedSaveTerm(SaveFailure cause) {
    switch (cause) {
        // Has no term of its own and leaves the switch for the general one below. With no default
        // label, the compiler can warn when a new cause is not handled here.
        case SaveFailure::Unwritable: break;
        case SaveFailure::FolderGone: return "Msg_SaveFailed_FolderGone";
        case SaveFailure::SaveIsAFolder: return "Msg_SaveFailed_SaveIsAFolder";
        case SaveFailure::FolderTaken: return "Msg_SaveFailed_FolderTaken";
        case SaveFailure::AnotherSave: return "Msg_SaveFailed_AnotherSave";
    }
    return "Msg_SaveFailed";
}

void SendDesignEvent(const std::string& name) {
    services::Use<services::GameAnalytics>().DesignEvent(name);
}

}  // namespace

void HitStrings::Describe(Fields<HitStrings>& fields) {
    fields.Optional("DebugForRewardAD", &HitStrings::DebugForRewardAD);
    fields.Optional("DebugForNoRewardAD", &HitStrings::DebugForNoRewardAD);
    fields.Optional("DebugForIntertitialAd", &HitStrings::DebugForIntertitialAd);
    fields.Optional("DebugForNoIntertitialAd", &HitStrings::DebugForNoIntertitialAd);
}

void DataMgr::Describe(Fields<DataMgr>& fields) {
    fields.Optional("Strings", &DataMgr::Strings);
    fields.Optional("MaxShowFlyTime", &DataMgr::MaxShowFlyTime, AtLeast(0));
    fields.Optional("MaxAdBtnSecs", &DataMgr::MaxAdBtnSecs, AtLeast(0));
    fields.Optional("FlyRewardTypes", &DataMgr::FlyRewardTypes);
    fields.Optional("FlyCashRewardMinSeconds", &DataMgr::FlyCashRewardMinSeconds, AtLeast(0));
    fields.Optional("FlyCashRewardMaxSeconds", &DataMgr::FlyCashRewardMaxSeconds, AtLeast(0));
    fields.Optional("GoldCashRewardMinSeconds", &DataMgr::GoldCashRewardMinSeconds, AtLeast(0));
    fields.Optional("GoldCashRewardMaxSeconds", &DataMgr::GoldCashRewardMaxSeconds, AtLeast(0));
    fields.Optional("mIsShowBanner", &DataMgr::mIsShowBanner);
    fields.Optional("TriggerAdAfterSecs", &DataMgr::TriggerAdAfterSecs, AtLeast(0));
    fields.Optional("TriggerAdAfterClickCount", &DataMgr::TriggerAdAfterClickCount, AtLeast(0));
    fields.Optional("OfflineRewardMinSeconds", &DataMgr::OfflineRewardMinSeconds, AtLeast(0));
    fields.Optional("OfflineRewardMaxSeconds", &DataMgr::OfflineRewardMaxSeconds, AtLeast(0));
    fields.Optional("OfflineRewardDefaultMulti", &DataMgr::OfflineRewardDefaultMulti, AtLeast(0));
    fields.Optional("MaxAutoCollectSecs", &DataMgr::MaxAutoCollectSecs, AtLeast(0));
    fields.Optional("IntervalOfAutoCollectSecs", &DataMgr::IntervalOfAutoCollectSecs, AtLeast(0));
    fields.Optional("MaxProfitSecs", &DataMgr::MaxProfitSecs, AtLeast(0));
    fields.Optional("MAX_BOOST_TIME", &DataMgr::MAX_BOOST_TIME, AtLeast(0));
    fields.Optional("mIsShowFlyTxt", &DataMgr::mIsShowFlyTxt);
    fields.Optional("mShowDecimal", &DataMgr::mShowDecimal);
    fields.Optional("FlyEarnTxtOffset", &DataMgr::FlyEarnTxtOffset);
    fields.Optional("FlyEarnTxtRandom", &DataMgr::FlyEarnTxtRandom, AtLeast(0));
    fields.Optional("FlyTxtBaseScale", &DataMgr::FlyTxtBaseScale, AtLeast(0));
    fields.Optional("FlyTxtMultiByLevel", &DataMgr::FlyTxtMultiByLevel, AtLeast(0));
    fields.Optional("mDefaultAdLimitCount", &DataMgr::mDefaultAdLimitCount, AtLeast(0));
    fields.Optional("mCommonAd2CountDict", &DataMgr::mCommonAd2CountDict);
    fields.Optional("mEnableDiamond", &DataMgr::mEnableDiamond);
    fields.Optional("mEnableScaleScene", &DataMgr::mEnableScaleScene);
    fields.Optional("mTouchSpeed", &DataMgr::mTouchSpeed);
    // At least 1, because UpdateTouchSpeed divides by this value and holds `mTouchSpeed` between 1
    // and it. `mTouchSpeed` itself needs no range here, as the next update brings it back within
    // those limits.
    fields.Optional("Touch_MaxSpeed", &DataMgr::Touch_MaxSpeed, AtLeast(1));
    fields.Optional("Touch_MinAcc", &DataMgr::Touch_MinAcc);
    fields.Optional("mTouchAcc", &DataMgr::mTouchAcc);
    fields.Optional("Touch_MaxAcc", &DataMgr::Touch_MaxAcc);
}

DataMgr::Counters::Counters() = default;

void DataMgr::Init(const std::string& resDir) {
    BaseDataMgr::Init(resDir);
    // The counters come before the subscriptions, because the ad handlers reach into them without
    // checking that they exist.
    mCounters.emplace();
    MendCounter(mCounters->mMaxItemID);
    MendCounter(mCounters->mKeyAdRewardCount);
    MendCounter(mCounters->mKeyAdInterCount);

    // All four events end in the same flush; SaveData needs nothing from the event itself.
    EventManager::AddListener<LGEventFactoryUnlock>(this, &DataMgr::SaveData);
    EventManager::AddListener<LGEventFactoryUpLevel>(this, &DataMgr::SaveData);
    EventManager::AddListener<LGEventFloorUnlock>(this, &DataMgr::SaveData);
    EventManager::AddListener<LGEventGameSave>(this, &DataMgr::SaveData);

    // The counting and reporting of ads hang on these events, not on the `onDone` that a caller
    // hands to ShowRewardAD.
    AdsHandler& ads = AdsHandler::Instance();
    ads.OnRVLoadSucceedEvent.Add(this, &DataMgr::OnRVLoadSucceed);
    ads.OnRVRewardUserEvent.Add(this, &DataMgr::OnRVRewardUser);
    ads.OnInterShownEvent.Add(this, &DataMgr::OnInterShown);
}

void DataMgr::LogicUpdate() {
    BaseDataMgr::LogicUpdate();
    UpdateTouchSpeed();
    mSaveDataCountDown.Tick();
}

// The acceleration loses three times `Touch_MaxAcc` a second: with a maximum of 9 and a frame of
// 0.1 seconds, 9 drops to 6.3. Below zero it jumps to `Touch_MinAcc`, so a negative minimum then
// lets the speed sink until it is back at 1.
void DataMgr::UpdateTouchSpeed() {
    const float dt = Time::Delta();
    mTouchAcc -= 3 * Touch_MaxAcc * dt;
    if (mTouchAcc < 0) mTouchAcc = Touch_MinAcc;
    // Unlike `std::clamp`, this stays defined when the data puts `Touch_MinAcc` above
    // `Touch_MaxAcc`; the maximum then wins.
    mTouchAcc = std::min(std::max(mTouchAcc, Touch_MinAcc), Touch_MaxAcc);
    mTouchSpeed = std::max(1.0f, std::min(mTouchSpeed + mTouchAcc * dt, Touch_MaxSpeed));
    // The scale is 1 at rest and stays below 1.1 at full speed: with speed and maximum both at 5,
    // it is 4 * 0.1 / 5 + 1 = 1.08.
    if (mEnableScaleScene) CameraMgr::Instance().ScaleScene((mTouchSpeed - 1) * 0.1f / Touch_MaxSpeed + 1);
}

void DataMgr::SaveData() {
    Log::Info("DataMgr SaveData");
    Prefs::Current().Flush();
    // Has to follow the flush, since it asks Prefs how that went.
    TellOfFailedSave();
}

/// In a bubble that waits for a tap, as a damaged save is told: a toast would be gone before it is read. Told again
/// at most once a minute, so that it is neither missed nor a nuisance; and once a save succeeds, the bubble goes, in
/// whatever language it was shown.
void DataMgr::TellOfFailedSave() {
    constexpr double kTellAgainAfter = 60;  // Seconds.
    if (!Prefs::Current().FlushFailure()) {
        // Taking the record out also ends the one-minute wait, so a failure that follows a good
        // save is told at once.
        const auto told = std::exchange(mToldOfFailedSave, std::nullopt);
        if (auto* hint = told ? HintWindow::Find() : nullptr) hint->CloseHint(told->text);
        return;
    }
    // A failure told at second 100 stays quiet at second 159 and is told again at second 160.
    if (mToldOfFailedSave && Time::UnscaledNow() - mToldOfFailedSave->at < kTellAgainAfter) return;
    const LocalTime saved = Prefs::Current().SavedAt();
    // Taking midnight of the same day from the local time leaves the time of day, cut to whole
    // minutes: 14:05:59 gives 14:05.
    const std::chrono::hh_mm_ss since(
        std::chrono::floor<std::chrono::minutes>(saved - floor<std::chrono::days>(saved)));
    // Every failure term gets the same two arguments, the save folder first and the time of the
    // last save second.
    const std::string text = Util::Format(Translate(FailedSaveTerm(Prefs::Current().FlushFailureCause())),
                                          Runtime::Current().Setup().saveFolder.string(),
                                          fmt::format("{:02}:{:02}", since.hours().count(), since.minutes().count()));
    mToldOfFailedSave = {text, Time::UnscaledNow()};
    if (auto* hint = HintWindow::Find()) hint->ShowHint(text, Vec2(0));
}

int DataMgr::NewItemID() {
    // Counts in a saved key, so the numbering carries on in the next run: a counter at 41 gives
    // 42. `value()` throws if Init has not run.
    return Increment(mCounters.value().mMaxItemID);
}

int DataMgr::NewDynamicID() {
    // Returns the present ID and steps on. The remainder keeps the next one from going negative:
    // after 2,147,483,646 comes 0. Unlike item IDs, these are not kept in a saved key, so they
    // hold for one run.
    return std::exchange(mDynamicID, (mDynamicID + 1) % std::numeric_limits<int>::max());
}

Asset<Sprite> DataMgr::Sprite_Coin() const {
    return IconOf(RefIconType::Icon_Coin);
}

Asset<Sprite> DataMgr::Sprite_Diamond() const {
    return IconOf(RefIconType::Icon_Diamond);
}

Asset<Sprite> DataMgr::Sprite_Silver() const {
    return IconOf(RefIconType::Icon_Silver);
}

Asset<Sprite> DataMgr::Sprite_Biz() const {
    return IconOf(RefIconType::Icon_BizCoin);
}

Asset<Sprite> DataMgr::Sprite_Prestige() const {
    return IconOf(RefIconType::Icon_Prestige);
}

Asset<Sprite> DataMgr::Sprite_AD() const {
    return IconOf(RefIconType::Icon_AD);
}

int DataMgr::CommonAD2LimitCount(const AdPlacement& type) const {
    // A `FlyRewardType` such as `Investor`, with the value 5, cannot be taken for a
    // `CommonAdType`, whose values start at 88, and so gets the default cap. The pointer is tested
    // rather than the number, so a listed cap of 0 counts as a cap.
    const int* cap = mCommonAd2CountDict.Find(static_cast<CommonAdType>(type.mValue));
    return cap ? *cap : mDefaultAdLimitCount;
}

bool DataMgr::IsIgnoreRewardAD() const {
    // Compared with a time in seconds, so the span is three minutes; at 180 itself it is over.
    constexpr double kFirstMinutes = 180;
    return PlayTimeMgr::IsEnabled() && PlayTimeMgr::Instance().IsFirstPlay() && Time::Now() < kFirstMinutes;
}

bool DataMgr::IsRewardADReady() const {
    return AdManager::Instance().IsRewardADReady();
}

void DataMgr::ShowRewardAD(const AdPlacement& type, std::function<void()> onDone) {
    Log::Info("DataMgr: commonAdType:{}", type.mName);
    // The reward event brings no placement along, so OnRVRewardUser broadcasts this one.
    mLastRewardADType = type;
    // Stands before the checks, so a request that finds no ad ready restarts the trigger too.
    RestartAdTrigger();
    // The reward is given at once and without an ad. `onDone` must hold a function, as calling an
    // empty one throws.
    if (IsNoAd()) return onDone();
    // On this path `onDone` is dropped without being called, so a caller must not wait for it.
    if (!IsRewardADReady()) {
        if (auto* toast = MsgTipWindow::Find()) toast->ShowTip("Please wait, AD not ready");
        return;
    }
    AdManager::Instance().ShowRewardAD(type.mName, std::move(onDone));
}

bool DataMgr::IsInterstitialADReady() const {
    return AdManager::Instance().IsInterstitialADReady();
}

void DataMgr::ShowIntertitialAd() {
    Log::Info("DataMgr  ShowInterstitialAD ");
    RestartAdTrigger();
    if (IsNoAd()) return;
    // Past the check for no ads, so the message is the one for an ad being shown.
    if (DebugMgr::IsDebug()) ShowIntertitialMsg();
    AdManager::Instance().ShowInterstitialAD();
}

void DataMgr::ShowBannerAD() {
    // Lets HideBannerAD pass over AdManager when no banner was ever asked for. Hiding does not
    // reset it, so a second hide is passed on as well.
    mShowBannerCalled = true;
    AdManager::Instance().ShowBannerAD();
}

void DataMgr::HideBannerAD() {
    if (mShowBannerCalled) AdManager::Instance().HideBannerAD();
}

float DataMgr::mBannerHeight() const {
    constexpr float kHeightTimesScreenHeight = 224112;
    if (!NoAdMgr::Instance().mIsShowBanner()) return 0;
    // Shrinks as the screen grows: a height of 1920 gives 224112 / 1920 = 116.725, and twice that
    // height gives half as much.
    return kHeightTimesScreenHeight / static_cast<float>(Device::Current().screen.y);
}

void DataMgr::ShowRewardMsg() const {
    if (auto* toast = MsgTipWindow::Find())
        toast->ShowTip(IsNoAd() ? Strings.DebugForNoRewardAD : Strings.DebugForRewardAD);
}

void DataMgr::ShowIntertitialMsg() const {
    if (auto* toast = MsgTipWindow::Find())
        toast->ShowTip(IsNoAd() ? Strings.DebugForNoIntertitialAd : Strings.DebugForIntertitialAd);
}

void DataMgr::OnRVLoadSucceed() {
    Log::Info("DataMgr OnRVLoadSucceedEvent");
    EventManager::Broadcast(LGRVLoadSucceed());
}

void DataMgr::OnRVRewardUser() {
    Log::Info("DataMgr LGRVRewardUser");
    EventManager::Broadcast(LGRVRewardUser(mLastRewardADType));
    // The counter is raised before the total is read, so the total reported next already includes
    // this ad.
    ReportAdRewardCount(Increment(mCounters->mKeyAdRewardCount));
    ReportAdTotalCount(mCounters->AdTotal());
}

void DataMgr::OnInterShown() {
    Log::Info("DataMgr OnInterShownEvent");
    EventManager::Broadcast(LGInterShown());
    ReportAdInterCount(Increment(mCounters->mKeyAdInterCount));
    ReportAdTotalCount(mCounters->AdTotal());
}

void DataMgr::ReportFactoryUnlock(int facID) const {
    // Zeros fill the number up to four digits, so factory 7 is sent as "FactoryUnlock:0007"; a
    // longer number is sent whole.
    SendDesignEvent(fmt::format("FactoryUnlock:{:04}", facID));
}

void DataMgr::ReportFloorUnlock(int facID, int floor) const {
    SendDesignEvent(fmt::format("FloorUnlock:{:04}_{:03}", facID, floor));
}

void DataMgr::ReportFloorPrestigeUp(int facID, int floor, int level) const {
    // Factory 3, floor 12 and level 5 give "PrestigeUp:0003_012_005".
    SendDesignEvent(fmt::format("PrestigeUp:{:04}_{:03}_{:03}", facID, floor, level));
}

void DataMgr::ReportFactoryUpLevel(int facID, int level) const {
    SendDesignEvent(fmt::format("FactoryUpLevel:{:04}_{:03}", facID, level));
}

void DataMgr::ReportAdRewardCount(int count) const {
    SendDesignEvent(fmt::format("AdRewardCount:{:04}", count));
}

void DataMgr::ReportAdInterCount(int count) const {
    SendDesignEvent(fmt::format("AdInterCount:{:04}", count));
}

void DataMgr::ReportAdTotalCount(int count) const {
    SendDesignEvent(fmt::format("AdTotalCount:{:04}", count));
}
