/*
 * Loads the wheel's sectors, draws one by weight and pays its prize. Init copies the rows of
 * RefSpin into infoList and sums their weights, GetSpinIndex draws against that sum, and
 * GetSpinInfo turns the index into a sector. Pointers to sectors hold only while infoList does not
 * change after Init.
 */
#include "economy/spin/SpinMgr.h"

#include <algorithm>

#include "framework/util/Random.h"
#include "shell/CoinMgr.h"
#include "world/model/FactoryMgr.h"

namespace {

/// Bounded, so that no table can overflow the sum.
int WeightOf(const SpinInfo& sector) {
    constexpr int kHeaviest = 1'000'000;
    // A negative weight counts as 0. Init and GetSpinIndex must both go through here, or the sum
    // and the draw would disagree.
    return std::clamp(sector.refSpin.Probability, 0, kHeaviest);
}

/// What the weights of all sectors add up to at most, however long the table. A sector beyond it is never drawn.
constexpr int kMostWeightOfAWheel = 1'000'000'000;

}  // namespace

double SpinInfo::GetRewardValue() const {
    // For TimeWarp, Value is a number of seconds: 600 at an income of 5 per second is worth 3000.
    const bool secondsOfIncome = refSpin.RewardType == RewardType::TimeWarp;
    return secondsOfIncome ? BaseMoney::Bounded(FactoryMgr::Instance().IncomeBasePerSec() * refSpin.Value)
                           : refSpin.Value;
}

void SpinInfo::GetReward() const {
    CoinMgr& money = CoinMgr::Instance();
    switch (refSpin.RewardType) {
        case RewardType::TimeWarp: return money.AddCoin(GetRewardValue());
        case RewardType::Diamond: return money.AddDiamond(GetRewardValue());
        case RewardType::BizPoint: return money.AddBiz(GetRewardValue());
        default: return;
    }
}

void SpinMgr::Init() {
    for (const auto& [index, row] : RefSpin::cacheMap()) {
        const int weight = WeightOf(infoList.emplace_back(SpinInfo{row}));
        // Adds no more than the room left: at 999,500,000 a weight of 1,000,000 adds 500,000, and
        // later sectors add 0.
        totalProbability += std::min(weight, kMostWeightOfAWheel - totalProbability);
    }
    IsEnabled() = true;
}

int SpinMgr::GetSpinIndex() const {
    // With weights 10, 0 and 30, a draw of 10 falls to 0 at the first sector. A draw of 11 goes to
    // 1, stays 1 at the second, and drops to -29 at the third, so a weight of 0 never wins.
    int draw = Util::RangeWithMax(1, totalProbability);
    for (const SpinInfo& sector : infoList) {
        draw -= WeightOf(sector);
        if (draw <= 0) return sector.refSpin.Index;
    }
    return 0;
}

const SpinInfo* SpinMgr::GetSpinInfo(int index) const {
    const auto sector = std::ranges::find(infoList, index, [](const SpinInfo& each) { return each.refSpin.Index; });
    return sector == infoList.end() ? nullptr : &*sector;
}
