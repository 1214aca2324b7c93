#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// A Catmull-Rom curve through one or more points, measured so that it can be travelled at an even pace.
class Spline {
public:
    explicit Spline(std::span<const Vec3> points);

    /// The point at a fraction of the curve's length; the ends are exact.
    Vec3 At(float fraction) const;

private:
    struct Sample {
        Vec3 point;
        float distance;
    };

    std::vector<Sample> mSamples;
};

}  // namespace engine
