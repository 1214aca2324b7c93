/*
 * Passes pointer events to JoystickBase while mUsed is set, and publishes the resulting state
 * through Report.
 */
#include "shell/ui/VirtualJoystickWindow.h"

#include "engine/core/Device.h"

using namespace engine;

void VirtualJoystickWindow::Describe(Fields<VirtualJoystickWindow>& fields) {
    fields.Include<JoystickBase>();
    fields.Optional("mUsed", &VirtualJoystickWindow::mUsed);
}

void VirtualJoystickWindow::OnPreOpen() {
    Reset();
    Log::Info("_minPos {} _maxPos {}", Bounds().min, Bounds().max);
}

void VirtualJoystickWindow::OnPointerDown(const PointerEvent& event) {
    if (mUsed) Press(PointOf(event));
}

void VirtualJoystickWindow::OnDrag(const PointerEvent& event) {
    if (mUsed) Drag(PointOf(event));
}

void VirtualJoystickWindow::OnPointerUp(const PointerEvent&) {
    if (mUsed) Release();
}

// The fields are set before the signal, so listeners that read them see the new state. The signal
// carries MoveDir even when mMoveSpeed is zero.
void VirtualJoystickWindow::Report(bool held, bool moving) {
    mIsMove = moving;
    mMoveSpeed = moving ? MoveDir : Vec2(0);
    OnMoving.Invoke(held, moving, MoveDir);
}

// Scales screen pixels to the parent's layout units: on a 1000 by 2000 screen with a 500 by 1000
// parent, (200, 400) becomes (100, 200).
Vec2 VirtualJoystickWindow::PointOf(const PointerEvent& event) const {
    return event.position * Object().Parent()->Require<LayoutRect>().Size() / Vec2(Device::Current().screen);
}
