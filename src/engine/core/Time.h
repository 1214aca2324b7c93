#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

/// What the clock on the wall shows.
using LocalTime = std::chrono::local_time<std::chrono::microseconds>;

/// The machine's clock, in its own time zone.
LocalTime SystemLocalTime();
/// How far the machine's time zone is ahead of UTC.
std::chrono::seconds SystemUtcOffset();

/// The run's frame clock, in seconds.
struct FrameClock {
    double now = 0;
    double unscaledNow = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    std::int64_t frame = 0;

    void Advance(double realSeconds);
};

namespace Time {

inline constexpr float kFixedStep = 0.02f;
inline constexpr double kLongestFrame = 1.0 / 3;

/// Game time: scaled seconds since the run started.
double Now();
/// Frame time: the scaled length of this frame.
float Delta();
double UnscaledNow();
float UnscaledDelta();
float Scale();
void SetScale(float scale);
/// The number of this frame; the first is 1.
std::int64_t FrameCount();

LocalTime WallClock();
std::chrono::year_month_day Today();
std::chrono::sys_days TodayUtc();

}  // namespace Time

}  // namespace engine
