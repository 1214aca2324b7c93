/*
 * Keeps one goal's saved count and state, and announces its two turning points. `AddValue` raises
 * the count until the target is reached, and `Complete` then moves the state on. Both rest on
 * `mCanComplete`, which compares the saved values afresh.
 */
#include "modules/achievements/AchievementData.h"

#include <algorithm>

#include "framework/util/Numbers.h"
#include "modules/achievements/AchievementMgr.h"
#include "shell/events/ModuleEvents.h"

using Veltrix::EventManager;

namespace {

constexpr int kAnyFloor = 0;

}  // namespace

AchievementData::AchievementData(const RefAchievement& row)
    : mRefAchievement(row),
      _mState(fmt::format("Achievement_{}_State", row.Index), AchievementState::Doing),
      _mCurValue(fmt::format("Achievement_{}_CurValue", row.Index), 0) {}

AchievementState AchievementData::mState() const {
    // A saved state that is neither would leave the goal stuck for good.
    return _mState.Val() == AchievementState::Complete ? AchievementState::Complete : AchievementState::Doing;
}

int AchievementData::mCurValue() const {
    return std::max(0, _mCurValue.Val());
}

int AchievementData::mCondition() const {
    // The fraction is cut: 1.5 * 25 = 37.5 gives a target of 37.
    return Util::TruncateToInt(mRefAchievement.Difficulty * static_cast<float>(mRefAchievement.Condition));
}

float AchievementData::mProgress() const {
    // A target of 0 counts as reached, which also keeps it out of the division.
    return mCurValue() >= mCondition() ? 1 : static_cast<float>(mCurValue()) / static_cast<float>(mCondition());
}

void AchievementData::AddValue(int floorID, int value) {
    if (mRefAchievement.FloorID != kAnyFloor && mRefAchievement.FloorID != floorID) return;
    if (mState() != AchievementState::Doing || mCanComplete()) return;
    _mCurValue.SetVal(mCurValue() + value);
    // Counting stops at the target, so just the call that reaches it broadcasts this.
    if (mCanComplete()) EventManager::Broadcast(LGAchievementCanComplete(mRefAchievement.FactoryID));
}

void AchievementData::Complete() {
    if (!mCanComplete()) return;
    // Saved first, so that those notified below already find the goal complete.
    _mState.SetVal(AchievementState::Complete);
    AchievementMgr::Instance().mSubject.Notify();
    EventManager::Broadcast(LGAchievementCompleted(mRefAchievement.FactoryID, mAchievementID()));
}
