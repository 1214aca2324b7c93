#pragma once

#include <map>
#include <string>
#include <string_view>

#include "data/CfgKey.h"
#include "framework/ModuleSwitch.h"
#include "framework/Singleton.h"

struct LGEventReportEvent;

/// The seconds of play at which one type of moment was reported.
class ReportEventItem {
public:
    explicit ReportEventItem(std::string type);

    void AddRecordTime(int secs);
    /// Which report, counted from 1, is the first to fall into the interval that starts at `secs`; 0 for none.
    int Playtime2Val(int eventInterval, float secs) const;

    const std::string mEventType;

private:
    Veltrix::IntListCfgKey mDatas;
};

/// Records the first hour of play in the save, for balancing: the coins earned and the income at every step of the
/// play time, and the moments that are reported. Only a developer's build creates it.
class ReportMgr : public LogicSingleton<ReportMgr>, public ModuleSwitch<ReportMgr> {
public:
    static constexpr float RecoredSecs = 3600;
    static constexpr std::string_view ReportType_UnlockFloor = "UnlockFloor";
    static constexpr std::string_view ReportType_UpgradeFloor = "UpgradeFloor";
    static constexpr std::string_view ReportType_UpgradeIncome = "UpgradeIncome";
    static constexpr std::string_view ReportType_AddHero = "AddHero";
    static constexpr std::string_view ReportType_MergeHero = "MergeHero";

    void Init() override;
    void LogicUpdate() {}
    void Clear() {}

    bool IsEnableRecord() const;
    ReportEventItem& GetOrCreateReport(const std::string& type);
    /// Logs the coin history and then the income history, a line each.
    void DebugHistory() const;

private:
    void LoadReports();
    void OnPlayTimeChange();
    void OnReportEvent(const LGEventReportEvent& event);

    Veltrix::StrListCfgKey mReportEventKeys{"ReportMgr_ReportKeys", {}};
    Veltrix::DoubleListCfgKey mHistoryCoins{"ReportMgr_HistoryCoins", {}};
    Veltrix::DoubleListCfgKey mHistoryIncomes{"ReportMgr_HistoryIncomes", {}};
    std::map<std::string, ReportEventItem> mReportEvents;
};
