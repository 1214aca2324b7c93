/*
 * Offers missions in a fixed number of slots, counts their progress from game events and pays for
 * them. A free slot takes the first idle table row whose kind no slot holds, or else a mission
 * generated from a recipe. The C_ kinds count from the moment the slot was filled, through
 * Advance. The T_ kinds copy a saved lifetime counter, which grows even while no slot holds the
 * kind. A claim pays, frees the slot and refills it before it is announced, so listeners already
 * find the next mission there.
 */
#include "modules/missions/MissionMgr.h"

#include <algorithm>

#include "framework/CoDelegator.h"
#include "framework/util/Random.h"
#include "shell/CoinMgr.h"
#include "shell/events/EconomyEvents.h"
#include "shell/events/ModuleEvents.h"
#include "shell/events/ShellEvents.h"
#include "shell/events/WorldEvents.h"
#include "world/model/FactoryMgr.h"

using namespace engine;
using namespace Veltrix;
using enum MissionType;

namespace {

constexpr double kSecsPerMinute = 60;

struct Span {
    int least;
    int most;

    // Equal bounds skip the random draw, so {1, 1} gives 1.
    int Draw() const { return least == most ? least : Util::RangeWithMax(least, most); }
};

/// How a mission of one kind is generated.
struct Recipe {
    MissionType type;
    const char* desc;
    Span target;
    bool inIncomeMinutes = false;  ///< The target is what the world earns in that many minutes.
};

constexpr Span kGeneratedReward{6, 10};
// A kind is generated only if it has an entry here and is also in mRandomTypes. For an income
// target, 10 per second and a draw of 30 minutes give 10 * 60 * 30 = 18000.
constexpr Recipe kRecipes[] = {
    {C_Earn, "Earn {0} cash", {20, 50}, true},
    {C_Spend, "Spend {0} cash", {20, 50}, true},
    {C_KillEnemyCount, "Kill Enemy {0} times", {2, 4}},
    {C_KillBossCount, "Kill Boss", {1, 1}},
    {C_WinFloor, "Win for {0} times", {2, 4}},
    {C_MergeHeroTimes, "Merge for {0} times", {3, 5}},
    {C_PlayTime, "Play for {0}m", {3, 5}},
    {C_AdClickCount, "Click AD {0} Times", {3, 5}},
    {C_AdClickMulti, "Click Multi AD", {1, 1}},
};

/// A time warp is worth `warp` seconds or minutes of income, and any other reward its `amount`.
int RewardOf(RewardType type, int amount, double warp, double income) {
    // At an income of 5 per second, a warp of 100 is worth 500 as TimeWarp and 30000 as
    // TimeWarpMinutes.
    if (type == RewardType::TimeWarp) return Util::TruncateToInt(income * warp);
    if (type == RewardType::TimeWarpMinutes) return Util::TruncateToInt(income * warp * kSecsPerMinute);
    return amount;
}

void Pay(RewardType type, int amount) {
    CoinMgr& money = CoinMgr::Instance();
    switch (type) {
        case RewardType::Diamond: return money.AddDiamond(amount);
        case RewardType::BizPoint: return money.AddBiz(amount);
        // RewardOf turned the warp into an amount of coins when the slot was filled, so it is paid
        // like plain coins.
        case RewardType::TimeWarp:
        case RewardType::TimeWarpMinutes:
        case RewardType::Coin: return money.AddCoin(amount);
        default: return;
    }
}

}  // namespace

void MissionMgr::Init() {
    EventManager::AddListener<LGCoinChange>(this, &MissionMgr::OnCoinChange);
    EventManager::AddListener<LGEventKillEnemy>(this, &MissionMgr::OnKillEnemy);
    EventManager::AddListener<LGEventKillBoss>(this, &MissionMgr::OnKillBoss);
    EventManager::AddListener<LGPlayTimeChange>(this, &MissionMgr::OnPlayTimeChange);
    EventManager::AddListener<LGEventFactoryUnlock>(this, &MissionMgr::OnFactoryUnlock);
    EventManager::AddListener<LGEventFloorUnlock>(this, &MissionMgr::OnFloorUnlock);
    EventManager::AddListener<LGEventAddHero>(this, &MissionMgr::OnAddHero);
    EventManager::AddListener<LGEventMergeHero>(this, &MissionMgr::OnMergeHero);
    EventManager::AddListener<LGEventUpgradeAttr>(this, &MissionMgr::OnUpgradeAttr);
    EventManager::AddListener<LGRVRewardUser>(this, &MissionMgr::OnRVRewardUser);
    // Has to be set before the slots are filled, since Generate picks only from these kinds.
    mRandomTypes = mDynamicMissionTypeList();
    // Filling a slot reads the income of a world that is made later in this frame.
    CoDelegator::NextTickCall([self = Handle<MissionMgr>(this)] {
        // The load is skipped if the handle has become empty by the next tick.
        if (self) self->InitMissionData();
    });
    IsEnabled() = true;
}

void MissionMgr::InitMissionData() {
    for (const auto& [id, row] : RefMission::cacheMap()) {
        if (row.IsActive != 0) mMissionDataList.emplace_back(row);
    }
    for (int index = 0; index < mMissionCfg.mMaxMissionCount; ++index) {
        auto slot = std::make_unique<MissionInfo>(index);
        // A slot restored from a save with a mission in it keeps that mission and its progress.
        if (slot->IsFree()) FillMissionInfo(*slot);
        mSlots.push_back(std::move(slot));
    }
    // Restored missions may be claimable already, so they are counted before the load is
    // announced.
    RefreshMissionTip();
    EventManager::Broadcast(LGEventMissionLoaded());
}

void MissionMgr::FillMissionInfo(MissionInfo& slot) {
    const double income = FactoryMgr::Instance().IncomeBasePerSec();
    if (MissionData* row = NextRow()) {
        FillFromRow(slot, *row, income);
    } else {
        Log::Info("FillMissionInfo MissionIndex:{}, with null", slot.MissionIndex);
        // With neither a row nor a generated mission the slot stays free, and there is no progress
        // to bring up to date.
        if (!mMissionCfg.mUseDynamicMission || !Generate(slot, income)) return;
    }
    // A lifetime kind can be finished as soon as it is offered: with 500 earned in total, a T_Earn
    // target of 400 is met at once.
    UpdateDataByGlobal(&slot);
}

// Returns the first idle row in list order whose kind is not held. A row passed over for its kind
// stays idle and gets its turn in a later fill, so rows can be offered out of order.
MissionData* MissionMgr::NextRow() {
    for (MissionData& row : mMissionDataList) {
        if (row.MissionState() == MissionState::Idle && !MissionInfoByType(row.refMission.MissionType)) return &row;
    }
    return nullptr;
}

void MissionMgr::FillFromRow(MissionInfo& slot, MissionData& row, double income) {
    const RefMission& mission = row.refMission;
    Log::Info("FillMissionInfo MissionIndex:{},MissionId:{}", slot.MissionIndex, mission.MissionId);
    // Takes the row out of NextRow's reach, since only idle rows are offered.
    row.SetMissionState(MissionState::Doing);
    slot.SetData(row);
    // SetData stored the raw table value, which is replaced here by its worth at the present
    // income. The reward stays fixed from then on, however the income grows. RewardValue serves as
    // amount and as warp: a TimeWarp of 60 at 5 per second becomes 300 coins.
    slot.mKeyReward.SetVal(RewardOf(mission.RewardType, mission.RewardValue, mission.RewardValue, income));
}

// Picks among the recipes that are allowed, have a usable target and are not held by a slot.
// Returns false and leaves the slot untouched when none is left.
bool MissionMgr::Generate(MissionInfo& slot, double income) {
    std::vector<const Recipe*> candidates;
    for (const Recipe& recipe : kRecipes) {
        const bool isDrawn = std::ranges::count(mRandomTypes, recipe.type) > 0;
        // Without income the target would be 0, and CanComplete does not accept a target of 0.
        const bool hasTarget = !recipe.inIncomeMinutes || income != 0;
        if (isDrawn && hasTarget && !MissionInfoByType(recipe.type)) candidates.push_back(&recipe);
    }
    const Recipe* recipe = Util::RandomPick(candidates);
    if (!recipe) {
        Log::Warning("not find mission");
        return false;
    }

    Log::Info("FillMissionInfo type:{}", recipe->type);
    // A goal beyond the most there is could never be reached.
    const double target =
        BaseMoney::Bounded((recipe->inIncomeMinutes ? income * kSecsPerMinute : 1) * recipe->target.Draw());
    const int amount = kGeneratedReward.Draw();
    // Matters only when the default reward is a time warp; other types are paid the drawn amount
    // of 6 to 10.
    const double warp = mMissionCfg.mUserFixedTimeReward ? double{mMissionCfg.mDynamicCoinRewardVal} : amount;
    const RewardType rewardType = mMissionCfg.mDefaultRewardType;
    slot.SetData(recipe->type, target, RewardOf(rewardType, amount, warp, income), rewardType, recipe->desc);
    return true;
}

void MissionMgr::UpdateDataByGlobal(MissionInfo* slot) {
    // Sync passes on its lookup result unchecked, and that is null when no slot holds the kind.
    if (!slot) return;
    // Runs before the switch, so any progress it sets on a kind with a case below is overwritten
    // by the counter.
    if (mMissionCfg.OnFillMission) mMissionCfg.OnFillMission(*slot);
    switch (slot->mMissionType()) {
        case T_ReachFactory: return mKeyReachFac.ProcessMission(slot);
        case T_ReachFloor: return mKeyReachFloor.ProcessMission(slot);
        case T_WinFloor: return mKeyWinFloor.ProcessMission(slot);
        case T_SummonHeroTimes: return mKeySummonHeroTimes.ProcessMission(slot);
        case T_MergeHeroTimes: return mKeyMergeHeroTimes.ProcessMission(slot);
        case T_UpgradeAttrTimes: return mKeyUpgradeAttrTimes.ProcessMission(slot);
        case T_Earn: return mKeyTotalEarn.ProcessMission(slot);
        case T_Spend: return mKeyTotalSpend.ProcessMission(slot);
        default:
            if (mMissionCfg.OnUpdateDataByGlobal) mMissionCfg.OnUpdateDataByGlobal(*slot);
    }
}

void MissionMgr::OnCompleteMission(MissionInfo& slot) {
    // A free slot still holds its last reward, which a second claim would otherwise pay again.
    if (slot.IsFree()) return;
    // A generated mission carries kGeneratedID and normally finds no row, so there is no table
    // state to update.
    if (MissionData* row = GetMissionData(slot.mKeyMissionID.Val())) row->Complete();
    // Paid before the refill below, which overwrites the reward keys of this slot.
    Pay(slot.mKeyRewardType.Val(), slot.mKeyReward.Val());
    slot.Reset();
    // Other free slots get a try as well, because the kind just released may allow a row that was
    // blocked until now.
    for (const auto& other : mSlots) {
        if (other->IsFree()) FillMissionInfo(*other);
    }
    RefreshMissionTip();
    EventManager::Broadcast(LGMissionReward(slot.MissionIndex));
}

void MissionMgr::CompleteMission(MissionInfo& slot) {
    if (slot.CanComplete().mSuccess) OnCompleteMission(slot);
}

void MissionMgr::CompleteMission(int index) {
    Log::Info("OnCompleteMission {}", index);
    // Before the slots are loaded the list is empty, so every index is ignored.
    if (index >= 0 && index < std::ssize(mSlots)) CompleteMission(*mSlots[index]);
}

void MissionMgr::RefreshMissionTip() {
    const auto canComplete = [](const auto& slot) { return slot->CanComplete().mSuccess; };
    const int count = static_cast<int>(std::ranges::count_if(mSlots, canComplete));
    // The new count is stored before the broadcast, so CompleteCount agrees with the event. Going
    // from 1 to 2 announces 2; a recount that finds 2 again stays silent.
    if (std::exchange(mCompleteCount, count) != count) EventManager::Broadcast(LGMissionHint(count));
}

MissionInfo* MissionMgr::MissionInfoByType(MissionType type) const {
    // Asked for Null, this finds the first free slot, as free slots carry that type.
    const auto slot = std::ranges::find(mSlots, type, &MissionInfo::mMissionType);
    return slot == mSlots.end() ? nullptr : slot->get();
}

MissionData* MissionMgr::GetMissionData(int missionID) {
    for (MissionData& row : mMissionDataList) {
        if (row.refMission.MissionId == missionID) return &row;
    }
    return nullptr;
}

std::vector<MissionInfo*> MissionMgr::mActivedMissionList() const {
    std::vector<MissionInfo*> held;
    for (const auto& slot : mSlots) {
        if (!slot->IsFree()) held.push_back(slot.get());
    }
    return held;
}

MissionInfo* MissionMgr::mActivedFirstMission() const {
    const std::vector<MissionInfo*> held = mActivedMissionList();
    if (held.empty()) return nullptr;
    // Generated missions share the largest int as id, so any table mission with a lower id comes
    // first; among equal ids the earlier slot wins.
    return std::ranges::min(held, {}, [](const MissionInfo* slot) { return slot->mKeyMissionID.Val(); });
}

std::vector<MissionType> MissionMgr::mCurMissionTypes() const {
    std::vector<MissionType> types;
    // One entry per slot in slot order, with Null for a free one.
    for (const auto& slot : mSlots) types.push_back(slot->mMissionType());
    return types;
}

std::vector<MissionType> MissionMgr::mDynamicMissionTypeList() {
    std::vector<MissionType> types = EnumValues<MissionType>();
    // Relies on the order of the enum: only kinds declared with a value above DynamicMission can
    // be generated.
    std::erase_if(types, [](MissionType type) { return type <= DynamicMission; });
    return types;
}

void MissionMgr::Advance(MissionType type, double amount) const {
    // Adds to the mission's own progress; when no slot holds the kind the amount is not kept
    // anywhere.
    if (MissionInfo* slot = MissionInfoByType(type)) slot->IncData(amount);
}

// A change of -30 adds 30 to the C_Spend mission and to the lifetime spending, then passes the new
// total to T_Spend.
void MissionMgr::OnCoinChange(const LGCoinChange& event) {
    const bool isEarned = event.mChangeVal > 0;
    const double amount = std::abs(event.mChangeVal);
    Advance(isEarned ? C_Earn : C_Spend, amount);
    (isEarned ? mKeyTotalEarn : mKeyTotalSpend).IncData(amount);
    // Comes after the counter has grown, because the mission copies the counter's value.
    Sync(isEarned ? T_Earn : T_Spend);
}

void MissionMgr::OnPlayTimeChange(const LGPlayTimeChange& event) {
    // The target is in minutes, so a change of 30 seconds adds 0.5.
    Advance(C_PlayTime, event.mChangeVal / kSecsPerMinute);
}

void MissionMgr::OnRVRewardUser(const LGRVRewardUser& event) {
    // The ad that skipped one mission must not count for the mission that took its place.
    MissionInfo* slot = MissionInfoByType(C_AdClickCount);
    if (slot && !slot->mIsLimitedIn(1)) slot->IncData(1);
    if (event.mRewardType == CommonAdType::CommonAD_Multi) Advance(C_AdClickMulti, 1);
}

void MissionMgr::OnKillEnemy(const LGEventKillEnemy& event) {
    // With 40 kills in total, 2 more bring a T_KillEnemyCount mission to 42, while a
    // C_KillEnemyCount mission that stood at 1 goes to 3.
    mKeyKillEnemyCount.IncData(event.mNum);
    mKeyKillEnemyCount.ProcessMission(MissionInfoByType(T_KillEnemyCount));
    Advance(C_KillEnemyCount, event.mNum);
}

void MissionMgr::OnKillBoss() {
    mKeyKillBossCount.IncData(1);
    mKeyKillBossCount.ProcessMission(MissionInfoByType(T_KillBossCount));
    Advance(C_KillBossCount, 1);
}

void MissionMgr::OnFactoryUnlock(const LGEventFactoryUnlock& event) {
    // Replaces the stored value instead of adding to it, as the progress is the id of the factory
    // unlocked last.
    mKeyReachFac.SetData(event.mFactoryID);
    Sync(T_ReachFactory);
}

void MissionMgr::OnFloorUnlock(const LGEventFloorUnlock& event) {
    mKeyReachFloor.SetData(event.mFloorID);
    Sync(T_ReachFloor);
    // Each floor unlock also counts as one win, for the lifetime counter and for the mission that
    // counts from its own start.
    mKeyWinFloor.IncData(1);
    Sync(T_WinFloor);
    Advance(C_WinFloor, 1);
}

void MissionMgr::OnAddHero() {
    mKeySummonHeroTimes.IncData(1);
    Sync(T_SummonHeroTimes);
}

void MissionMgr::OnMergeHero() {
    Log::Info("MissionMgrOnMergeHero");
    Advance(C_MergeHeroTimes, 1);
    mKeyMergeHeroTimes.IncData(1);
    Sync(T_MergeHeroTimes);
}

void MissionMgr::OnUpgradeAttr() {
    mKeyUpgradeAttrTimes.IncData(1);
    Sync(T_UpgradeAttrTimes);
}
