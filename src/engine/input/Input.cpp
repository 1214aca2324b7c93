/*
 * Turns the events queued by the host into the input state of one frame. BeginFrame applies events
 * up to a press or release, and EndInterfaceTurn later decides whether buttons, wheel and keys are
 * hidden from the rest of the frame. The pointer's position and the interrupted flag stay visible
 * throughout.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/core/Runtime.h"

namespace engine {

Input& Input::Current() {
    return RunLocal<Input>();
}

bool Input::KeyPressed(KeyCode key) const {
    return !mWithheld && std::ranges::count(mKeys, key) > 0;
}

void Input::QueueMove(Vec2 position) {
    mQueue.push_back({.kind = Event::Kind::Move, .amount = position});
}

void Input::QueueButton(bool down, PointerButton button) {
    mQueue.push_back({.kind = down ? Event::Kind::Down : Event::Kind::Up, .button = button});
}

void Input::QueueWheel(float notches) {
    mQueue.push_back({.kind = Event::Kind::Wheel, .amount = {0, notches}});
}

void Input::QueueKey(KeyCode key) {
    mQueue.push_back({.kind = Event::Kind::Key, .key = key});
}

void Input::QueueInterrupt() {
    mQueue.push_back({.kind = Event::Kind::Interrupt});
}

void Input::BeginFrame() {
    // Pressed and released last for one frame; only held carries over.
    for (ButtonState& button : mButtons) button = {.held = button.held};
    mWheel = 0;
    mKeys.clear();
    mInterrupted = mWithheld = false;

    while (!mQueue.empty()) {
        const Event event = mQueue.front();
        mQueue.pop_front();
        ButtonState& button = mButtons[static_cast<int>(event.button)];
        switch (event.kind) {
            case Event::Kind::Move: mPointer = event.amount; break;
            case Event::Kind::Wheel: mWheel += event.amount.y; break;
            case Event::Kind::Key: mKeys.push_back(event.key); break;
            // A second Down without an Up between them is no new press, and an Up without a Down
            // is no release. Returning leaves later events queued, so a tap takes two frames.
            case Event::Kind::Down: button = {.pressed = !button.held, .held = true}; return;
            case Event::Kind::Up: button = {.released = button.held}; return;
            case Event::Kind::Interrupt:
                // Must be read before the next line clears the held flags.
                mInterrupted = std::ranges::any_of(mButtons, &ButtonState::held);
                for (ButtonState& each : mButtons) each = {.released = each.held};
                // With no button down nothing was released, so the frame goes on taking events.
                if (mInterrupted) return;
        }
    }
}

void Input::EndInterfaceTurn() {
    // A press that a shield took stays hidden to its end, even when the shield goes first.
    mWithheld = mShields > 0 || mShieldedPress;
    // If the shield drops while the button is held, this stays true. The frame of the release is
    // still withheld, and the one after it is open again.
    mShieldedPress = mWithheld && std::ranges::any_of(mButtons, &ButtonState::held);
}

}  // namespace engine
