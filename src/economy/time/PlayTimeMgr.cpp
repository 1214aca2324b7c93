/*
 * Adds up the time played in saved steps of BroadcastInterval seconds and broadcasts the new total
 * after each step.
 */
#include "economy/time/PlayTimeMgr.h"

#include "framework/EventManager.h"
#include "framework/util/Format.h"
#include "framework/util/Time.h"

using namespace engine;

void PlayTimeMgr::Init() {
    mIsFirstPlay = mKeyPlayStartTime.Val() == 0;
    // The check above has to come before this stamp, after which the saved time is no longer zero.
    if (mIsFirstPlay) mKeyPlayStartTime.SetVal(Util::CurrentSeconds());
    Log::Write(LogLevel::Info, Util::Format("mIsFirstPlay {0}", mIsFirstPlay));
    IsEnabled() = true;
}

void PlayTimeMgr::LogicUpdate() {
    mPassTime += Time::Delta();
    if (mPassTime <= BroadcastInterval) return;
    // The rest is carried over, so 10.4 seconds leave 0.4. After a long frame, one step is paid
    // out in each update.
    mPassTime -= BroadcastInterval;
    mKeyPlaySecs.SetVal(mPlaySecs() + BroadcastInterval);
    mLGPlayTimeChange.mNewVal = mPlaySecs();
    Veltrix::EventManager::Broadcast(mLGPlayTimeChange);
    Log::Info("Notify LGPlayTimeChange {}", mPlaySecs());
}

int PlayTimeMgr::mPlayMinutes() const {
    return Util::TruncateToInt(mPlaySecs() / 60);
}

int PlayTimeMgr::mPlayDays() const {
    constexpr int kSecondsADay = 86400;
    return static_cast<int>((Util::CurrentSeconds() - Util::SoundStamp(mKeyPlayStartTime.Val())) / kSecondsADay);
}
