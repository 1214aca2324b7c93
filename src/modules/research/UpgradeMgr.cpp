#include "modules/research/UpgradeMgr.h"

#include <algorithm>

#include "economy/buffs/BufferMgr.h"
#include "shell/events/ModuleEvents.h"

namespace {

constexpr float kSecsPerMinute = 60;

bool CountsIn(const RefUpgrade& row, int facID) {
    return row.FactoryID == facID || row.FactoryID == UpgradeMgr::kEveryWorld;
}

}  // namespace

void UpgradeMgr::Init() {
    for (const auto& [index, row] : RefUpgrade::cacheMap()) mUpgrades.emplace_back(row);
    LengthenBuffs();
    IsEnabled() = true;
}

float UpgradeMgr::GetProfit(ProfitType type, int facID) const {
    float sum = 0;
    for (const UpgradeInfo& upgrade : mUpgrades) {
        if (upgrade.mRefUpgrade.ProfitType == type && CountsIn(upgrade.mRefUpgrade, facID)) sum += upgrade.Profit();
    }
    return sum;
}

std::vector<UpgradeInfo*> UpgradeMgr::GetTypeList(UpgradeType type, int curFacID) {
    engine::Log::Info("GetTypeList curFacID:{}", curFacID);
    std::vector<UpgradeInfo*> listed;
    for (UpgradeInfo& upgrade : mUpgrades) {
        const RefUpgrade& row = upgrade.mRefUpgrade;
        if (row.UpgradeType == type && (type == UpgradeType::Epic || row.FactoryID == curFacID))
            listed.push_back(&upgrade);
    }
    return listed;
}

int UpgradeMgr::GetCanUpgradeCount(int facID) const {
    return static_cast<int>(std::ranges::count_if(mUpgrades, [facID](const UpgradeInfo& upgrade) {
        return CountsIn(upgrade.mRefUpgrade, facID) && upgrade.CanUpgrade().mSuccess;
    }));
}

void UpgradeMgr::OnItemLevelChange() {
    mSubject.Notify();
    Veltrix::EventManager::Broadcast(LGEventResearchRefresh());
    LengthenBuffs();
}

void UpgradeMgr::LengthenBuffs() const {
    BufferMgr& buffs = BufferMgr::Instance();
    buffs.ResetMaxBoostTimeByAdd(kSecsPerMinute * GetProfit(ProfitType::BoostTime, kEveryWorld));
    buffs.ResetMaxAutoCollectTimeByAdd(kSecsPerMinute * GetProfit(ProfitType::AutoCollectTime, kEveryWorld));
}
