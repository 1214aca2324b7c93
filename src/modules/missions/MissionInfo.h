#pragma once

#include <limits>
#include <string>

#include "data/CfgKey.h"
#include "data/Records.h"
#include "shell/BaseMoney.h"
#include "shell/CheckResult.h"

/// `Idle` was never offered, `Doing` stands in a slot, and `Complete` is claimed and never comes back.
NAMED_ENUM(MissionState, Idle, Doing, Complete);

/// An active row of the mission table, and how far the player has come with it.
class MissionData {
public:
    explicit MissionData(const RefMission& row);

    ::MissionState MissionState() const { return mState.Val(); }
    void SetMissionState(::MissionState state) { mState.SetVal(state); }
    void Complete() { SetMissionState(::MissionState::Complete); }

    const RefMission& refMission;

private:
    Veltrix::EnumCfgKey<::MissionState> mState;
};

/// A slot that holds one mission at a time. All but the moment it was filled is saved.
class MissionInfo : public engine::Tracked {
public:
    /// The id of a mission that comes from no table row.
    static constexpr int kGeneratedID = std::numeric_limits<int>::max();

    explicit MissionInfo(int index);

    void SetData(const MissionData& row);
    void SetData(MissionType type, double target, int reward, RewardType rewardType, const std::string& desc);
    /// Frees the slot.
    void Reset() { mKeyType.SetVal(MissionType::Null); }

    /// Sets the progress and announces it.
    void ResetData(double value);
    void IncData(double value) { ResetData(BaseMoney::Bounded(mKeyData.Val() + value)); }

    MissionType mMissionType() const { return mKeyType.Val(); }
    bool IsFree() const { return mMissionType() == MissionType::Null; }
    /// From 0 to 1.
    float Fill() const;
    CheckResult CanComplete() const;
    /// Whether the slot was filled less than `secs` of game time ago; a saved mission counts from the run's start.
    bool mIsLimitedIn(float secs) const;

    const int MissionIndex;
    Veltrix::IntCfgKey mKeyMissionID;
    Veltrix::DoubleCfgKey mKeyData;  ///< The progress.
    Veltrix::DoubleCfgKey mKeyTarget;
    Veltrix::IntCfgKey mKeyReward;
    Veltrix::EnumCfgKey<RewardType> mKeyRewardType;
    Veltrix::StringCfgKey mKeyDesc;  ///< A term whose {0} is the target.
    Veltrix::EnumCfgKey<MissionType> mKeyType;

private:
    bool IsSound() const;
    void Take(int id, MissionType type, double target, int reward, RewardType rewardType, const std::string& desc);

    double mMissionBornTime = 0;
};
