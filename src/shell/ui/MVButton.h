#pragma once

#include "engine/ui/Button.h"

namespace MVArt {

/// A button that shrinks while it is held, and also offers a long press with a repeating tick, or a double click.
/// Times are seconds of game time.
class MVButton : public engine::Pressable {
public:
    MVButton() { mDip = false; }
    static void Describe(engine::Fields<MVButton>& fields);

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void OnPointerExit(const engine::PointerEvent& event) override;
    void OnPointerClick(const engine::PointerEvent& event) override;
    /// A press by key or pad.
    void OnSubmit();

    /// Not for the release that ends a long press, and never while double clicks are enabled.
    engine::Signal<> onClick;
    engine::Signal<> onLongPress;
    /// First together with `onLongPress`, then at intervals until the release.
    engine::Signal<> onLongPressTick;
    engine::Signal<> OnDoubleClick;

private:
    enum class Press { None, Short, Long };

    void Update() override;
    void OnDisable() override;

    bool Responds() const { return IsActive() && Interactable(); }
    void EndPress();
    void StartScaling(float from, float to, float seconds);
    engine::Routine Scale(float from, float to, float seconds);
    engine::Routine ShowSubmit();

    bool mEnableDoubleClick = false;
    float my_longPressTime = 0.6f;
    float mLongPresssInterval = 0.1f;
    float _downScale = 0.9f;
    float _downDuration = 0.2f;
    float _upDuration = 0.15f;

    Press mPress = Press::None;
    bool mWasLongPress = false;  ///< Outlasts the release, since the click comes after it.
    double my_curPointDownTime = 0;
    double mNextTickTime = 0;
    engine::RoutineHandle mScaling;
};

}  // namespace MVArt
