/*
 * Turns the virtual calls of three pointer interfaces into signals. Each override picks the list
 * of its kind through On, the same method by which listeners get at that list to add themselves.
 * The overrides are private, so they are reached through the handler interfaces.
 */
#pragma once

#include <array>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace engine {

// The values index the array of listeners, so they have to run from 0 without gaps, and EndDrag
// has to stay last.
enum class PointerEventKind { Enter, Exit, Down, Up, Click, BeginDrag, Drag, EndDrag };

/// Takes the pointer events of its object and hands them to listeners, one list for each kind.
class EventTrigger : public Component, public PressHandler, public HoverHandler, public DragHandler {
public:
    using Listeners = Signal<const PointerEvent&>;

    Listeners& On(PointerEventKind kind) { return mListeners[static_cast<std::size_t>(kind)]; }

private:
    using enum PointerEventKind;

    void OnPointerEnter(const PointerEvent& event) override { On(Enter).Invoke(event); }
    void OnPointerExit(const PointerEvent& event) override { On(Exit).Invoke(event); }
    void OnPointerDown(const PointerEvent& event) override { On(Down).Invoke(event); }
    void OnPointerUp(const PointerEvent& event) override { On(Up).Invoke(event); }
    void OnPointerClick(const PointerEvent& event) override { On(Click).Invoke(event); }
    void OnBeginDrag(const PointerEvent& event) override { On(BeginDrag).Invoke(event); }
    void OnDrag(const PointerEvent& event) override { On(Drag).Invoke(event); }
    void OnEndDrag(const PointerEvent& event) override { On(EndDrag).Invoke(event); }

    // Sized by the last kind: EndDrag is 7, which gives 8 lists.
    std::array<Listeners, static_cast<std::size_t>(EndDrag) + 1> mListeners;
};

}  // namespace engine
