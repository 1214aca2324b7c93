#pragma once

#include <string>

#include "engine/core/Enum.h"

NAMED_ENUM(CommonAdType, CommonAD_Income = 88, CommonAD_Size, CommonAD_Merge, CommonAD_Runner, CommonAD_Fly_AddHero,
           CommonAD_Fly_AutoCollect, CommonAD_Fly_Boost, CommonAD_Fly_Coin, CommonAD_Fly_Profit, CommonAD_Offline,
           CommonAD_HeroSelect, CommonAD_MissionSkip, CommonAD_Multi, CommonAD_UnlockNormal, CommonAD_UnlockBlock,
           CommonAD_UnlockRow, CommonAD_Gift, CommonAD_FloorReset, CommonAD_UpgradeLabs, CommonAD_UpgradeAttr,
           CommonAD_Spin, CommonAD_Relive, CommonAD_SkipWait, CommonAD_MorePellix, CommonAD_MyPellixReward,
           CommonAD_ShopBuyItem);

NAMED_ENUM(FlyRewardType, AddHero, AutoCollect, Boost, Coin, Profit, Investor);

/// Where in the game a rewarded ad is offered. A member of any named enum converts to it: mostly a `CommonAdType`,
/// for the investor a `FlyRewardType`.
struct AdPlacement {
    AdPlacement() = default;
    template <engine::NamedEnum E>
    AdPlacement(E member) : mValue(static_cast<int>(member)), mName(engine::EnumName(member)) {}

    bool operator==(const AdPlacement&) const = default;

    int mValue = 0;     ///< Keys the daily caps.
    std::string mName;  ///< Goes into reports and saved keys; empty for no placement.
};
