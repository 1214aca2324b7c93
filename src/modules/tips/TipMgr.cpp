/*
 * Runs the timers that create gifts and guide hints, and holds the tips until ReleaseTipInfo.
 * LogicUpdate ticks the countdowns, whose callbacks choose a table row and pass it to Produce.
 * Produce stores the tip and broadcasts its ID, which a listener can turn into the tip with
 * TipInfoOfID.
 */
#include "modules/tips/TipMgr.h"

#include <algorithm>

#include "economy/spin/SpinMgr.h"
#include "framework/util/Random.h"
#include "modules/achievements/AchievementMgr.h"
#include "modules/missions/MissionMgr.h"
#include "modules/research/UpgradeMgr.h"
#include "shell/BaseMoney.h"
#include "shell/DataMgr.h"
#include "shell/events/ModuleEvents.h"
#include "world/model/FactoryMgr.h"

using namespace engine;

namespace {

constexpr float kGiftChance = 0.5f;
/// The research profit that takes one second off the wait for gold.
constexpr float kProfitPerGoldSecond = 0.02f;

float ResearchProfit(ProfitType type, int facID) {
    return UpgradeMgr::HasInstance() ? UpgradeMgr::Instance().GetProfit(type, facID) : 0;
}

const RefTipGift* FirstGiftOf(TipGiftType type) {
    for (const auto& [index, row] : RefTipGift::cacheMap()) {
        if (row.TipGiftType == type) return &row;
    }
    return nullptr;
}

/// A hint would lead nowhere if its window belongs to a module that is off, since such a window stays closed.
bool LeadsToAWindow(TipGuideType type) {
    switch (type) {
        case TipGuideType::Research: return UpgradeMgr::IsEnabled();
        case TipGuideType::Achievement: return AchievementMgr::IsEnabled();
        case TipGuideType::Mission: return MissionMgr::IsEnabled();
        case TipGuideType::Spin: return SpinMgr::IsEnabled();
        default: return true;
    }
}

}  // namespace

void TipMgr::LogicUpdate() {
    // Cash and gold tips both count as TipType::Gift, so two of them in any mix reset both timers.
    // The guide timer is only left unticked while two hints are held.
    if (mIsGiftFull()) {
        mGiftCountDown.Reset();
        mGoldCountDown.Reset();
    } else {
        mGiftCountDown.Tick();
        mGoldCountDown.Tick();
    }
    if (!mIsGuideFull()) mGuideCountDown.Tick();
}

TipInfo* TipMgr::TipInfoOfID(int tipID) const {
    const auto tip = std::ranges::find(mTips, tipID, &TipInfo::mTipID);
    return tip == mTips.end() ? nullptr : tip->get();
}

// Destroys the tip, so neither the reference nor a pointer to it may be used afterwards. A tip not
// held here is ignored.
void TipMgr::ReleaseTipInfo(const TipInfo& tip) {
    const auto held = std::ranges::find(mTips, &tip, &std::unique_ptr<TipInfo>::get);
    if (held != mTips.end()) mTips.erase(held);
}

int TipMgr::CountOf(TipType type) const {
    return static_cast<int>(std::ranges::count(mTips, type, &TipInfo::tipType));
}

bool TipMgr::CanGuideShow(const RefTipGuide& row) const {
    const auto last = mGuideShowTimes.find(row.TipGuideType);
    // A type not shown yet may appear at once. With a Time of 300 and a last hint at 1000, the
    // type is free again from 1300.
    return last == mGuideShowTimes.end() || row.Time <= Time::Now() - last->second;
}

void TipMgr::UseGuide(const RefTipGuide& row) {
    mGuideShowTimes[row.TipGuideType] = Time::Now();
}

double TipMgr::mGiftReward() const {
    const DataMgr& data = DataMgr::Instance();
    const float secs = Random::Game().Range(data.GoldCashRewardMinSeconds, data.GoldCashRewardMaxSeconds);
    const float bonus = ResearchProfit(ProfitType::FreeCash, UpgradeMgr::kEveryWorld);
    Log::Info("mGiftReward secs:{}, FreeCashMulti:{}", secs, bonus);
    // An income of 10 a second, 60 seconds and a bonus of 0.5 give 10 * 60 * 1.5 = 900.
    return BaseMoney::Bounded(FactoryMgr::Instance().IncomeBasePerSec() * secs * (1 + bonus));
}

template <class Record>
void TipMgr::Produce(TipType type, const Record& row) {
    // The tip enters mTips before the broadcast so that a listener can look it up. mData keeps the
    // row's address, so the row must outlive the tip.
    TipInfo& tip = *mTips.emplace_back(std::make_unique<TipInfo>());
    tip.mTipID = DataMgr::Instance().NewDynamicID();
    tip.tipType = type;
    tip.TipSprite = row.ProjectIcon();
    tip.mData = &row;
    Veltrix::EventManager::Broadcast(LGEventShowTip(tip.mTipID));
}

void TipMgr::RandomGift() {
    // The first gift is drawn against 1 instead of kGiftChance. firstGift is cleared only once a
    // row is found, so a failed lookup does not use it up.
    if (Random::Game().Value() > (firstGift ? 1 : kGiftChance)) return;
    const RefTipGift* row = FirstGiftOf(TipGiftType::Cash);
    if (!row) return;
    firstGift = false;
    Produce(TipType::Gift, *row);
}

void TipMgr::RandomGold() {
    const float profit = ResearchProfit(ProfitType::GoldProduct, FactoryMgr::Instance().CurFacID());
    // A profit of 0.2 takes off 0.2 / 0.02 = 10 seconds, which makes 170. This is worked out only
    // at a draw, so the first wait is the plain baseGoldTime.
    mGoldCountDown.mTargetTime = baseGoldTime - profit / kProfitPerGoldSecond;
    Log::Info("RandomGold next mTargetTime:{}", mGoldCountDown.mTargetTime);
    if (const RefTipGift* row = FirstGiftOf(TipGiftType::GoldProduct)) Produce(TipType::Gift, *row);
}

void TipMgr::RandomGuide() {
    std::vector<const RefTipGuide*> candidates;
    for (const auto& [index, row] : RefTipGuide::cacheMap()) {
        if (CanGuideShow(row) && LeadsToAWindow(row.TipGuideType)) candidates.push_back(&row);
    }
    const RefTipGuide* row = Util::RandomPick(candidates);
    if (!row) return;
    // The type's rest starts when the hint is produced, whether or not it is ever opened.
    UseGuide(*row);
    Produce(TipType::Guide, *row);
}

void TipMgr::RandomNews() {
    std::vector<const RefTipNew*> rows;
    for (const auto& [index, row] : RefTipNew::cacheMap()) rows.push_back(&row);
    if (const RefTipNew* row = Util::RandomPick(rows)) Produce(TipType::News, *row);
}
