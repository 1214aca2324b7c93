#pragma once

#include <functional>
#include <string>

namespace Veltrix {

/// A repeating timer that its owner ticks once a frame.
class CountDown {
public:
    CountDown(float seconds, std::function<void()> action, std::string name = {});

    /// Fires at most once: time beyond the period is dropped, not carried over.
    void Tick();

    void Reset() { mCurTime = 0; }
    void Pause() { mEnable = false; }
    void Resume() { mEnable = true; }
    void Stop();
    void Start();
    /// Starts it unless it is running.
    void TryStart();

    bool mEnable = true;
    float mCurTime = 0;  ///< Seconds since it last fired.
    float mTargetTime;   ///< The period in seconds; the owner may change it between ticks.
    std::function<void()> mAction;
    std::string mName;
};

}  // namespace Veltrix
