#include "economy/vault/VaultMgr.h"

#include <algorithm>
#include <set>

#include "data/ProjectFolder.h"
#include "engine/core/Log.h"

float VaultMgr::EffectOf(VaultType type) {
    const VaultInfo* perk = IsEnabled() ? Instance().VaultOfType(type) : nullptr;
    return perk ? perk->mEffectVal() : VaultInfo::NeutralVal(type);
}

void VaultMgr::Init() {
    std::vector<const RefVault*> rows;
    for (const auto& [index, row] : RefVault::cacheMap()) rows.push_back(&row);
    std::ranges::stable_sort(rows, {}, &RefVault::Index);
    // A perk is saved under its type, so a second row of one type would unlock and level the first as well.
    std::set<VaultType> types;
    for (const RefVault* row : rows) {
        if (types.insert(row->VaultType).second) {
            mInfos.push_back(std::make_unique<VaultInfo>(*row));
        } else {
            engine::Log::Error("{}: the perk {} is a second one of the type {}, and is left out",
                               ProjectFolder::TableFile("Vault"), row->Index, row->VaultType);
        }
    }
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
