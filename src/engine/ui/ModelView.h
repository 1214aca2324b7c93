#pragma once

#include "engine/ui/Widget.h"

namespace engine {

/// Shows the 3D models below its object at its place in the painting order. They are measured in interface units,
/// so scale the object that holds them.
class ModelView : public Widget {
private:
    void Paint(const Brush& brush) const override;
};

}  // namespace engine
