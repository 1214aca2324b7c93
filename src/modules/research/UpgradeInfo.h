#pragma once

#include <string>

#include "data/CfgKey.h"
#include "data/Records.h"
#include "shell/CheckResult.h"

/// A line of research and its saved level. A common one costs coins and an epic one diamonds.
class UpgradeInfo : public engine::Tracked {
public:
    explicit UpgradeInfo(const RefUpgrade& row);

    /// From 0 to the row's `Max`, whatever the save says.
    int Level() const;
    bool IsMax() const { return Level() >= mRefUpgrade.Max; }
    float LvProgress() const;
    float Profit() const { return ProfitAt(Level()); }
    /// The effect of `lv` levels, as in "+20%" or "+1 min".
    std::string GetProfitStr(int lv) const;

    /// The price of the next level, at most the most there is.
    double UpCost() const;
    CheckResult CanUpgrade() const;
    /// Only coins are lacking, so an ad may stand in for them.
    bool CanFreeUpgradeCount() const { return CanUpgrade().mCheckStatus == CheckStatus::Fail_CoinNotEnough; }

    /// Pays for the next level without checking the balance: ask `CanUpgrade` first.
    void Upgrade();
    /// The next level for nothing, unless this is the top.
    void OnSuccessUpgrade();

    const RefUpgrade& mRefUpgrade;

private:
    float ProfitAt(int lv) const { return mRefUpgrade.Profit * static_cast<float>(lv); }
    double CoinCost() const;

    Veltrix::IntCfgKey mLevel;
};
