#pragma once

#include "engine/core/Enum.h"

namespace engine {

/// How a motion spreads over its time. `OutBack` overshoots its goal a little before it settles.
NAMED_ENUM(Ease, Linear, InQuad, OutQuad, InOutQuad, OutBack);

/// The progress at the fraction `t` of the time: exactly 0 at 0 and 1 at 1.
float Eased(Ease ease, float t);

}  // namespace engine
