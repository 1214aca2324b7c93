#pragma once

#include <memory>
#include <vector>

#include "economy/vault/VaultInfo.h"
#include "framework/ModuleSwitch.h"
#include "framework/Singleton.h"
#include "framework/StateVal.h"

/// The permanent perks. Neither moving on nor the loop resets them.
class VaultMgr : public LogicSingleton<VaultMgr>, public ModuleSwitch<VaultMgr> {
public:
    /// A perk's `mEffectVal`, for formulas: the neutral value while it is locked, has no row, or there is no vault.
    static float EffectOf(VaultType type);

    void Init() override;
    void Clear() {}

    /// Null when the table has no such perk.
    VaultInfo* VaultOfType(VaultType type) const;
    /// In ascending index.
    const std::vector<std::unique_ptr<VaultInfo>>& mInfoList() const { return mInfos; }
    int mItemCount() const { return static_cast<int>(mInfos.size()); }
    int mUnlockItemCount() const;

    Veltrix::CachedVal<VaultInfo> TipChance{[this] { return VaultOfType(VaultType::TipChance); }};
    Veltrix::CachedVal<VaultInfo> TipMulti{[this] { return VaultOfType(VaultType::TipMulti); }};

private:
    std::vector<std::unique_ptr<VaultInfo>> mInfos;
};
