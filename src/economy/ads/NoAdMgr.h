#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "data/CfgKey.h"
#include "framework/ModuleSwitch.h"
#include "framework/Singleton.h"
#include "shell/AdPlacement.h"

/// The no-ads state, permanent or until a time. While it lasts a rewarded ad is skipped and its reward granted, up to a
/// daily cap for each placement.
class NoAdMgr : public LogicSingleton<NoAdMgr>, public ModuleSwitch<NoAdMgr> {
public:
    void Init() override;

    bool IsNoAd() const { return IsNoAdForever() || LeftTimeOfNoAd() > 0; }
    bool IsNoAdForever() const { return mNoAd.Val(); }
    /// Seconds.
    double LeftTimeOfNoAd() const;
    void IncNoAdForSecs(std::int64_t secs);
    void NoAd();

    bool mIsShowBanner() const;
    void ProcessBanner() const;

    /// Today's count of skipped ads. The key may be gone after the next call.
    Veltrix::IntCfgKey& QueryLimitCfg(const AdPlacement& type);
    int QueryUsedCount(const AdPlacement& type) { return QueryLimitCfg(type).Val(); }
    bool IsLimiteForMax(const AdPlacement& type, int maxCount) { return IsNoAd() && QueryUsedCount(type) >= maxCount; }

    /// Counts only while no-ads is active.
    void IncLimitCount(const AdPlacement& type, int count);
    /// Deletes the counts of other days.
    void ClearNoUsedData();

private:
    void AnnounceChange() const;

    Veltrix::BoolCfgKey mNoAd{"Global_NoAd", false};
    Veltrix::LongCfgKey mNoAdEndTime{"Global_NoAd_EndTime", 0};
    Veltrix::StrListCfgKey mKeys{"NoAdLimit_Keys", {}};
    std::map<std::string, Veltrix::IntCfgKey> mLimits;
};
