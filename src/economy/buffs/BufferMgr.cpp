/*
 * Runs the speed boost and auto-collect as Spells that add up frame time, and passes the frame on
 * to two profit buffs that go by the clock. LogicUpdate closes a Spell and broadcasts its end.
 * Init must run first, since until then both Spells have a length of 0.
 */
#include "economy/buffs/BufferMgr.h"

#include <limits>

#include "economy/vault/VaultMgr.h"
#include "framework/EventManager.h"
#include "shell/DataMgr.h"
#include "shell/events/EconomyEvents.h"

using Veltrix::EventManager;

void BufferMgr::Init() {
    mAutoCountDown = {DataMgr::Instance().IntervalOfAutoCollectSecs,
                      [] { EventManager::Broadcast(LGEventAutoCollectTrigger()); }};
    ResetMaxAutoCollectTimeByAdd(0);
    ResetMaxBoostTimeByAdd(0);
    IsEnabled() = true;
}

void BufferMgr::LogicUpdate() {
    if (AutoCollectOpen()) {
        // RunsOut also moves the time on, so it must be called once a frame and only while the
        // Spell is open.
        if (mAutoCollect.RunsOut(mRealMaxAutoCollectTime())) EventManager::Broadcast(LGEventAutoCollectOpen(false));
        mAutoCountDown.Tick();
    }
    if (BoostOpen() && mBoost.RunsOut(mRealMaxBoostTime())) EventManager::Broadcast(LGEventSpeedBoostOpen(false));
    mProfit2.LogicUpdate();
    mProfit5.LogicUpdate();
}

void BufferMgr::OpenBoost() {
    mBoost.Open();
    EventManager::Broadcast(LGEventSpeedBoostOpen(true));
}

float BufferMgr::mRealMaxBoostTime() const {
    // The factor covers the added seconds too: 60 plus 30 at an effect of 1.5 lasts 135.
    return mBoost.length * VaultMgr::EffectOf(VaultType::ExtendBoostTime);
}

void BufferMgr::ResetMaxBoostTimeByAdd(float addSecs) {
    // The addition replaces the one before it: 30 and then 50 leaves the base plus 50.
    mBoost.length = DataMgr::Instance().MAX_BOOST_TIME + addSecs;
}

void BufferMgr::OpenProfitBuffOfType(BuffType type, int secs) {
    BuffOfType(type).OpenBuffer(secs == kDefaultProfitSecs ? DataMgr::Instance().MaxProfitSecs : secs);
}

float BufferMgr::QueryProfitMulti() const {
    return (mProfit2.IsEffect() ? 2.0f : 1.0f) * (mProfit5.IsEffect() ? 5.0f : 1.0f);
}

float BufferMgr::QueryProfitMultiTimeOfType(BuffType type) {
    const BuffInfo& buff = BuffOfType(type);
    // Answered before the cast below, because the largest double does not fit in a float.
    if (buff.IsForever()) return std::numeric_limits<float>::infinity();
    return std::max(0.0f, static_cast<float>(buff.LeftTimeOfDouble()));
}

float BufferMgr::mRealMaxProfitSecs() const {
    return static_cast<float>(DataMgr::Instance().MaxProfitSecs);
}

void BufferMgr::OpenAutoCollect() {
    mAutoCollect.Open();
    EventManager::Broadcast(LGEventAutoCollectOpen(true));
}

void BufferMgr::ResetMaxAutoCollectTimeByAdd(float addSecs) {
    mAutoCollect.length = static_cast<float>(DataMgr::Instance().MaxAutoCollectSecs) + addSecs;
}

void BufferMgr::Spell::Open() {
    open = true;
    passed = 0;
}

bool BufferMgr::Spell::RunsOut(float limit) {
    passed += engine::Time::Delta();
    if (passed < limit) return false;
    open = false;
    // With the passed time back at 0, a closed Spell reports its whole length as left.
    passed = 0;
    return true;
}
