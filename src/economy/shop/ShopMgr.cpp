/*
 * Builds the shop's catalogue from the table and looks items up in it. Init replaces every
 * ShopItemInfo, so pointers handed out before it no longer hold. Grant callbacks live in a
 * separate map that Clear leaves alone, so they outlast a new Init.
 */
#include "economy/shop/ShopMgr.h"

#include <algorithm>
#include <stdexcept>

#include "framework/EventManager.h"
#include "shell/events/EconomyEvents.h"

void ShopMgr::Init() {
    Clear();
    for (const auto& [itemID, row] : RefShop::cacheMap()) mItemInfoDic[itemID] = std::make_unique<ShopItemInfo>(row);
    IsEnabled() = true;
    // Sent last, so that listeners find the catalogue filled and the shop enabled.
    Veltrix::EventManager::Broadcast(LGEventShopInited());
}

void ShopMgr::RegShopItemTypeCB(RewardType type, ShopItemTypeCB callback) {
    // emplace leaves an existing callback in place, so a refused registration changes nothing.
    if (!mShopItemTypeCBs.emplace(type, std::move(callback)).second) {
        throw std::logic_error(fmt::format("the shop already knows how to grant {}", type));
    }
}

bool ShopMgr::ProcessShopItemTypeCB(RewardType type, ShopItemInfo& item) const {
    if (!HasShopItemTypeCB(type)) return false;
    mShopItemTypeCBs.at(type)(item);
    return true;
}

ShopItemInfo* ShopMgr::ShopInfoOfID(int itemID) const {
    const auto* item = mItemInfoDic.Find(itemID);
    return item ? item->get() : nullptr;
}

ShopItemInfo* ShopMgr::SingleOfRewardType(RewardType type) const {
    const auto items = GetTypeList(type);
    return items.empty() ? nullptr : items.front();
}

std::vector<ShopItemInfo*> ShopMgr::GetTypesList(std::span<const RewardType> types) const {
    std::vector<ShopItemInfo*> items;
    for (const auto& [itemID, item] : mItemInfoDic) {
        if (std::ranges::count(types, item->mRefShop.RewardType) > 0) items.push_back(item.get());
    }
    return items;
}
