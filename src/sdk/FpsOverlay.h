#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Label;
}

namespace Tequora::Bundles::Internal {

/// Shows the frame rate, measured over half a second of real time. The bootstrap switches it on when the settings ask.
class FpsOverlay : public engine::Component {
public:
    static void Describe(engine::Fields<FpsOverlay>& fields);

    /// Of the running measurement; 0 before its first frame.
    float GetIntervalFPS() const;
    float GetIntervalFrameMS() const;
    /// Of the last finished measurement.
    const std::string& GetFPSText() const { return fpsText; }

private:
    static constexpr float updateInterval = 0.5f;

    void Update() override;

    engine::Handle<engine::Label> mTxtFps;
    std::string fpsText;
    float elapsedIntervalTime = 0;
    int intervalFrameCount = 0;
};

}  // namespace Tequora::Bundles::Internal
