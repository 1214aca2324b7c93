#pragma once

#include <chrono>
#include <csignal>

/// A library that is preloaded into a program on SDL, so that the floor and the game are measured as they ship.
namespace bench::FrameTap {

using Clock = std::chrono::steady_clock;

/// After each frame it shows, the program writes a `Clock::time_point` to this descriptor.
inline constexpr int kDescriptor = 100;
/// On this signal the program is told that its window has lost the focus.
inline constexpr int kLoseFocus = SIGUSR1;

}  // namespace bench::FrameTap
