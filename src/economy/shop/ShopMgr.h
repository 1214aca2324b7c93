#pragma once

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "economy/shop/ShopItemInfo.h"
#include "framework/ModuleSwitch.h"
#include "framework/Singleton.h"

/// The shop's catalogue, in table order, and the grants that the game adds to the built-in ones.
class ShopMgr : public LogicSingleton<ShopMgr>, public ModuleSwitch<ShopMgr> {
public:
    using ShopItemTypeCB = std::function<void(ShopItemInfo&)>;
    using ShopDesc = std::function<std::string(const ShopItemInfo&)>;

    void Init() override;
    void Clear() { mItemInfoDic.Clear(); }

    /// Throws when the kind has a callback already.
    void RegShopItemTypeCB(RewardType type, ShopItemTypeCB callback);
    bool HasShopItemTypeCB(RewardType type) const { return mShopItemTypeCBs.contains(type); }
    /// False when the kind has no callback.
    bool ProcessShopItemTypeCB(RewardType type, ShopItemInfo& item) const;

    /// Null when the table has no such item.
    ShopItemInfo* ShopInfoOfID(int itemID) const;
    ShopItemInfo* SingleOfRewardType(RewardType type) const;
    std::vector<ShopItemInfo*> GetTypeList(RewardType type) const { return GetTypesList({&type, 1}); }
    std::vector<ShopItemInfo*> GetTypesList(std::span<const RewardType> types) const;

    /// When set, it words every item's description.
    ShopDesc mShopDescCb;

private:
    engine::OrderedMap<int, std::unique_ptr<ShopItemInfo>> mItemInfoDic;
    std::map<RewardType, ShopItemTypeCB> mShopItemTypeCBs;
};
