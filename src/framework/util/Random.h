#pragma once

#include <iterator>
#include <type_traits>

#include "engine/core/Random.h"

/// Picks from the game's random stream.
namespace Util {

/// Both ends included.
int RangeWithMax(int min, int max);

/// A level velocity in a random direction, scaled by a speed between the two.
engine::Vec3 RandomLevelSpeed(float speedMin, float speedMax);

/// A copy of a random element. An empty sequence draws nothing and gives a default element, such as a null pointer.
template <class Sequence>
auto RandomPick(const Sequence& source) {
    using Element = std::remove_cvref_t<decltype(*std::begin(source))>;
    const int count = static_cast<int>(std::size(source));
    return count == 0 ? Element{} : Element(*std::next(std::begin(source), engine::Random::Game().Range(0, count)));
}

}  // namespace Util
