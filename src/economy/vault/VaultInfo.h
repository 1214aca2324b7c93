#pragma once

#include <string>

#include "data/CfgKey.h"
#include "data/Records.h"
#include "shell/BaseMoney.h"
#include "shell/CheckResult.h"

/// One permanent perk: unlocked once for its table cost, then raised level by level. Costs are diamonds.
class VaultInfo {
public:
    static constexpr int kMaxLevel = 10;

    explicit VaultInfo(const RefVault& row);

    /// What a perk of that type is worth while it is locked: no chance, or a factor of 1.
    static float NeutralVal(VaultType type);

    int mLevel() const;
    bool mIsUnlocked() const { return mKeyUnlocked.Val(); }
    bool mIsMaxLevel() const { return mLevel() >= kMaxLevel; }
    double mUnlockCost() const { return BaseMoney::Bounded(mRefVault.Cost); }
    double mUpgradeCost() const { return mLevel() * 10.0; }
    /// Perks unlock in table order, and this one's turn has come.
    bool mIsUnlockOrder() const;
    CheckResult mCanUnlock() const;
    CheckResult mCanUpgrade() const;

    /// The value at the saved level; at level 0, a preview.
    float mEffectShowVal() const;
    /// The value that counts.
    float mEffectVal() const { return mIsUnlocked() ? mEffectShowVal() : NeutralVal(mRefVault.VaultType); }
    std::string mEffectValDesc() const;
    bool mIsSuccessByChance() const;

    /// These do nothing when their check fails.
    void Unlock();
    void Upgrade();

    const RefVault& mRefVault;

private:
    void SetLevel(int level);

    Veltrix::BoolCfgKey mKeyUnlocked;
    Veltrix::IntCfgKey mKeyLevel;
};
