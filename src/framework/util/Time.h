#pragma once

#include <cstdint>
#include <string>

namespace Util {

/// The local wall clock in seconds since the start of year 1: the form of every saved time stamp.
std::int64_t CurrentSeconds();
double CurrentSecondsOfDouble();

/// A saved stamp that is safe to calculate with: one that no clock could have shown counts as none, 0.
constexpr std::int64_t SoundStamp(std::int64_t stamp) {
    constexpr std::int64_t kYear10000 = 315'537'897'600;
    return stamp > 0 && stamp < kYear10000 ? stamp : 0;
}

/// The local date as in "2030_01_15": the form in which saved values name a day.
std::string TodayStr();

/// A countdown: "59:59", "2:00:00", "3D 12:05:09". Zero reads "--:--" unless `containZero`.
std::string GetTimeDesc(float seconds, bool containZero);

}  // namespace Util
