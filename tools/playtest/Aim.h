#pragma once

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace playtest {

/// Where a finger would go to tap an object of the interface or of the world, or why it cannot.
struct Aim {
    enum class Result { Clear, Hidden, OffScreen, Covered };

    Result result = Result::Hidden;
    engine::Vec2 point{};  ///< Screen pixels: a clear spot, or else the object's middle.
    std::string cover;     ///< The path of what is in the way.

    explicit operator bool() const { return result == Result::Clear; }
    /// As in "is off screen".
    std::string Obstacle() const;
};

Aim AimAt(const engine::SceneObject& object);
/// Whether a tap there would reach nothing at all.
bool IsBareGround(engine::Vec2 point);
/// The middle of every button and pickable thing that a tap would reach at the moment, in scene order.
std::vector<engine::Vec2> TapSpots();

}  // namespace playtest
