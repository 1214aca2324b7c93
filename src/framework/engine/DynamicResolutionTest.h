#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Device.h"
#include "engine/scene/Component.h"

namespace engine {
class Label;
}

/// A readout for trying render scales: the primary button lowers the scale, and the secondary raises it.
class DynamicResolutionTest : public engine::Component {
public:
    static void Describe(engine::Fields<DynamicResolutionTest>& fields);

private:
    void Start() override;
    void Update() override;

    void FollowButtons();
    std::string ScaleText() const;

    engine::Handle<engine::Label> screenText;
    float maxResolutionWidthScale = 1;
    float maxResolutionHeightScale = 1;
    float minResolutionWidthScale = 0.5f;
    float minResolutionHeightScale = 0.5f;
    float scaleWidthIncrement = 0.1f;
    float scaleHeightIncrement = 0.1f;

    engine::Vec2 mScale{1};
    std::int64_t m_frameCount = 0;
    engine::FrameTiming mTiming;
};
