#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "shell/CoinMgr.h"
#include "world/model/FactoryInfo.h"
#include "world/model/FactoryMgr.h"

namespace K417Hospital {

/// All the worlds, which of them is current, and the step from one to the next. After the last comes the first again.
class FactoryDataMgr : public LogicSingleton<FactoryDataMgr>, public IModeIncome, public IModeFacory, public ICoin {
public:
    static constexpr int MinFactoryID = 1;
    static constexpr int MaxFactoryID = 81;
    static constexpr int kFirstSkinWorld = 2;
    static constexpr int kFirstVaultWorld = 3;

    /// Throws when there are no worlds at all.
    void Init() override;
    void LogicUpdate() {}
    void Clear() {}

    /// The current world's row in the world table.
    int mCurFacID() const override;
    FactoryInfo& CurFactoryInfo() const;
    /// An id beyond the table goes round its rows, and one whose row is missing stands for the row after it. Null
    /// outside `MinFactoryID` to `MaxFactoryID`.
    FactoryInfo* FactoryOfID(int id) const;
    FactoryInfo* NextFactoryInfo() const { return FactoryOfID(mCurFacID() + 1); }
    /// Whether the next world can be shown; one that cannot is told once, by its row and file.
    bool CanShowNext() const { return !WhyNextNotShown(); }
    /// Why the next world cannot be shown, as `CanShowNext` tells it, or nothing.
    std::optional<std::string> WhyNextNotShown() const;
    /// Why a world could not be shown, or nothing; the world view answers once it stands. A world that cannot be shown
    /// is not moved on to, so that nobody is left in a world with nothing in it.
    std::function<std::optional<std::string>(const FactoryInfo&)> mWhyNotShown;

    double IncomeBasePerSec() const override { return CurFactoryInfo().IncomeBasePerSec(); }
    double IncomePerSec() const { return CurFactoryInfo().IncomePerSec(); }
    CoinBean& mCoinBean() override { return CurFactoryInfo().mCoinBean(); }
    double CoinReserve() const override { return CurFactoryInfo().CoinReserve(); }

    /// The stored price of the step from the last world back to the first.
    double mNewUnlockCost() const { return mKeyNewUnlockCost.Val(); }
    CheckResult CanEnterNextWorld() const;
    /// The most there is when there is no next world, the loop's stored price on the last world, else the next one's.
    double UnlockCostOfNext() const;
    /// Pays, wipes the current world, starts the next and sends `FactoryChange`; nothing while the check refuses.
    void UnlockNextAndEnter();
    /// The world view calls this whenever it binds a world: it notes the features reached and closes the loop.
    void AdjustWorldKey();

    // Browsing the worlds freely.
    bool IsShowNext() const;
    bool IsShowPre() const;
    void NextFactor(bool isNext);
    bool mCanUnlock() const override { return CanUnlockByGlobal(mCurFacID()).mSuccess; }
    bool UnlockCurWorld() override;
    CheckResult CanUnlockByGlobal(int id) const;
    bool TryUnlockByGlobal(int id);
    double UnlockCost(int id) const;

    /// Counts up with every step, so it is one beyond the table until `AdjustWorldKey` closes the loop.
    Veltrix::IntCfgKey mKeyCurFacID{"Fac_CurFacID", 1};
    Veltrix::BoolCfgKey mKeyIsUnlockSkin{"mKeyIsUnlockSkin", false};
    Veltrix::BoolCfgKey mKeyIsUnlockVault{"mKeyIsUnlockVault", false};

private:
    static constexpr double kFirstLoopCost = 6e12;
    static constexpr double kLastLoopCost = 1.3e19;

    FactoryInfo& RequireFactory(int id) const;
    int LastFacID() const { return mFactoryDic.rbegin()->first; }
    void LoadFactories();
    void AdjustUnlockCost();
    void LeaveLastWorld();

    std::map<int, std::unique_ptr<FactoryInfo>> mFactoryDic;
    /// The last world was entered in this loop, so the next step costs `mNewUnlockCost`.
    Veltrix::BoolCfgKey mKeyIsFirstUnlockWorldE{"mKeyIsFirstUnlockWorldE", false};
    Veltrix::DoubleCfgKey mKeyNewUnlockCost{"mKeyNewUnlockCost", kFirstLoopCost};
};

}  // namespace K417Hospital
