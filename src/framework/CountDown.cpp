#include "framework/CountDown.h"

#include <utility>

#include "engine/core/Time.h"

namespace Veltrix {

CountDown::CountDown(float seconds, std::function<void()> action, std::string name)
    : mTargetTime(seconds), mAction(std::move(action)), mName(std::move(name)) {}

void CountDown::Tick() {
    if (!mEnable) return;
    mCurTime += engine::Time::Delta();
    if (mCurTime < mTargetTime) return;
    Reset();
    // A copy, since the action may replace or drop its own timer.
    if (const auto action = mAction) action();
}

void CountDown::Stop() {
    Reset();
    Pause();
}

void CountDown::Start() {
    Reset();
    Resume();
}

void CountDown::TryStart() {
    if (!mEnable) Start();
}

}  // namespace Veltrix
