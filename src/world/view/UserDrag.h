#pragma once

#include "engine/scene/Component.h"

namespace K417Hospital {

/// Turns a press on the screen into a tap on whatever stands there in the world.
class UserDrag : public engine::Component {
private:
    void Update() override;
};

}  // namespace K417Hospital
