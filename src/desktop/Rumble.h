#pragma once

#include "engine/core/Device.h"

namespace desktop {

/// Plays a haptic on every attached device that can rumble. Devices are first looked for here, not at start-up.
void Rumble(engine::Haptic haptic);

}  // namespace desktop
