/*
 * Keeps one mission slot in saved keys and answers how far it has come. Both SetData overloads end
 * in Take, which starts the slot at zero progress, and later progress goes through ResetData,
 * which tells listeners and has MissionMgr recount the claimable missions. The type key alone
 * decides whether the slot is free, so the other keys may still hold figures of a past mission.
 */
#include "modules/missions/MissionInfo.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "modules/missions/MissionMgr.h"
#include "shell/events/ModuleEvents.h"

using namespace engine;
using namespace Veltrix;

namespace {

// Index 0 and "Data" give "MissionInfo_0_Data"; a changed format would no longer find existing
// saves.
std::string SlotKey(int index, std::string_view field) {
    return fmt::format("MissionInfo_{}_{}", index, field);
}

}  // namespace

// The state is saved under the row's MissionId, so a renumbered row would lose or inherit
// progress.
MissionData::MissionData(const RefMission& row)
    : refMission(row), mState(fmt::format("MissionData_{}_State", row.MissionId), ::MissionState::Idle) {}

MissionInfo::MissionInfo(int index)
    : MissionIndex(index),
      mKeyMissionID(SlotKey(index, "ID"), kGeneratedID),
      mKeyData(SlotKey(index, "Data"), 0),
      mKeyTarget(SlotKey(index, "Target"), 0),
      mKeyReward(SlotKey(index, "Reward"), 0),
      mKeyRewardType(SlotKey(index, "RewardType"), RewardType::Diamond),
      mKeyDesc(SlotKey(index, "Desc"), ""),
      mKeyType(SlotKey(index, "Type"), MissionType::Null) {
    // A save that makes no sense is dropped by freeing the slot, which lets the manager fill it
    // again.
    if (!IsSound()) Reset();
}

bool MissionInfo::IsSound() const {
    // A saved number that matches no enum value fails here. A NaN progress fails below too, as
    // comparing NaN with >= 0 is false.
    const bool isKnownKind = std::ranges::count(EnumValues<MissionType>(), mMissionType()) > 0;
    return isKnownKind && mMissionType() != MissionType::DynamicMission && mKeyReward.Val() >= 0 &&
           mKeyData.Val() >= 0 && std::isfinite(mKeyTarget.Val());
}

void MissionInfo::SetData(const MissionData& row) {
    const RefMission& mission = row.refMission;
    Take(mission.MissionId, mission.MissionType, mission.Condition, mission.RewardValue, mission.RewardType,
         mission.Desc);
}

void MissionInfo::SetData(MissionType type, double target, int reward, RewardType rewardType, const std::string& desc) {
    Log::Info("Mission setData target {}", target);
    Take(kGeneratedID, type, target, reward, rewardType, desc);
}

void MissionInfo::Take(int id, MissionType type, double target, int reward, RewardType rewardType,
                       const std::string& desc) {
    mKeyData.SetVal(0);
    mKeyMissionID.SetVal(id);
    mKeyTarget.SetVal(target);
    mKeyReward.SetVal(reward);
    mKeyRewardType.SetVal(rewardType);
    mKeyDesc.SetVal(desc);
    // Written after the figures, so a free slot does not count as held until they are in place.
    mKeyType.SetVal(type);
    mMissionBornTime = Time::Now();
}

void MissionInfo::ResetData(double value) {
    // Stored before the broadcast, so that listeners and the recount read the new value.
    mKeyData.SetVal(value);
    EventManager::Broadcast(LGMissionChange(MissionIndex));
    MissionMgr::Instance().RefreshMissionTip();
}

float MissionInfo::Fill() const {
    const double target = mKeyTarget.Val();
    // A progress of 30 towards 40 gives 0.75 and 50 gives 1; a target of zero or less gives 0
    // instead of a division by zero.
    return target > 0 ? static_cast<float>(std::clamp(mKeyData.Val() / target, 0.0, 1.0)) : 0;
}

CheckResult MissionInfo::CanComplete() const {
    // A free slot still holds the figures of the mission that was claimed from it.
    const bool isReached = !IsFree() && mKeyTarget.Val() > 0 && mKeyData.Val() >= mKeyTarget.Val();
    return isReached ? CheckResult::DefaultSuccess() : CheckResult::DefaultFail();
}

bool MissionInfo::mIsLimitedIn(float secs) const {
    return Time::Now() < mMissionBornTime + secs;
}
