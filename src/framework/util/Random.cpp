/*
 * Draws numbers and velocities from the game's shared random stream.
 */
#include "framework/util/Random.h"

using namespace engine;

namespace Util {

int RangeWithMax(int min, int max) {
    return Random::Game().Between(min, max);
}

Vec3 RandomLevelSpeed(float speedMin, float speedMax) {
    const Vec2 direction = Random::Game().InsideUnitCircle();
    // The circle's second coordinate becomes z, leaving the height 0.
    return Vec3(direction.x, 0, direction.y) * Random::Game().Range(speedMin, speedMax);
}

}  // namespace Util
