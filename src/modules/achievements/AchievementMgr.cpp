/*
 * Groups the table's goals by world and answers questions about them. `Init` builds the goals and
 * subscribes to product events, and `OnAddProduct` then passes each event to the goals of its
 * world.
 */
#include "modules/achievements/AchievementMgr.h"

#include <algorithm>

#include "shell/events/WorldEvents.h"

using namespace engine;

void AchievementMgr::Init() {
    // Appends without clearing, so a second run would double the goals.
    for (const auto& [index, row] : RefAchievement::cacheMap()) mInfoDic[row.FactoryID].emplace_back(row);
    Veltrix::EventManager::AddListener<LGEventAddProduct>(this, &AchievementMgr::OnAddProduct);
    IsEnabled() = true;
}

AchievementMgr::Goals& AchievementMgr::GetDataList(int facID) {
    Log::Info("GetDataList facID {} infoDic {}", facID, mInfoDic.size());
    // An unknown world gets an empty list here, so the returned reference is valid for any ID.
    Goals& goals = mInfoDic[facID];
    if (!goals.empty()) Log::Info("GetDataList facID {} dataList {}", facID, goals.size());
    return goals;
}

float AchievementMgr::GetProfit(int facID) {
    float sum = 0;
    for (const AchievementData& goal : mInfoDic[facID]) {
        if (goal.mState() == AchievementState::Complete) sum += goal.mRefAchievement.Profit;
    }
    return sum;
}

int AchievementMgr::GetCanCompleteCount(int facID) {
    return static_cast<int>(std::ranges::count_if(mInfoDic[facID], &AchievementData::mCanComplete));
}

void AchievementMgr::OnAddProduct(const LGEventAddProduct& event) {
    // One event counts as one product. The goals check the floor themselves.
    for (AchievementData& goal : mInfoDic[event.mFactoryID]) goal.AddValue(event.mFloorID, 1);
}
