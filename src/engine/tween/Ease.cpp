/*
 * Maps time to progress: at t = 0.25, OutQuad gives 0.4375 and InOutQuad 0.125.
 */
#include "engine/tween/Ease.h"

namespace engine {

float Eased(Ease ease, float t) {
    const float left = 1 - t;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::OutQuad: return 1 - left * left;
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * left * left;
    }
    return t;
}

}  // namespace engine
