#include "engine/tween/Ease.h"

namespace engine {

float Eased(Ease ease, float t) {
    constexpr float kOvershoot = 1.70158f;  // Peaks a tenth beyond the goal.
    const float left = 1 - t;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - left * left;
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * left * left;
        case Ease::OutBack: return 1 - left * left * (left - kOvershoot * t);
    }
    return t;
}

}  // namespace engine
