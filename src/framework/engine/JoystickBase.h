#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/Pointer.h"

/// What the joystick component and the joystick window share: a base that appears under the finger, and a handle that
/// follows the finger within the base's reach. Points are interface units from the bottom left of the stick's area.
class JoystickBase : public engine::PressHandler, public engine::DragHandler {
public:
    static void Describe(engine::Fields<JoystickBase>& fields);

    void SetJoyScale(float scale);
    float JoyMoveRadius() const { return _joyMoveRadius * _joyScale; }
    float JoystickRadius() const { return _joystickRadius * _joyScale; }
    /// The base is pulled along by a finger beyond its reach.
    void SetIsFollowHandle(bool follow) { _isFollowHandle = follow; }
    /// A following base jumps under a handle that rests for this long; a negative time turns that off.
    void SetResetCenterAfterSecs(float seconds) { _resetCenterAfterSecs = seconds; }

    engine::Vec2 MoveDir{0};

protected:
    ~JoystickBase() = default;

    /// `moving` is false while the finger is too near the base to mean it.
    virtual void OnSteered(bool moving) = 0;
    virtual void OnReleased() = 0;

    /// Takes the children "Bg" and "Handle" of `area`; throws when one is missing.
    void Bind(engine::SceneObject& area);
    /// Applies the scale and hides the stick.
    void Reset();
    void Press(engine::Vec2 point);
    void Drag(engine::Vec2 point);
    void Release();
    /// Every frame.
    void RecentreWhenResting();

    engine::LayoutRect& Area() const { return *mArea; }
    /// Where the base may stand.
    engine::Rect Bounds() const;

private:
    engine::Vec2 PositionOf(const engine::LayoutRect& part) const;
    void Move(const engine::LayoutRect& part, engine::Vec2 point) const;
    void MoveBase(engine::Vec2 point) const;
    void MoveHandle(engine::Vec2 point) const;
    void Steer(engine::Vec2 point);
    void SetAlpha(float alpha) const;

    bool _normalDis = true;          ///< `MoveDir` is a share of the reach, and not a length in units.
    int _limitRangeOffset = 0;       ///< Keeps the base further from the area's edge.
    float _stopSetDirDistance = 10;  ///< Up to here a move is small.
    float _joyScale = 1;
    float _joyMoveRadius = 128;
    float _joystickRadius = 64;
    bool _isFollowHandle = false;
    float _resetCenterAfterSecs = -1;
    float _hideAlpha = 0;
    float _showAlpha = 0.2f;

    double _lastDagTime = 0;
    engine::Handle<engine::LayoutRect> mArea;
    engine::Handle<engine::LayoutRect> _bgRectTrans;
    engine::Handle<engine::LayoutRect> _handleRectTrans;
};
