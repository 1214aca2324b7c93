#include "modules/research/UpgradeInfo.h"

#include <algorithm>
#include <cmath>

#include "framework/util/Numbers.h"
#include "modules/research/UpgradeMgr.h"
#include "shell/BaseMoney.h"
#include "shell/CoinMgr.h"
#include "world/model/FactoryMgr.h"

UpgradeInfo::UpgradeInfo(const RefUpgrade& row)
    : mRefUpgrade(row), mLevel(fmt::format("Upgrade_{}_LV", row.Index), 0) {}

int UpgradeInfo::Level() const {
    return std::max(0, std::min(mLevel.Val(), mRefUpgrade.Max));
}

float UpgradeInfo::LvProgress() const {
    return IsMax() ? 1 : static_cast<float>(Level()) / static_cast<float>(mRefUpgrade.Max);
}

std::string UpgradeInfo::GetProfitStr(int lv) const {
    const float profit = ProfitAt(lv);
    const std::string percent = Util::FixedStr(profit * 100, 0) + "%";
    switch (mRefUpgrade.ProfitType) {
        case ProfitType::ConveyorSpeed:
        case ProfitType::ProductPrice:
        case ProfitType::Revenue:
        case ProfitType::GoldProduct:
        case ProfitType::FreeCash: return "+" + percent;
        case ProfitType::ResearchCost: return "-" + percent;
        case ProfitType::AutoCollectTime:
        case ProfitType::BoostTime: return "+" + Util::GeneralStr(profit) + " min";
    }
    return {};
}

namespace {

/// A price beyond the doubles, or one that overflowed into no number, costs the most there is.
double Price(double cost) {
    return std::isfinite(cost) ? BaseMoney::Bounded(cost) : BaseMoney::MaxAmount;
}

}  // namespace

double UpgradeInfo::UpCost() const {
    switch (mRefUpgrade.UpgradeType) {
        case UpgradeType::Common: return CoinCost();
        case UpgradeType::Epic:
            return Price(mRefUpgrade.GrindRate * static_cast<float>(Level()) +
                         static_cast<float>(mRefUpgrade.BaseCost));
    }
    return 0;
}

/// The whole part of the growth counts powers of ten, and each world adds ten more, so that from world 32 on the
/// world's factor alone is beyond the doubles.
double UpgradeInfo::CoinCost() const {
    const int world = FactoryMgr::Instance().CurFacID();
    const float growth = (static_cast<float>(Level()) + 1) * 0.43f * mRefUpgrade.GrindRate * 2;
    const double base = std::pow(10.0, 10 * world - 10) * mRefUpgrade.BaseCost;
    // Discounts beyond the whole price would pay the buyer.
    const float share = std::max(0.0f, 1 - UpgradeMgr::Instance().GetProfit(ProfitType::ResearchCost, world));
    const double cost = std::pow(10.0, Util::TruncateToInt(growth)) * base * (std::fmod(growth, 1.0f) + 1) * share;
    // What is free stays free, however high the factors.
    return share == 0 || mRefUpgrade.BaseCost == 0 ? 0 : Price(cost);
}

CheckResult UpgradeInfo::CanUpgrade() const {
    if (IsMax()) return CheckResult::BuildFail(CheckStatus::Fail_MAX);
    CoinMgr& money = CoinMgr::Instance();
    switch (mRefUpgrade.UpgradeType) {
        case UpgradeType::Common: return money.CanAffordBesidesReserve(UpCost());
        case UpgradeType::Epic:
            return money.mDiamond() >= UpCost() ? CheckResult::DefaultSuccess()
                                                : CheckResult::BuildFail(CheckStatus::Fail_DiamondNotEnough);
    }
    return CheckResult::DefaultFail();
}

void UpgradeInfo::Upgrade() {
    if (IsMax()) return;
    if (mRefUpgrade.UpgradeType == UpgradeType::Epic) CoinMgr::Instance().AddDiamond(-UpCost());
    if (mRefUpgrade.UpgradeType == UpgradeType::Common) CoinMgr::Instance().AddCoin(-UpCost());
    OnSuccessUpgrade();
}

void UpgradeInfo::OnSuccessUpgrade() {
    if (IsMax()) return;
    mLevel.SetVal(Level() + 1);
    UpgradeMgr::Instance().OnItemLevelChange();
}
