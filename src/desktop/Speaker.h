#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace desktop {

/// Carries the run's sound to the audio device, which is opened only when something first plays.
class Speaker {
public:
    Speaker() = default;
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;
    ~Speaker();

    /// Tops up the device's short queue. Call it every frame: without frames the sound waits, as the game does.
    void Feed();
    bool IsOpen() const { return mDevice != 0; }

private:
    void Open();

    std::uint32_t mDevice = 0;
    bool mTried = false;
    std::vector<engine::Vec2> mMix;
};

}  // namespace desktop
