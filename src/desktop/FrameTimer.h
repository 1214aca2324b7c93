#pragma once

#include <array>
#include <chrono>
#include <optional>

#include "desktop/Gl.h"
#include "engine/core/Device.h"

namespace desktop {

/// Times frames on the GPU with timer queries, without ever waiting for one.
class FrameTimer {
public:
    FrameTimer();

    /// Around the drawing of one frame. `cpu` is what the whole frame took on this side.
    void Begin();
    void End(std::chrono::duration<double, std::milli> cpu);
    /// Nothing until the first answer has come, and never where the driver has no timer queries.
    std::optional<engine::FrameTiming> Latest() const { return mLatest; }

private:
    struct Slot {
        gl::Query query;
        double cpu = 0;
    };

    void Collect();

    bool mSupported;
    bool mRunning = false;
    std::array<Slot, 4> mSlots;
    std::size_t mAsked = 0, mAnswered = 0;
    std::optional<engine::FrameTiming> mLatest;
};

}  // namespace desktop
