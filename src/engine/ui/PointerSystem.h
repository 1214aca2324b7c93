#pragma once

#include <vector>

#include "engine/core/Runtime.h"
#include "engine/ui/Pointer.h"

namespace engine {

/// Turns the pointer's input into the events of the interface. It casts no ray while the pointer rests.
class PointerSystem : public System {
public:
    PointerSystem() : System(Phase::Pointer) {}

    void Tick() override;

private:
    void Hover(SceneObject* hit);
    void Press(SceneObject* hit);
    void Drag();
    void Release(SceneObject* hit);
    void Turn(SceneObject* hit);
    void EndPress();

    PointerEvent mEvent;
    std::vector<Handle<SceneObject>> mHovered;
    Handle<SceneObject> mPressed;
    Handle<SceneObject> mDragged;
    bool mDragging = false;
    Handle<SceneObject> mLastPressed;
    double mLastPressTime = 0;
};

}  // namespace engine
