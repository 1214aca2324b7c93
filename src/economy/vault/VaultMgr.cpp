#include "economy/vault/VaultMgr.h"

#include <algorithm>

float VaultMgr::EffectOf(VaultType type) {
    const VaultInfo* perk = IsEnabled() ? Instance().VaultOfType(type) : nullptr;
    return perk ? perk->mEffectVal() : VaultInfo::NeutralVal(type);
}

void VaultMgr::Init() {
    for (const auto& [index, row] : RefVault::cacheMap()) mInfos.push_back(std::make_unique<VaultInfo>(row));
    std::ranges::stable_sort(mInfos, {}, [](const auto& perk) { return perk->mRefVault.Index; });
    IsEnabled() = true;
}

VaultInfo* VaultMgr::VaultOfType(VaultType type) const {
    for (const auto& perk : mInfos) {
        if (perk->mRefVault.VaultType == type) return perk.get();
    }
    return nullptr;
}

int VaultMgr::mUnlockItemCount() const {
    return static_cast<int>(std::ranges::count_if(mInfos, &VaultInfo::mIsUnlocked));
}
