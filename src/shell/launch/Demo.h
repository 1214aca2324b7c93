#pragma once

#include "engine/core/Device.h"
#include "engine/scene/Component.h"

/// Lowers the frame rate of a demonstration scene.
class Demo : public engine::Component {
    void Awake() override { engine::Device::Current().targetFrameRate = 30; }
};
