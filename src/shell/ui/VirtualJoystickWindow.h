#pragma once

#include "framework/engine/JoystickBase.h"
#include "shell/ui/BaseWindow.h"

/// The floating joystick as a window that fills the screen.
class VirtualJoystickWindow : public BaseWindowWrapper<VirtualJoystickWindow>, public JoystickBase {
public:
    static void Describe(engine::Fields<VirtualJoystickWindow>& fields);

    /// Whether the stick is held, whether it is moving, and its direction.
    engine::Signal<bool, bool, engine::Vec2> OnMoving;
    bool mIsMove = false;
    engine::Vec2 mMoveSpeed{0};  ///< `MoveDir`, but zero for a small move.
    bool mUsed = false;          ///< Until it is set, the window ignores the pointer.

private:
    void InitCtrl() override { Bind(Object()); }
    void OnPreOpen() override;
    void Update() override { RecentreWhenResting(); }

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void OnSteered(bool moving) override { Report(true, moving); }
    void OnReleased() override { Report(false, false); }

    void Report(bool held, bool moving);
    engine::Vec2 PointOf(const engine::PointerEvent& event) const;
};
