/*
 * Turns pointer events into clicks, double clicks and long presses, and scales the button as it is
 * held and let go. OnPointerDown starts a short press, Update turns it into a long one once the
 * time is up and then ticks, and release, exit or disabling ends it. The click arrives after the
 * release, so mWasLongPress carries over what mPress has already forgotten.
 */
#include "shell/ui/MVButton.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

using namespace engine;

namespace MVArt {
namespace {

/// Seconds. The scaling counts its time in fixed steps, which a float stops adding at about half a million.
constexpr float kLongestScaling = 60;

}  // namespace

void MVButton::Describe(Fields<MVButton>& fields) {
    fields.Include<Pressable>();
    fields.Optional("mEnableDoubleClick", &MVButton::mEnableDoubleClick);
    fields.Optional("my_longPressTime", &MVButton::my_longPressTime, AtLeast(0));
    fields.Optional("mLongPresssInterval", &MVButton::mLongPresssInterval, AtLeast(0));
    fields.Optional("_downScale", &MVButton::_downScale, AtLeast(0));
    fields.Optional("_downDuration", &MVButton::_downDuration, Between(0, kLongestScaling));
    fields.Optional("_upDuration", &MVButton::_upDuration, Between(0, kLongestScaling));
}

void MVButton::OnPointerDown(const PointerEvent& event) {
    Pressable::OnPointerDown(event);
    // The tick time starts in the past of any long press, so the first tick comes in the same
    // Update as onLongPress.
    my_curPointDownTime = mNextTickTime = Time::Now();
    mPress = Press::Short;
    mWasLongPress = false;
    if (Responds()) StartScaling(1, _downScale, _downDuration);
}

void MVButton::OnPointerUp(const PointerEvent& event) {
    Pressable::OnPointerUp(event);
    EndPress();
}

void MVButton::OnPointerExit(const PointerEvent& event) {
    Pressable::OnPointerExit(event);
    EndPress();
}

void MVButton::OnPointerClick(const PointerEvent& event) {
    // A long press has already had its effect, so its release gives no click.
    if (!Responds() || mWasLongPress) return;
    if (!mEnableDoubleClick) {
        onClick.Invoke();
    } else if (event.clickCount == 2) {
        OnDoubleClick.Invoke();
    }
}

void MVButton::OnSubmit() {
    if (!Responds()) return;
    Log::Info("OnPress");
    onClick.Invoke();
    // Asked again, as a handler of onClick may have hidden or disabled the button.
    if (Responds()) StartRoutine(ShowSubmit());
}

void MVButton::Update() {
    // A button disabled during a hold keeps its press but neither starts a long press nor ticks
    // meanwhile.
    if (!Interactable()) return;
    if (mPress == Press::Short && Time::Now() > my_curPointDownTime + my_longPressTime) {
        mPress = Press::Long;
        mWasLongPress = true;
        onLongPress.Invoke();
    }
    if (mPress == Press::Long && Time::Now() >= mNextTickTime) {
        // Counted from now, so a slow frame gives one tick and not a burst: after 0.5 seconds at
        // an interval of 0.1, one tick follows, not five.
        mNextTickTime = Time::Now() + mLongPresssInterval;
        onLongPressTick.Invoke();
    }
}

void MVButton::OnDisable() {
    Pressable::OnDisable();
    mPress = Press::None;
    mScaling.Stop();
    ShowPressed(false);
    // Set directly, since the scaling that would have restored it has just been stopped.
    Object().SetLocalScale(Vec3(1));
}

void MVButton::EndPress() {
    mPress = Press::None;
    // Also when it can no longer be pressed: a long press that spends the last coins must not leave it shrunk.
    if (IsActive()) StartScaling(Object().LocalScale().x, 1, _upDuration);
}

void MVButton::StartScaling(float from, float to, float seconds) {
    // Two scalings at once would both write the scale in each frame.
    mScaling.Stop();
    mScaling = StartRoutine(Scale(from, to, seconds));
}

/// A fixed step a frame, so that it also plays while game time stands still.
Routine MVButton::Scale(float from, float to, float seconds) {
    // At 0 seconds the loop is skipped, so nothing is divided by zero and the final scale is set
    // at once.
    for (float timer = 0; timer < seconds; timer += Time::kFixedStep) {
        Object().SetLocalScale(Vec3(Lerp(from, to, timer / seconds)));
        co_await NextFrame();
    }
    // The loop ends short of the full share, so the exact end value is set here.
    Object().SetLocalScale(Vec3(to));
}

Routine MVButton::ShowSubmit() {
    constexpr float kFadeSeconds = 0.1f;
    ShowPressed(true);
    // Unscaled time lets the pressed look end even while the game is paused.
    for (float shown = 0; shown < kFadeSeconds; shown += Time::UnscaledDelta()) co_await NextFrame();
    ShowPressed(false);
}

}  // namespace MVArt
