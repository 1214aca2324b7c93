/*
 * Samples the curve once, noting the length travelled up to each sample, and later searches those
 * lengths for the point at a distance.
 */
#include "engine/tween/Spline.h"

#include <algorithm>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>

namespace engine {

Spline::Spline(std::span<const Vec3> points) {
    constexpr int kSamplesPerLeg = 16;
    const int last = static_cast<int>(points.size()) - 1;
    // Clamping repeats the end points, which gives the outer legs the neighbours they lack.
    const auto point = [&](int index) { return points[std::clamp(index, 0, last)]; };

    mSamples.push_back({points.front(), 0});
    for (int leg = 0; leg < last; ++leg) {
        for (int step = 1; step <= kSamplesPerLeg; ++step) {
            const float t = static_cast<float>(step) / kSamplesPerLeg;
            const Vec3 next = glm::catmullRom(point(leg - 1), point(leg), point(leg + 1), point(leg + 2), t);
            mSamples.push_back({next, mSamples.back().distance + Distance(mSamples.back().point, next)});
        }
    }
    mSamples.back().point = points.back();
}

Vec3 Spline::At(float fraction) const {
    const float distance = Clamp01(fraction) * mSamples.back().distance;
    // The first sample lies at 0, so the one found has a predecessor; being strictly farther than
    // `distance`, it also keeps the divisor below above zero.
    const auto next = std::ranges::upper_bound(mSamples, distance, {}, &Sample::distance);
    if (next == mSamples.end()) return mSamples.back().point;
    const Sample& before = next[-1];
    return Lerp(before.point, next->point, (distance - before.distance) / (next->distance - before.distance));
}

}  // namespace engine
