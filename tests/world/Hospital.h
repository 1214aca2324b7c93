#pragma once

#include "shell/events/MoneyEvents.h"
#include "support/Game.h"
#include "world/model/FactoryDataMgr.h"
#include "world/model/MainTaskMgr.h"

/// Short ways to the model of the running game, and to states that take a player hours to reach.
namespace hospital {

using namespace K417Hospital;

inline FactoryDataMgr& Worlds() {
    return FactoryDataMgr::Instance();
}

inline FactoryInfo& World() {
    return Worlds().CurFactoryInfo();
}

inline ProducerBlockInfo& Department(ProducerType type) {
    return World().BlockOfType(type);
}

inline double Coins() {
    return CoinMgr::Instance().mCoin();
}

inline void SetCoins(double coins) {
    World().mCoinBean().ForceSetMoney(coins);
}

inline int CountSlots(RobotType type) {
    return static_cast<int>(
        std::ranges::count(World().mRobots(), type, [](const auto& slot) { return slot.second->mRobotType(); }));
}

/// Opens every station of a new world, and takes on everyone whom its upgrades offer.
inline void FillUp() {
    for (const auto& [type, department] : World().mProducerBlocks()) {
        department->OnUnlock();
        World().mProducers().back()->Unlock();
        World().OnSuccessUpSummon(type, true, false);
    }
    for (MainTaskInfo* task : MainTaskMgr::Instance().TasksOfFacID(World().mRefFactoryID())) {
        const TaskType type = task->mRefTaskItem().TaskType;
        if (type == TaskType::AddCashier || type == TaskType::AddCustomer) task->OnSuccessAction();
    }
}

inline void CompleteWorld() {
    for (const auto& [type, department] : World().mProducerBlocks()) {
        if (!department->mIsUnlocked()) department->OnUnlock();
        department->SetLevel(World().mMaxBlockLV());
    }
}

inline void MoveOn() {
    CompleteWorld();
    SetCoins(1e20);
    Worlds().UnlockNextAndEnter();
}

/// From the first world, as a player gets there.
inline void MoveOnTo(Game& game, int world) {
    while (Worlds().mCurFacID() != world) {
        MoveOn();
        game.Frame();
    }
}

/// Rings when someone pays. It goes by the event, since one payment can be too small to move a huge balance, and at
/// the most a payment adds nothing and says so. A notice of no change below the most, such as a forced set, is none.
struct Till : engine::Tracked {
    Till() { Veltrix::EventManager::AddListener<LGCoinChange>(this, &Till::OnChange); }
    void OnChange(const LGCoinChange& change) {
        rung |= change.mChangeVal > 0 || (change.mChangeVal == 0 && change.mNewVal == BaseMoney::MaxAmount);
    }

    bool rung = false;
};

/// An upgrade table in place of the shipped one. A row is "Index FacID TaskType Title Desc Val Cost".
inline std::pair<std::string, std::string> Upgrades(std::string_view rows) {
    std::string table = fmt::format("Upgrades\nIndex FacID TaskType Title Desc Val Cost\n{}", rows);
    std::ranges::replace(table, ' ', '\t');
    return {"Hospital/Refdata/Task.tsv", table};
}

}  // namespace hospital
