#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/CountDown.h"
#include "shell/AdPlacement.h"
#include "shell/BaseDataMgr.h"

/// The toasts that stand in for ads in a developer's build.
struct HitStrings {
    std::string DebugForRewardAD = "Show Reward AD";
    std::string DebugForNoRewardAD = "No Reward AD";
    std::string DebugForIntertitialAd = "Show Intertitial AD";
    std::string DebugForNoIntertitialAd = "No Intertitial AD";

    static void Describe(engine::Fields<HitStrings>& fields);
};

using CommonAd2CountDict = engine::OrderedMap<CommonAdType, int>;

class DataMgr;
extern template class BaseDataMgr<DataMgr>;

/// What the whole game shares: the designer's numbers, ids, icons, the gateway to ads and the flush of saved values.
class DataMgr : public BaseDataMgr<DataMgr> {
public:
    static void Describe(engine::Fields<DataMgr>& fields);

    void Init(const std::string& resDir) override;
    void LogicUpdate() override;
    void SaveData();

    /// From 1, and never the same twice in one save.
    int NewItemID();
    /// From 0 in every run.
    int NewDynamicID();

    engine::Asset<engine::Sprite> Sprite_Coin() const;
    engine::Asset<engine::Sprite> Sprite_Diamond() const;
    engine::Asset<engine::Sprite> Sprite_Silver() const;
    engine::Asset<engine::Sprite> Sprite_Biz() const;
    engine::Asset<engine::Sprite> Sprite_Prestige() const;
    engine::Asset<engine::Sprite> Sprite_AD() const;

    /// How many ads of a placement may be skipped in a day while no-ads is active.
    int CommonAD2LimitCount(const AdPlacement& type) const;
    /// A new player is not offered ads in place of coins in the first minutes.
    bool IsIgnoreRewardAD() const;
    bool IsRewardADReady() const;
    /// `onDone` grants the reward. It never runs when no ad is ready, or when the ad fails or is skipped.
    void ShowRewardAD(const AdPlacement& type, std::function<void()> onDone);
    bool IsInterstitialADReady() const;
    /// Only a request: the ad manager keeps its own cooldown and interval.
    void ShowIntertitialAd();
    void ShowBannerAD();
    void HideBannerAD();
    float mBannerHeight() const;
    void ShowRewardMsg() const;
    void ShowIntertitialMsg() const;

    /// A push to `mTouchSpeed`, which then sinks back to 1.
    void AddTouchAcc() { mTouchAcc = Touch_MaxAcc; }
    void PauseEditorGame() const {}

    void ReportFactoryUnlock(int facID) const;
    void ReportFloorUnlock(int facID, int floor) const;
    void ReportFloorPrestigeUp(int facID, int floor, int level) const;
    void ReportFactoryUpLevel(int facID, int level) const;
    void ReportAdRewardCount(int count) const;
    void ReportAdInterCount(int count) const;
    void ReportAdTotalCount(int count) const;

    // The designer's numbers. Times are seconds.
    HitStrings Strings;
    int MaxShowFlyTime = 60;
    int MaxAdBtnSecs = 15;
    std::vector<FlyRewardType> FlyRewardTypes{FlyRewardType::AddHero, FlyRewardType::Boost, FlyRewardType::Coin,
                                              FlyRewardType::Profit};
    float FlyCashRewardMinSeconds = 60;
    float FlyCashRewardMaxSeconds = 90;
    float GoldCashRewardMinSeconds = 30;
    float GoldCashRewardMaxSeconds = 90;
    bool mIsShowBanner = false;
    int TriggerAdAfterSecs = 120;
    int TriggerAdAfterClickCount = 20;
    std::int64_t OfflineRewardMinSeconds = 60;
    std::int64_t OfflineRewardMaxSeconds = 300;
    float OfflineRewardDefaultMulti = 0.1f;
    int MaxAutoCollectSecs = 60;
    float IntervalOfAutoCollectSecs = 0.5f;
    int MaxProfitSecs = 60;
    float MAX_BOOST_TIME = 60;
    bool mIsShowFlyTxt = true;
    bool mShowDecimal = false;
    engine::Vec3 FlyEarnTxtOffset{0, 0.8f, 0};
    float FlyEarnTxtRandom = 0.2f;
    float FlyTxtBaseScale = 0.1f;
    float FlyTxtMultiByLevel = 0.01f;
    int mDefaultAdLimitCount = 10;
    CommonAd2CountDict mCommonAd2CountDict;
    bool mEnableDiamond = false;
    bool mEnableScaleScene = true;
    float mTouchSpeed = 1;
    float Touch_MaxSpeed = 2;
    float Touch_MinAcc = -5;
    float mTouchAcc = -5;
    float Touch_MaxAcc = 5;

private:
    struct Counters {
        Counters();

        Veltrix::IntCfgKey mMaxItemID{"Global_MaxItemID", 0};
        Veltrix::IntCfgKey mKeyAdRewardCount{"Global_AdRewardCount", 0};
        Veltrix::IntCfgKey mKeyAdInterCount{"Global_AdInterCount", 0};

        int AdTotal() const { return mKeyAdRewardCount.Val() + mKeyAdInterCount.Val(); }
    };

    void UpdateTouchSpeed();
    void TellOfFailedSave();
    void OnRVLoadSucceed();
    void OnRVRewardUser();
    void OnInterShown();

    std::optional<Counters> mCounters;
    Veltrix::CountDown mSaveDataCountDown{60, [this] { SaveData(); }};
    AdPlacement mLastRewardADType;
    int mDynamicID = 0;
    bool mShowBannerCalled = false;
    struct Told {
        std::string text;
        double at;  ///< Unscaled seconds.
    };
    std::optional<Told> mToldOfFailedSave;
};
