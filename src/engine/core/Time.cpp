#include "engine/core/Time.h"

#include <algorithm>
#include <ctime>

#include "engine/core/Runtime.h"

namespace engine {

LocalTime SystemLocalTime() {
    using namespace std::chrono;
    const auto now = time_point_cast<microseconds>(system_clock::now());
    const std::time_t stamp = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&stamp, &local);
    return LocalTime(now.time_since_epoch() + seconds(local.tm_gmtoff));
}

void FrameClock::Advance(double realSeconds) {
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

}  // namespace Time
}  // namespace engine
