/*
 * Builds the perks from the table in ascending Index and answers what each is worth.
 */
#include "economy/vault/VaultMgr.h"

#include <algorithm>

float VaultMgr::EffectOf(VaultType type) {
    // The switch is asked first, so before Init a formula gets the neutral value and the list is
    // not searched.
    const VaultInfo* perk = IsEnabled() ? Instance().VaultOfType(type) : nullptr;
    return perk ? perk->mEffectVal() : VaultInfo::NeutralVal(type);
}

void VaultMgr::Init() {
    std::vector<const RefVault*> rows;
    for (const auto& [index, row] : RefVault::cacheMap()) rows.push_back(&row);
    // Rows with the same Index keep the order that the map gave them.
    std::ranges::stable_sort(rows, {}, &RefVault::Index);
    for (const RefVault* row : rows) {
        // A perk's saved values are named by its type, so a second of one type would share the first's.
        if (VaultOfType(row->VaultType)) {
            engine::Log::Error("{}: perk {} is a second {}, so it is left out", row->Where, row->Index, row->VaultType);
            continue;
        }
        mInfos.push_back(std::make_unique<VaultInfo>(*row));
    }
    // Set last, so that EffectOf stays neutral until the list is full.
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
