#pragma once

#include <cstdint>

#include "engine/core/Random.h"
#include "playtest/Driver.h"

namespace playtest {

/// Does at random whatever a player can do: taps, drags, absences, resizes and long frames, mostly aimed at things
/// that can be tapped. Its random stream is its own, so the same seed on the same game makes the same moves.
class Monkey {
public:
    /// `time` is game time. The screen has its old size afterwards.
    static void PlayFor(Driver& driver, Duration time, std::uint64_t seed);

private:
    Monkey(Driver& driver, std::uint64_t seed) : mDriver(driver), mRandom(seed) {}

    void Move();

    void Tap();
    void Hammer();
    void Hold();
    void Drag();
    void Scroll();
    void Linger();
    void Leave();
    void LeaveWhilePressing();
    void Resize();
    void Stall();
    void OpenModuleWindow();

    engine::Vec2 Spot();
    engine::Vec2 AnySpot();
    Duration UpTo(float seconds);

    Driver& mDriver;
    engine::Random mRandom;
};

}  // namespace playtest
