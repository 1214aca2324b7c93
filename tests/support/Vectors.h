#pragma once

#include <ostream>

#include <gmock/gmock.h>

#include "engine/core/Log.h"

namespace glm {

inline void PrintTo(const engine::Vec3& v, std::ostream* out) {
    *out << fmt::format("({}, {}, {})", v.x, v.y, v.z);
}

}  // namespace glm

MATCHER_P2(IsWithin, tolerance, expected, "") {
    return engine::Distance(arg, expected) <= tolerance;
}

/// Matches a point that lies no further than `tolerance` from `expected`.
inline auto IsNear(engine::Vec3 expected, float tolerance = 1e-3f) {
    return IsWithin(tolerance, expected);
}
