/*
 * Advances the frame clock and answers questions about time for the current run. The functions in
 * Time go through Runtime::Current and so throw when there is no run. The wall clock comes from
 * the run's setup, and neither the scale nor the limit on a frame's length affects it.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <ctime>

#include "engine/core/Device.h"
#include "engine/core/Runtime.h"

namespace engine {

LocalTime SystemLocalTime() {
    using namespace std::chrono;
    return LocalTime(floor<microseconds>(system_clock::now().time_since_epoch()) + SystemUtcOffset());
}

std::chrono::seconds SystemUtcOffset() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The offset in force now, daylight saving included.
    return std::chrono::seconds(local.tm_gmtoff);
}

void FrameClock::Advance(double realSeconds) {
    // A stall of 2 s counts as 1/3 s and a negative time as 0, so one frame cannot make the game
    // leap or run backwards.
    const double real = std::clamp(realSeconds, 0.0, Time::kLongestFrame);
    unscaledNow += real;
    unscaledDelta = static_cast<float>(real);
    now += real * scale;
    delta = unscaledDelta * scale;
    ++frame;
}

namespace Time {

double Now() {
    return Runtime::Current().Clock().now;
}

float Delta() {
    return Runtime::Current().Clock().delta;
}

double UnscaledNow() {
    return Runtime::Current().Clock().unscaledNow;
}

float UnscaledDelta() {
    return Runtime::Current().Clock().unscaledDelta;
}

float Scale() {
    return Runtime::Current().Clock().scale;
}

void SetScale(float scale) {
    // Negative scales become 0, which stops game time while unscaled time goes on.
    Runtime::Current().Clock().scale = std::max(scale, 0.0f);
}

std::int64_t FrameCount() {
    return Runtime::Current().Clock().frame;
}

LocalTime WallClock() {
    return Runtime::Current().Setup().wallClock();
}

std::chrono::year_month_day Today() {
    return std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(WallClock()));
}

std::chrono::sys_days TodayUtc() {
    using namespace std::chrono;
    // At 01:30 with an offset of two hours, UTC is at 23:30, so this gives the day before.
    return sys_days(floor<days>(WallClock().time_since_epoch() - Device::Current().utcOffset));
}

}  // namespace Time
}  // namespace engine
