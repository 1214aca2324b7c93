#pragma once

namespace engine {

/// How a motion spreads over its time.
enum class Ease { Linear, OutQuad, InOutQuad };

/// The progress at the fraction `t` of the time: exactly 0 at 0 and 1 at 1.
float Eased(Ease ease, float t);

}  // namespace engine
