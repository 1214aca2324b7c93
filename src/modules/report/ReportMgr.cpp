/*
 * Keeps saved histories of early play. Each play-time change adds one coin and one income figure,
 * while a report event adds the current play time to the list of its type. Both handlers do
 * nothing once IsEnableRecord turns false.
 */
#include "modules/report/ReportMgr.h"

#include <algorithm>

#include "economy/time/PlayTimeMgr.h"
#include "engine/core/Log.h"
#include "framework/util/Numbers.h"
#include "shell/CoinMgr.h"
#include "shell/events/EconomyEvents.h"
#include "shell/events/ModuleEvents.h"
#include "world/model/FactoryMgr.h"

using namespace Veltrix;

namespace {

template <class T>
void Append(CfgKey<std::vector<T>>& list, T item) {
    list.Edit().push_back(std::move(item));
    list.Save();
}

void LogHistory(const DoubleListCfgKey& history) {
    std::vector<std::string> texts;
    for (const double amount : history.Val()) texts.push_back(Util::ShortStr(amount, false, false));
    engine::Log::Info("{}", fmt::join(texts, ","));
}

}  // namespace

// mDatas builds its key from mEventType, not from the moved parameter, so mEventType must stay
// declared first.
ReportEventItem::ReportEventItem(std::string type)
    : mEventType(std::move(type)), mDatas("ReportMgr_Dynamic_" + mEventType, {}) {}

void ReportEventItem::AddRecordTime(int secs) {
    Append(mDatas, secs);
}

// Finds the first time whose whole number of intervals equals secs / eventInterval. With times 30,
// 70 and 130, an interval of 60 and secs 60, the numbers are 0, 1 and 2, the target is 1 and the
// result is 2. A secs that is no multiple of the interval matches nothing.
int ReportEventItem::Playtime2Val(int eventInterval, float secs) const {
    if (eventInterval <= 0) return 0;
    const std::vector<int>& times = mDatas.Val();
    const auto intervalOf = [eventInterval](int time) {
        const int wholeIntervals = time / eventInterval;
        return static_cast<float>(wholeIntervals);
    };
    const auto found = std::ranges::find(times, secs / static_cast<float>(eventInterval), intervalOf);
    return found == times.end() ? 0 : static_cast<int>(found - times.begin()) + 1;
}

void ReportMgr::Init() {
    // The saved types must be in the map before reports arrive, or GetOrCreateReport would take
    // them for new and save their keys twice.
    LoadReports();
    EventManager::AddListener<LGPlayTimeChange>(this, &ReportMgr::OnPlayTimeChange);
    EventManager::AddListener<LGEventReportEvent>(this, &ReportMgr::OnReportEvent);
    IsEnabled() = true;
}

void ReportMgr::LoadReports() {
    for (const std::string& type : mReportEventKeys.Val()) mReportEvents.try_emplace(type, type);
}

bool ReportMgr::IsEnableRecord() const {
    return PlayTimeMgr::Instance().mPlaySecs() < RecoredSecs;
}

ReportEventItem& ReportMgr::GetOrCreateReport(const std::string& type) {
    const auto [entry, isNew] = mReportEvents.try_emplace(type, type);
    if (isNew) Append(mReportEventKeys, type);
    return entry->second;
}

void ReportMgr::DebugHistory() const {
    LogHistory(mHistoryCoins);
    LogHistory(mHistoryIncomes);
}

// Both lists grow by one entry per call, so equal positions belong to the same moment.
void ReportMgr::OnPlayTimeChange() {
    if (!IsEnableRecord()) return;
    Append(mHistoryCoins, Util::RoundHalfEven(CoinMgr::Instance().mCoinBean().mTotal()));
    Append(mHistoryIncomes, Util::RoundHalfEven(FactoryMgr::Instance().IncomeBasePerSec()));
}

void ReportMgr::OnReportEvent(const LGEventReportEvent& event) {
    if (!IsEnableRecord()) return;
    GetOrCreateReport(event.mReportType).AddRecordTime(Util::TruncateToInt(PlayTimeMgr::Instance().mPlaySecs()));
}
