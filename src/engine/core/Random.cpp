#include "engine/core/Random.h"

#include <bit>

#include "engine/core/Runtime.h"

namespace engine {
namespace {

template <class V>
V InsideUnitBall(Random& random) {
    V point;
    do {
        for (int axis = 0; axis < V::length(); ++axis) point[axis] = random.Range(-1.0f, 1.0f);
    } while (Dot(point, point) > 1);
    return point;
}

}  // namespace

Random& Random::Game() {
    return RunLocal<Random>();
}

void Random::Seed(std::uint64_t seed) {
    mState = 0;
    Next();
    mState += seed;
    Next();
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    return Between(min, max - 1);
}

int Random::Between(int min, int max) {
    if (max < min) return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min + 1);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() * span >> 32));
}

float Random::Range(float min, float max) {
    return Lerp(min, max, Value());
}

float Random::Value() {
    constexpr float kLargest = (1 << 24) - 1;
    return static_cast<float>(Next() >> 8) / kLargest;
}

Vec2 Random::InsideUnitCircle() {
    return InsideUnitBall<Vec2>(*this);
}

Vec3 Random::InsideUnitSphere() {
    return InsideUnitBall<Vec3>(*this);
}

std::uint32_t Random::Next() {
    const std::uint64_t state = mState;
    mState = state * 6364136223846793005u + 1442695040888963407u;
    return std::rotr(static_cast<std::uint32_t>((state >> 18 ^ state) >> 27), static_cast<int>(state >> 59));
}

}  // namespace engine
