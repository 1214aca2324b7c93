#pragma once

#include <map>
#include <memory>
#include <span>
#include <vector>

#include "data/CfgKey.h"
#include "data/Records.h"
#include "framework/Singleton.h"
#include "shell/CheckResult.h"

namespace K417Hospital {

/// A one-shot upgrade, and whether it was bought.
class MainTaskInfo : public engine::Tracked {
public:
    explicit MainTaskInfo(const RefTask& row);

    const RefTask& mRefTaskItem() const { return mRow; }
    bool mIsFinished() const { return mKeyFinished.Val(); }
    void SetIsFinished(bool finished) { mKeyFinished.SetVal(finished); }

    /// The table's price, within the amounts there can be: the one shown and the one charged.
    double Cost() const;
    CheckResult CanUp() const;
    /// Pays and applies it; nothing while `CanUp` refuses.
    void DoAction();
    /// Applies it to the current world for free, unless it was bought already.
    void OnSuccessAction();

private:
    bool CanApply() const;

    const RefTask& mRow;
    Veltrix::BoolCfgKey mKeyFinished;
};

/// The upgrade lists of all worlds.
class MainTaskMgr : public LogicSingleton<MainTaskMgr> {
public:
    void Init() override;
    /// Makes the current world's upgrades buyable again.
    void Clear();

    /// The upgrades still to be bought, cheapest first.
    std::vector<MainTaskInfo*> TasksOfFacID(int facID) const;
    /// The cheapest of them, or null.
    MainTaskInfo* FirstTaskOfFacID(int facID) const;
    bool IsFirstUnfinishedTask(int facID, int taskID) const;

private:
    std::span<const std::unique_ptr<MainTaskInfo>> ListOf(int facID) const;

    std::map<int, std::vector<std::unique_ptr<MainTaskInfo>>> mMainTaskInfos;  ///< By world, each ordered by cost.
};

}  // namespace K417Hospital
