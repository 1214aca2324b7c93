#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

/// A random stream (PCG32) that is the same with every compiler and library.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) { Seed(seed); }

    /// The stream that the game's rules draw from. What only the eye sees keeps a stream of its own.
    static Random& Game();

    void Seed(std::uint64_t seed);

    /// Leaves out `max`; an empty range gives `min`.
    int Range(int min, int max);
    /// Includes `max`, which may be the largest int; a range with `max` below `min` gives `min`.
    int Between(int min, int max);
    /// Includes both ends.
    float Range(float min, float max);
    /// From 0 to 1, both included.
    float Value();
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();

private:
    std::uint32_t Next();

    std::uint64_t mState = 0;
};

}  // namespace engine
