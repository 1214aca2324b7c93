/*
 * Keeps the saved no-ads state and the daily counts of skipped ads. A count lives under a name
 * made of the placement and the day, so a new day starts from zero without a reset. The names in
 * use are also saved in a list, which is how ClearNoUsedData finds the counts of past days, even
 * those that are not in the cache.
 */
#include "economy/ads/NoAdMgr.h"

#include <algorithm>

#include "engine/prefs/Prefs.h"
#include "framework/EventManager.h"
#include "framework/util/Time.h"
#include "shell/DataMgr.h"
#include "shell/events/EconomyEvents.h"
#include "shell/events/ShellEvents.h"

namespace {

constexpr std::string_view kLimitPrefix = "NoAdLimit_";
constexpr std::size_t kMostCachedLimits = 20;

}  // namespace

void NoAdMgr::Init() {
    ProcessBanner();
    IsEnabled() = true;
}

double NoAdMgr::LeftTimeOfNoAd() const {
    const std::int64_t end = Util::SoundStamp(mNoAdEndTime.Val());
    return end == 0 ? 0 : std::max(0.0, static_cast<double>(end) - Util::CurrentSecondsOfDouble());
}

void NoAdMgr::IncNoAdForSecs(std::int64_t secs) {
    // Time still running is extended, otherwise the count starts from now: with 100 seconds left,
    // 60 more give 160, but after the end they give 60.
    mNoAdEndTime.SetVal((LeftTimeOfNoAd() > 0 ? mNoAdEndTime.Val() : Util::CurrentSeconds()) + secs);
    AnnounceChange();
}

void NoAdMgr::NoAd() {
    mNoAd.SetVal(true);
    ProcessBanner();
    AnnounceChange();
}

bool NoAdMgr::mIsShowBanner() const {
    return DataMgr::Instance().mIsShowBanner && !IsNoAd();
}

void NoAdMgr::ProcessBanner() const {
    if (mIsShowBanner()) {
        DataMgr::Instance().ShowBannerAD();
    } else {
        DataMgr::Instance().HideBannerAD();
    }
}

Veltrix::IntCfgKey& NoAdMgr::QueryLimitCfg(const AdPlacement& type) {
    const std::string name = fmt::format("{}{}_{}", kLimitPrefix, type.mName, Util::TodayStr());
    // The cache is emptied when a new name comes while it holds 21 or more, which is why a
    // returned reference must not be kept.
    if (!mLimits.contains(name) && mLimits.size() > kMostCachedLimits) mLimits.clear();
    // A counter that left the cache still holds its name, and may be wanted again.
    if (!mLimits.contains(name)) Veltrix::CfgPublicData::Free(name);
    return mLimits.try_emplace(name, name, 0).first->second;
}

void NoAdMgr::IncLimitCount(const AdPlacement& type, int count) {
    if (!IsNoAd()) return;
    Veltrix::IntCfgKey& used = QueryLimitCfg(type);
    // Adding as doubles keeps the sum from overflowing an int before it is cut back to one.
    used.SetVal(Util::TruncateToInt(static_cast<double>(used.Val()) + count));
    if (std::ranges::count(mKeys.Val(), used.Key()) > 0) return;
    mKeys.Edit().push_back(used.Key());
    mKeys.Save();
}

void NoAdMgr::ClearNoUsedData() {
    const std::string today = Util::TodayStr();
    std::vector<std::string> kept;
    for (const std::string& name : mKeys.Val()) {
        engine::Log::Info("ClearNoUsedData key:{}", name);
        if (name.find(today) != std::string::npos) {
            kept.push_back(name);
        } else if (name.starts_with(kLimitPrefix)) {
            // The cached key goes together with its saved value, so a later query cannot find the
            // old count in memory.
            mLimits.erase(name);
            engine::Prefs::Current().Delete(name);
        }
    }
    mKeys.SetVal(std::move(kept));
}

void NoAdMgr::AnnounceChange() const {
    Veltrix::EventManager::Broadcast(LGEventGameSave());
    Veltrix::EventManager::Broadcast(LGEventNoAdChange(IsNoAd()));
}
