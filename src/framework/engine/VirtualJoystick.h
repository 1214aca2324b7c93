/*
 * Links pointer events to `JoystickBase` and the base's reports to signals. A press or drag passes
 * through `PointOf` into the base, which answers through `OnSteered` and `OnReleased`; those two
 * fire the signals that listeners subscribe to.
 */
#pragma once

#include "engine/core/Signal.h"
#include "engine/render/Camera.h"
#include "framework/Singleton.h"
#include "framework/engine/JoystickBase.h"

/// A floating joystick that works anywhere in its rectangle; Kit/Joystick has its parts.
class VirtualJoystick : public MVSingletonComponent<VirtualJoystick>, public JoystickBase {
public:
    static void Describe(engine::Fields<VirtualJoystick>& fields);

    engine::Signal<engine::Vec2> OnMoving;
    engine::Signal<engine::Vec2> OnSmallMoving;
    engine::Signal<> OnMoveStop;

private:
    void InitSingleton() override { Bind(Object()); }
    void Start() override { Reset(); }
    void Update() override { RecentreWhenResting(); }

    void OnPointerDown(const engine::PointerEvent& event) override { Press(PointOf(event)); }
    void OnDrag(const engine::PointerEvent& event) override { Drag(PointOf(event)); }
    void OnPointerUp(const engine::PointerEvent&) override { Release(); }
    // Each report fires one of the two signals, never both, and both carry `MoveDir`. A listener
    // that needs every direction must subscribe to the two of them.
    void OnSteered(bool moving) override { (moving ? OnMoving : OnSmallMoving).Invoke(MoveDir); }
    void OnReleased() override { OnMoveStop.Invoke(); }

    engine::Vec2 PointOf(const engine::PointerEvent& event) const;

    engine::Handle<engine::Camera> UICamera;  ///< By default the one that shows the canvas.
};
