/*
 * Turns a pointer's screen position into a point measured from the minimum corner of the
 * joystick's rectangle.
 */
#include "framework/engine/VirtualJoystick.h"

using namespace engine;

void VirtualJoystick::Describe(Fields<VirtualJoystick>& fields) {
    fields.Include<JoystickBase>();
    fields.Optional("UICamera", &VirtualJoystick::UICamera);
}

Vec2 VirtualJoystick::PointOf(const PointerEvent& event) const {
    const auto local =
        UICamera ? Area().ScreenToLocal(event.position, *UICamera) : Area().ScreenToLocal(event.position);
    // A position without a local point counts as the local origin.
    return local.value_or(Vec2(0)) - Area().LocalRect().min;
}
