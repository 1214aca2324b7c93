/*
 * Decides whether a shop item can be bought, takes its cost and grants its reward. Buy runs the
 * checks first, then spends a free use, a daily use or diamonds, and ends in OnBuySuccess or
 * OnBuyFail, which broadcast the result. For an ad the rest of that path waits in a callback. A
 * reward goes to the callback that ShopMgr holds for its kind, and to GrantBuiltIn when there is
 * none. Free uses and the day's count live in config keys named after the item's id.
 */
#include "economy/shop/ShopItemInfo.h"

#include "data/ProjectFolder.h"
#include "economy/buffs/BufferMgr.h"
#include "economy/shop/ShopMgr.h"
#include "engine/locale/Localization.h"
#include "framework/EventManager.h"
#include "framework/util/Format.h"
#include "shell/CoinMgr.h"
#include "shell/DataMgr.h"
#include "shell/FrameworkUtil.h"
#include "shell/events/EconomyEvents.h"
#include "shell/ui/MsgTipWindow.h"
#include "world/model/FactoryMgr.h"

using namespace engine;

namespace {

constexpr int kMostBoxesInAnOffer = 100;
constexpr double kTimeWarpSecs = 3600;

// CanGrant accepts these kinds without a callback, so the list has to match the cases of
// GrantBuiltIn. A kind listed here with no case there would take the cost and give nothing.
constexpr RewardType kBuiltInGrants[] = {RewardType::TimeWarp,     RewardType::TimeWarpMinutes, RewardType::Boost,
                                         RewardType::BoostForever, RewardType::BoostX5,         RewardType::Diamond};

double Income() {
    return FactoryMgr::Instance().IncomeBasePerSec();
}

}  // namespace

std::optional<BoxOfferContents> BoxOfferContents::Parse(std::string_view valueParam) {
    std::vector<int> numbers;
    for (const std::string_view part : Split(valueParam, "_")) numbers.push_back(Util::ParseInt(part).value_or(-1));
    // The size test comes first because the minimum of an empty range is undefined. A part that is
    // no number became -1 above, so "1_x_50" is refused just like "1_-2_50".
    if (numbers.size() != 3 || std::ranges::min(numbers) < 0) return std::nullopt;
    if (std::max(numbers[0], numbers[1]) > kMostBoxesInAnOffer) return std::nullopt;
    return BoxOfferContents{numbers[0], numbers[1], numbers[2]};
}

// The row is kept by reference, so it must outlive the item.
ShopItemInfo::ShopItemInfo(const RefShop& row)
    : mRefShop(row),
      mKeyNumOfDay(fmt::format("Shop_{}_NumOfDay", row.ItemId), 0),
      mKeyItemFreeNum(fmt::format("Shop_{}_FreeNum", row.ItemId), 0) {}

double ShopItemInfo::TimeWarpCoins() {
    return BaseMoney::Bounded(Income() * kTimeWarpSecs);
}

int ShopItemInfo::mDayLimit() const {
    return Util::ParseInt(mRefShop.CostParam).value_or(-1);
}

bool ShopItemInfo::mCanUnlocked() const {
    if (mIsFree()) return true;
    switch (mRefShop.CostType) {
        case CostType::None:
        case CostType::Coin: return false;
        case CostType::Diamond: return CoinMgr::Instance().mDiamond() >= mRefShop.Cost;
        // With a limit of 3, a count of 2 still allows a use and a count of 3 does not. A limit
        // that is missing, 0 or negative means no limit.
        case CostType::AD:
        case CostType::Free: return !mIsDayLimit() || mNumOfDay() < mDayLimit();
    }
    return true;
}

double ShopItemInfo::mGoldReward() const {
    switch (mRefShop.RewardType) {
        // Value counts seconds here and minutes in the next case: with an income of 10, 120
        // seconds and 2 minutes both come to 1200.
        case RewardType::TimeWarp: return BaseMoney::Bounded(Income() * mRefShop.Value);
        case RewardType::TimeWarpMinutes: return BaseMoney::Bounded(Income() * mRefShop.Value * 60);
        case RewardType::Diamond: return mRefShop.Value;
        default: return 0;
    }
}

std::string ShopItemInfo::mDesc() const {
    if (const auto& describe = ShopMgr::Instance().mShopDescCb) return describe(*this);
    const bool timed = mRefShop.RewardType == RewardType::Boost || mRefShop.RewardType == RewardType::BoostX5;
    return timed ? fmt::format("{}m", mRefShop.Value / 60) : "-";
}

void ShopItemInfo::Buy() {
    Log::Info("Buy:{}", mRefShop.ItemId);
    if (!mCanUnlocked()) {
        Log::Info("mCanUnlocked false");
        return OnBuyFail();
    }
    // This has to come before any cost is taken, so that a reward that cannot be granted costs the
    // player nothing.
    if (!CanGrant()) {
        Log::Error("{}: shop item {} has nothing to grant: {} \"{}\"", mRefShop.Where, mRefShop.ItemId,
                   mRefShop.RewardType, mRefShop.ValueParam);
        return OnBuyFail();
    }
    if (mIsFree()) {
        Log::Info("free:{}", mKeyItemFreeNum.Val());
        // A free use leaves the day's count and the diamonds alone.
        SetFreeNum(mKeyItemFreeNum.Val() - 1);
        return OnBuySuccess();
    }
    switch (mRefShop.CostType) {
        case CostType::AD:
            // The count and the grant both wait for the ad's callback, so starting the ad changes
            // neither.
            return DataMgr::Instance().ShowRewardAD(CommonAdType::CommonAD_ShopBuyItem,
                                                    [item = Handle(this)] { item->GrantCounted(); });
        case CostType::Free: return GrantCounted();
        case CostType::Diamond: CoinMgr::Instance().AddDiamond(-static_cast<double>(mRefShop.Cost)); break;
        default: break;
    }
    OnBuySuccess();
}

void ShopItemInfo::OnBuySuccess() {
    if (!ShopMgr::Instance().ProcessShopItemTypeCB(mRefShop.RewardType, *this)) {
        const std::string toast = GrantBuiltIn();
        if (MsgTipWindow* window = toast.empty() ? nullptr : MsgTipWindow::Find()) window->ShowTip(toast);
    }
    Veltrix::EventManager::Broadcast(LGEventShopBuyItem(mRefShop.ItemId, true));
}

void ShopItemInfo::OnBuyFail() const {
    if (auto* toast = MsgTipWindow::Find()) toast->ShowTip("Buy Fail!");
    Veltrix::EventManager::Broadcast(LGEventShopBuyItem(mRefShop.ItemId, false));
}

bool ShopItemInfo::CanGrant() const {
    const RewardType kind = mRefShop.RewardType;
    // A malformed box offer is refused even when a callback is registered for its kind.
    if (kind == RewardType::BoxOffer && !BoxOfferContents::Parse(mRefShop.ValueParam)) return false;
    return ShopMgr::Instance().HasShopItemTypeCB(kind) || std::ranges::count(kBuiltInGrants, kind) > 0;
}

void ShopItemInfo::GrantCounted() {
    // Counted before the grant, so that listeners to the purchase event find the new number.
    if (mIsDayLimit()) mKeyNumOfDay.SetVal(mNumOfDay() + 1);
    OnBuySuccess();
}

std::string ShopItemInfo::GrantBuiltIn() const {
    switch (mRefShop.RewardType) {
        case RewardType::TimeWarp:
        case RewardType::TimeWarpMinutes: {
            const double coins = TimeWarpCoins();
            CoinMgr::Instance().AddCoin(coins);
            return Util::Format(Translate("Get {0} Cash!"), FrameworkUtil::ShortStr(coins));
        }
        case RewardType::Boost: BufferMgr::Instance().OpenProfitBuff(mRefShop.Value); return "Profit X2!";
        case RewardType::BoostForever: BufferMgr::Instance().OpenProfitBuffForever(); return "Profit X2!";
        case RewardType::BoostX5:
            BufferMgr::Instance().OpenProfitBuffOfType(BuffType::Profit_5, mRefShop.Value);
            return "Profit X5!";
        case RewardType::Diamond:
            CoinMgr::Instance().AddDiamond(mGoldReward());
            return Util::Format(Translate("Add {0} Diamond!"), mRefShop.Value);
        default: return {};
    }
}
