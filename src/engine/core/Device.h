#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Signal.h"

namespace engine {

enum class Haptic { LightImpact, MediumImpact, HeavyImpact };

/// What one drawn frame cost, in milliseconds.
struct FrameTiming {
    double gpu = 0;
    double cpu = 0;
};

/// Where the game and its host meet: the host says what the machine is like, the game what it wants of it.
struct Device {
    static Device& Current();

    Rect ScreenRect() const { return {{0, 0}, screen}; }

    // Written by the host.
    IVec2 screen{540, 960};     ///< Pixels of the game's portrait picture.
    IVec2 display{1920, 1080};  ///< The resolution of the display that shows it.
    std::string systemDescription;
    std::chrono::seconds utcOffset{0};       ///< How far the wall clock is ahead of UTC.
    std::optional<FrameTiming> frameTiming;  ///< The latest one measured; nothing where frames are not timed.

    // Written by the game.
    int targetFrameRate = 60;
    bool keepAwake = false;
    bool shadows = true;
    bool loading = false;  ///< The picture stands still, so frames may follow each other at once and undrawn.
    Vec2 renderScale{1};   ///< The share of the screen's pixels that cameras with dynamic resolution draw.
    Signal<Haptic> haptics;
};

}  // namespace engine
