/*
 * Gives every caller the `Device` that `RunLocal` holds.
 */
#include "engine/core/Device.h"

#include "engine/core/Runtime.h"

namespace engine {

Device& Device::Current() {
    return RunLocal<Device>();
}

}  // namespace engine
