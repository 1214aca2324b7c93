#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

/// The pointer on the interface. An event starts at the topmost target under the pointer and goes to the nearest
/// object, there or above, that has an active component with the matching handler interface.
namespace engine {

class SceneObject;

/// Positions are screen pixels.
struct PointerEvent {
    Vec2 position{};
    Vec2 pressPosition{};
    Vec2 delta{};        ///< The movement in this frame.
    float wheel = 0;     ///< Notches; away from the player is positive.
    int clickCount = 0;  ///< 2 for the second of two quick presses on one object, and so on.
};

class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Also when something else takes the press over as a drag or a turn of the wheel, or the focus goes; no click
    /// follows then.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After pointer up, when the press ends on the object where it began.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~PressHandler() = default;
};

class HoverHandler {
public:
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}

protected:
    ~HoverHandler() = default;
};

class DragHandler {
public:
    /// Once a press has moved further than a finger trembles.
    virtual void OnBeginDrag(const PointerEvent&) {}
    /// In each frame in which the pointer moves.
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

class WheelHandler {
public:
    virtual void OnWheel(const PointerEvent&) = 0;

protected:
    ~WheelHandler() = default;
};

/// The objects whose pointer targets lie under a screen position, on all canvases, the topmost first.
std::vector<SceneObject*> RaycastInterface(Vec2 screen);

/// The object that a tap at a screen position would press, or null.
SceneObject* PressTargetAt(Vec2 screen);

/// Whether a tap can reach an object of the interface whose rectangle on the screen is `rect`: whether there is a
/// spot on it, on the screen, where a tap reaches it or what it stands for (a button's caption stands for the button).
/// Spots are tried from the middle outwards, 25 in all.
struct Reach {
    enum class Result { Clear, OffScreen, Covered };
    Result result = Result::OffScreen;
    Vec2 point{};                  ///< The clear spot, or else the middle.
    SceneObject* cover = nullptr;  ///< What a tap at the first spot on the screen reaches instead, if anything.

    explicit operator bool() const { return result == Result::Clear; }
};
Reach ReachOf(const SceneObject& object, const Rect& rect);

}  // namespace engine
