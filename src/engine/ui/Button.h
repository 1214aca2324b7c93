#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Pointer.h"

namespace engine {

/// Base of what can be pressed: it dips with all its children while held, and turns grey while not interactable.
///
/// Its face is the graphic that catches the pointer and takes the disabled colour; unless the template names one, it
/// is the first on or below the object.
class Pressable : public Widget, public PressHandler, public HoverHandler {
public:
    static void Describe(Fields<Pressable>& fields);

    bool Interactable() const { return mInteractable; }
    void SetInteractable(bool interactable) { mInteractable = interactable; }
    /// Held, with the pointer still on it.
    bool IsPressed() const { return mHeld && mHovered; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// Looks pressed whatever the pointer does, until it is called with false.
    void ShowPressed(bool pressed) { mShownPressed = pressed; }

    bool mDip = true;

private:
    void Restyle(WidgetStyle& style) const override;

    Handle<Graphic> mFace;
    Color mDisabledColor{0xB4 / 255.f, 0xBE / 255.f, 0xCD / 255.f};
    bool mInteractable = true;
    bool mHeld = false;
    bool mHovered = false;
    bool mShownPressed = false;
};

class Button : public Pressable {
public:
    void OnPointerClick(const PointerEvent& event) override;

    Signal<> OnClick;
};

}  // namespace engine
