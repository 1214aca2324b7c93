#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Runtime.h"

namespace engine {

class Widget;

/// Lays out the widgets that asked for it, and refits the canvases when the screen has changed.
class LayoutSystem : public System {
public:
    LayoutSystem() : System(Phase::Layout) {}

    void Enqueue(Widget& widget) { mDirty.emplace_back(&widget); }
    void Tick() override;

private:
    void FollowScreen();

    std::vector<Handle<Widget>> mDirty;
    IVec2 mScreen{};
};

}  // namespace engine
