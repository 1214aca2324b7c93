#pragma once

#include <deque>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// A key by the lower-case character it types, as in `KeyCode{'q'}`.
enum class KeyCode : char32_t { None = 0, Space = ' ' };

enum class PointerButton { Primary, Secondary };

/// The pointer and the keys as this frame sees them. Positions are pixels from the bottom left of the picture.
class Input {
public:
    static Input& Current();

    Vec2 Pointer() const { return mPointer; }
    /// Only in the frame in which it went down.
    bool Pressed(PointerButton button = PointerButton::Primary) const { return StateOf(button).pressed; }
    /// From the frame in which it went down to the one before it came up.
    bool Held(PointerButton button = PointerButton::Primary) const { return StateOf(button).held; }
    bool Released(PointerButton button = PointerButton::Primary) const { return StateOf(button).released; }
    /// This frame's release stands in for one that went to another window, and so it must not count as a click.
    bool Interrupted() const { return mInterrupted; }
    /// Notches turned this frame; away from the player is positive.
    float Wheel() const { return mWithheld ? 0 : mWheel; }
    bool KeyPressed(KeyCode key) const;

    /// While a shield is up only the interface gets input: to the rest of the frame nothing is pressed or turned.
    void RaiseShield() { ++mShields; }
    void LowerShield() { --mShields; }

    /// The host queues what happens. A frame takes events up to one press or release, so a quick tap is never lost.
    void QueueMove(Vec2 position);
    void QueueButton(bool down, PointerButton button = PointerButton::Primary);
    void QueueWheel(float notches);
    void QueueKey(KeyCode key);

private:
    friend class Runtime;

    struct ButtonState {
        bool pressed = false, held = false, released = false;
    };
    struct Event {
        enum class Kind { Move, Down, Up, Wheel, Key, Interrupt } kind;
        Vec2 amount{};
        PointerButton button{};
        KeyCode key{};
    };

    ButtonState StateOf(PointerButton button) const {
        return mWithheld ? ButtonState{} : mButtons[static_cast<int>(button)];
    }
    void QueueInterrupt();
    void BeginFrame();
    void EndInterfaceTurn();

    std::deque<Event> mQueue;
    Vec2 mPointer{-1, -1};
    ButtonState mButtons[2];
    float mWheel = 0;
    std::vector<KeyCode> mKeys;
    bool mInterrupted = false;
    int mShields = 0;
    bool mShieldedPress = false;
    bool mWithheld = false;
};

}  // namespace engine
