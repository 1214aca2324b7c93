#pragma once

#include <deque>
#include <map>

#include "framework/ModuleSwitch.h"
#include "framework/Singleton.h"
#include "framework/StateVal.h"
#include "modules/achievements/AchievementData.h"

struct LGEventAddProduct;

/// Holds each world's goals, and has them count the products that are reported.
class AchievementMgr : public LogicSingleton<AchievementMgr>, public ModuleSwitch<AchievementMgr> {
public:
    using Goals = std::deque<AchievementData>;

    void Init() override;
    void Clear() {}

    /// In table order.
    Goals& GetDataList(int facID);
    /// The summed bonus of the world's completed goals, as a fraction.
    float GetProfit(int facID);
    int GetCanCompleteCount(int facID);

    /// Notified after every completion.
    Veltrix::Subject mSubject;

private:
    void OnAddProduct(const LGEventAddProduct& event);

    std::map<int, Goals> mInfoDic;
};
