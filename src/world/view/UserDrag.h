#pragma once

#include "engine/scene/Component.h"
#include "world/view/TapWatch.h"

namespace K417Hospital {

/// Turns a press on the screen into a tap on whatever stands there in the world, and every few seconds looks whether
/// the next department can be tapped.
class UserDrag : public engine::Component {
private:
    void Update() override;

    TapWatch mWatch;
    double mNextLook = 0;  ///< Unscaled.
};

}  // namespace K417Hospital
