/*
 * Reads the engine's wall clock as seconds or as a date, and formats durations for display. Both
 * second counts share `SinceYearOne`, so they have the same starting point.
 */
#include "framework/util/Time.h"

#include <algorithm>
#include <chrono>

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "framework/util/Numbers.h"

namespace Util {
namespace {

auto SinceYearOne() {
    using namespace std::chrono;
    return engine::Time::WallClock() - local_days(year(1) / January / 1);
}

}  // namespace

std::int64_t CurrentSeconds() {
    // The cast drops the fraction of a second.
    return std::chrono::duration_cast<std::chrono::seconds>(SinceYearOne()).count();
}

double CurrentSecondsOfDouble() {
    return std::chrono::duration<double>(SinceYearOne()).count();
}

std::string TodayStr() {
    const auto today = engine::Time::Today();
    return fmt::format("{:04}_{:02}_{:02}", int{today.year()}, unsigned{today.month()}, unsigned{today.day()});
}

std::string GetTimeDesc(float seconds, bool containZero) {
    // Only exactly zero gives the dashes: 0.4 reads "00:00".
    if (seconds == 0 && !containZero) return "--:--";
    // Negative values and NaN count as 0.
    const int whole = std::max(TruncateToInt(seconds), 0);
    const int hours = whole / 3600;
    // 93784 seconds are 26 hours, 3 minutes and 4 seconds: "1D 2:03:04".
    std::string clock = fmt::format("{:02}:{:02}", whole / 60 % 60, whole % 60);
    if (hours == 0) return clock;
    if (hours < 24) return fmt::format("{}:{}", hours, clock);
    return fmt::format("{}D {}:{}", hours / 24, hours % 24, clock);
}

}  // namespace Util
