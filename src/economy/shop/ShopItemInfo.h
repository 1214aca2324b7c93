#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/CfgKey.h"
#include "data/Records.h"

/// What a box offer holds. Its row's `ValueParam` gives the three numbers in this order, as in "1_2_50".
struct BoxOfferContents {
    int bigBoxes = 0;
    int smallBoxes = 0;
    int diamonds = 0;

    static std::optional<BoxOfferContents> Parse(std::string_view valueParam);
};

/// One thing in the shop, with its free uses and its count of the day.
class ShopItemInfo : public engine::Tracked {
public:
    explicit ShopItemInfo(const RefShop& row);

    /// What a time warp pays, whatever its row says: an hour of the current world's income.
    static double TimeWarpCoins();

    bool mIsFree() const { return mKeyItemFreeNum.Val() > 0; }
    void SetFreeNum(int uses) { mKeyItemFreeNum.SetVal(uses); }
    /// -1 when the row gives none.
    int mDayLimit() const;
    bool mIsDayLimit() const { return mDayLimit() > 0; }
    int mNumOfDay() const { return mKeyNumOfDay.Val(); }
    /// Whether its cost can be met right now.
    bool mCanUnlocked() const;
    double mGoldReward() const;
    std::string mDesc() const;

    /// Takes the cost and grants the reward, after the ad where that is the cost; or refuses and takes nothing.
    void Buy();
    void OnBuySuccess();
    void OnBuyFail() const;

    const RefShop& mRefShop;

private:
    bool CanGrant() const;
    void GrantCounted();
    /// Returns the toast to show.
    std::string GrantBuiltIn() const;

    Veltrix::IntDayCfgKey mKeyNumOfDay;
    Veltrix::IntCfgKey mKeyItemFreeNum;
};
