#pragma once

#include "data/CfgKey.h"
#include "data/Records.h"

NAMED_ENUM(AchievementState, Doing = 1, Complete = 3);

/// A goal of one world: it counts products up to its target, and the player then completes it.
class AchievementData : public engine::Tracked {
public:
    explicit AchievementData(const RefAchievement& row);

    int mAchievementID() const { return mRefAchievement.Index; }
    AchievementState mState() const;
    int mCurValue() const;
    /// The target.
    int mCondition() const;
    float mProgress() const;
    bool mCanComplete() const { return mState() == AchievementState::Doing && mCurValue() >= mCondition(); }

    /// Counts products of a floor, unless the goal is for another floor or has reached its target.
    void AddValue(int floorID, int value);
    /// Only when `mCanComplete`. It pays nothing.
    void Complete();

    const RefAchievement& mRefAchievement;

private:
    Veltrix::EnumCfgKey<AchievementState> _mState;
    Veltrix::IntCfgKey _mCurValue;
};
