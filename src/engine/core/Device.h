#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Signal.h"

namespace engine {

enum class Haptic { LightImpact, MediumImpact, HeavyImpact };

/// Where the game and its host meet: the host says what the machine is like, the game what it wants of it.
struct Device {
    static Device& Current();

    // Written by the host.
    IVec2 screen{540, 960};  ///< Pixels of the game's portrait picture.
    std::string systemDescription;

    // Written by the game.
    int targetFrameRate = 60;
    bool keepAwake = false;
    Signal<Haptic> haptics;
};

}  // namespace engine
