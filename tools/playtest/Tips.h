#pragma once

#include <string_view>

namespace playtest {

/// Stands in for the screen of tip buttons that the game lacks: opens a tip's window on the oldest tip that waits for
/// it, or else on one drawn ahead of its timer. False for any other class, and when no such tip can be had.
bool OpenOnTip(std::string_view windowClass);

}  // namespace playtest
