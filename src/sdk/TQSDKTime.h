#pragma once

#include <chrono>

#include "sdk/Singleton.h"

namespace Tequora::Bundles::Internal {

/// Counts an install's first minutes of play and reports each, and notes how many days later the player came back.
class TQSDKTime : public SingletonComponent<TQSDKTime> {
public:
    int CountMinutes() const { return m_countMinutes; }
    int CountDayKey() const { return m_countDayKey; }
    std::chrono::sys_days FirstTime() const { return m_firstTime; }

    void LogMinutesEvent() const;
    /// Whole days from the first run to today, in UTC; negative when the clock has been set back.
    int CheckDay() const;

private:
    void Start() override;
    void Update() override { UpdateTime(); }

    void UpdateTime();
    void SetCountMinutes(int minutes);
    void SetFirstTime(std::chrono::sys_days day);
    void RefreshDayCount();

    int m_countMinutes = 0;
    std::chrono::sys_days m_firstTime;
    int m_countDayKey = 0;  ///< Keeps its first positive value.
    float countTime = 0;    ///< Seconds towards the next minute.
};

}  // namespace Tequora::Bundles::Internal
