/*
 * Holds one profit buff as two saved values, an end stamp and a permanent flag, and works out the
 * time left from the clock whenever it is asked. The permanent flag wins over the stamp. Opening
 * and expiry both go through Announce, which broadcasts first and then notifies the profit
 * subject.
 */
#include "economy/buffs/BuffInfo.h"

#include <limits>

#include "framework/EventManager.h"
#include "framework/util/Time.h"
#include "shell/events/EconomyEvents.h"

BuffInfo::BuffInfo(BuffType type, Veltrix::Subject& profitSubject)
    : mBuffType(type),
      mProfitSubject(profitSubject),
      mEndTime(fmt::format("Buff_{}_EndTime", type), 0),
      mIsForever(fmt::format("Buff_{}_IsForever", type), false) {}

bool BuffInfo::IsEffect() const {
    return LeftTime() > 0;
}

std::int64_t BuffInfo::LeftTime() const {
    return IsForever() ? std::numeric_limits<std::int64_t>::max() : EndTime() - Util::CurrentSeconds();
}

double BuffInfo::LeftTimeOfDouble() const {
    if (IsForever()) return std::numeric_limits<double>::max();
    return static_cast<double>(EndTime()) - Util::CurrentSecondsOfDouble();
}

void BuffInfo::LogicUpdate() {
    // Expiry sets the stamp to 0, which stops the countdown, so one end is announced once.
    if (!IsForever() && EndTime() > 0) mCountDown.Tick();
}

void BuffInfo::OpenBuffer(std::int64_t secs) {
    // At time 1000, adding 600 to an end of 1300 gives 1900; a past end of 800 gives 1600.
    mEndTime.SetVal(std::max(Util::CurrentSeconds(), EndTime()) + secs);
    Announce(true);
}

void BuffInfo::OpenBufferForever() {
    mIsForever.SetVal(true);
    Announce(true);
}

std::int64_t BuffInfo::EndTime() const {
    return Util::SoundStamp(mEndTime.Val());
}

void BuffInfo::OnProcessBuff() {
    if (IsEffect()) return;
    engine::Log::Info("OnProcessBuff mBuffType {} EndTime{} Timeout", mBuffType, EndTime());
    mEndTime.SetVal(0);
    Announce(false);
}

void BuffInfo::Announce(bool isOpen) {
    Veltrix::EventManager::Broadcast(LGEventProfitOpen(isOpen));
    mProfitSubject.Notify();
}
