/*
 * Builds one UpgradeInfo per table row, grouped by tab, and answers sums, lists and counts over
 * them. A level change reported to OnItemLevelChange notifies observers, broadcasts a refresh and
 * then sets the buff limits again from the new sums.
 */
#include "modules/research/UpgradeMgr.h"

#include "economy/buffs/BufferMgr.h"
#include "shell/events/ModuleEvents.h"

namespace {

constexpr float kSecsPerMinute = 60;

bool CountsIn(const RefUpgrade& row, int facID) {
    return row.FactoryID == facID || row.FactoryID == UpgradeMgr::kEveryWorld;
}

}  // namespace

void UpgradeMgr::Init() {
    // GetTypeList hands out pointers into the deques, which appending at the back does not
    // invalidate.
    for (const auto& [index, row] : RefUpgrade::cacheMap()) upgradeDic[row.UpgradeType].emplace_back(row);
    LengthenBuffs();
    IsEnabled() = true;
}

float UpgradeMgr::GetProfit(ProfitType type, int facID) const {
    float sum = 0;
    for (const auto& [tab, upgrades] : upgradeDic) {
        for (const UpgradeInfo& upgrade : upgrades) {
            if (upgrade.mRefUpgrade.ProfitType == type && CountsIn(upgrade.mRefUpgrade, facID)) sum += upgrade.Profit();
        }
    }
    return sum;
}

std::vector<UpgradeInfo*> UpgradeMgr::GetTypeList(UpgradeType type, int curFacID) {
    engine::Log::Info("GetTypeList curFacID:{}", curFacID);
    std::vector<UpgradeInfo*> listed;
    for (UpgradeInfo& upgrade : upgradeDic[type]) {
        if (type == UpgradeType::Epic || upgrade.mRefUpgrade.FactoryID == curFacID) listed.push_back(&upgrade);
    }
    return listed;
}

int UpgradeMgr::GetCanUpgradeCount(int facID) const {
    int count = 0;
    for (const auto& [tab, upgrades] : upgradeDic) {
        for (const UpgradeInfo& upgrade : upgrades) {
            if (CountsIn(upgrade.mRefUpgrade, facID) && upgrade.CanUpgrade().mSuccess) ++count;
        }
    }
    return count;
}

void UpgradeMgr::OnItemLevelChange() {
    mSubject.Notify();
    Veltrix::EventManager::Broadcast(LGEventResearchRefresh());
    LengthenBuffs();
}

// Passes the whole sum each time, not the step gained. These profits are in minutes, so a sum of 3
// becomes 180 seconds. With kEveryWorld as the world, only rows whose FactoryID is 0 count.
void UpgradeMgr::LengthenBuffs() const {
    BufferMgr& buffs = BufferMgr::Instance();
    buffs.ResetMaxBoostTimeByAdd(kSecsPerMinute * GetProfit(ProfitType::BoostTime, kEveryWorld));
    buffs.ResetMaxAutoCollectTimeByAdd(kSecsPerMinute * GetProfit(ProfitType::AutoCollectTime, kEveryWorld));
}
