#pragma once

#include <deque>
#include <map>
#include <vector>

#include "framework/ModuleSwitch.h"
#include "framework/Singleton.h"
#include "framework/StateVal.h"
#include "modules/research/UpgradeInfo.h"

/// Holds the research and sums its effects. Two of them it applies itself: a longer boost and a longer auto-collect.
class UpgradeMgr : public LogicSingleton<UpgradeMgr>, public ModuleSwitch<UpgradeMgr> {
public:
    /// The `FactoryID` of a row that counts in every world.
    static constexpr int kEveryWorld = 0;

    void Init() override;
    void Clear() {}

    /// Summed over the rows that count in the world.
    float GetProfit(ProfitType type, int facID) const;
    /// The rows of a tab: every epic one, or the common ones of exactly this world.
    std::vector<UpgradeInfo*> GetTypeList(UpgradeType type, int curFacID);
    int GetCanUpgradeCount(int facID) const;

    void OnItemLevelChange();

    /// Notified after every level change.
    Veltrix::Subject mSubject;

private:
    void LengthenBuffs() const;

    std::map<UpgradeType, std::deque<UpgradeInfo>> upgradeDic;
};
