/*
 * Finds what lies under the pointer and turns input into hover, press, drag, click and wheel
 * events. Tick() takes the topmost hit once and passes it through the steps in a fixed order;
 * Receiver() climbs from it to the object that handles the kind of event, and Send() delivers.
 * Targets are kept in handles between frames, since handlers may destroy objects. EndPress()
 * clears the press as it sends pointer up, so no click follows a press that a drag or the wheel
 * took over.
 */
#include "engine/ui/PointerSystem.h"

#include <algorithm>

#include "engine/core/Device.h"
#include "engine/input/Input.h"
#include "engine/scene/Roster.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widget.h"

namespace engine {

namespace {

constexpr float kDragThreshold = 14;  ///< Interface units.
constexpr double kDoubleClickSeconds = 0.3;

template <class Handler>
bool Handles(const Component& component) {
    // An inactive component does not count, so the event can climb past it to a parent.
    return component.IsActive() && dynamic_cast<const Handler*>(&component);
}

/// The nearest object, here or above, with an active handler.
template <class Handler>
SceneObject* Receiver(SceneObject* object) {
    const auto handles = [](const auto& component) { return Handles<Handler>(*component); };
    while (object && std::ranges::none_of(object->Components(), handles)) object = object->Parent();
    return object;
}

/// Goes by index and asks again at each step, since a handler may add components or destroy the object.
template <class Handler>
void Send(const Handle<SceneObject>& target, void (Handler::*notice)(const PointerEvent&), const PointerEvent& event) {
    const Handle<SceneObject> object = target.Get();  // Its own handle, as a handler may reset the caller's.
    for (std::size_t i = 0; object && i < object->Components().size(); ++i) {
        Component& component = *object->Components()[i];
        if (!Handles<Handler>(component)) continue;
        Guarded(component.Class().name, [&] { (dynamic_cast<Handler&>(component).*notice)(event); });
    }
}

SceneObject* TopmostAt(Vec2 screen) {
    const auto hits = RaycastInterface(screen);
    return hits.empty() ? nullptr : hits.front();
}

/// The order in which canvases are painted.
auto PaintRank(const Canvas* canvas) {
    const Camera& camera = *canvas->Viewer();
    // Depth is negated so that larger depths are painted first: 10 ranks as -10, ahead of 5 at -5.
    return std::tuple(camera.mOrder, canvas->SortOrder(), -camera.WorldToScreen(canvas->Object().Position()).z);
}

}  // namespace

std::vector<SceneObject*> RaycastInterface(Vec2 screen) {
    if (!Device::Current().ScreenRect().Contains(screen)) return {};
    // Settles pending layout, so that hits are tested against current rectangles.
    FlushLayout();
    std::vector<Canvas*> canvases = Roster<Canvas>::All();
    // Must come before the sort, as PaintRank() dereferences the viewer.
    std::erase_if(canvases, [](const Canvas* canvas) { return !canvas->Viewer(); });
    std::ranges::stable_sort(canvases, {}, PaintRank);

    std::vector<SceneObject*> hits;
    for (const Canvas* canvas : canvases) canvas->CollectHits(screen, hits);
    // Hits were gathered in painting order, so the last one painted comes first after this.
    std::ranges::reverse(hits);
    return hits;
}

SceneObject* PressTargetAt(Vec2 screen) {
    return Receiver<PressHandler>(TopmostAt(screen));
}

Reach ReachOf(const SceneObject& object, const Rect& rect) {
    constexpr float kOffsets[] = {0, -0.4f, 0.4f, -0.8f, 0.8f};  // Fractions of a half-size.
    const Rect screen = Device::Current().ScreenRect();
    Reach reach{.point = rect.Center()};
    for (const float y : kOffsets) {
        for (const float x : kOffsets) {
            // On a rectangle 100 wide, offset 0.8 lands 40 from the middle, 10 inside the edge.
            const Vec2 point = rect.Center() + rect.Size() * Vec2(x, y) * 0.5f;
            if (!screen.Contains(point)) continue;
            SceneObject* const reached = TopmostAt(point);
            const SceneObject* const pressed = Receiver<PressHandler>(reached);
            // Clear when the hit is the object, something below it, or something whose press goes
            // to an object above this one, as with a caption on its button.
            if (reached && (reached == &object || reached->IsUnder(object) || (pressed && object.IsUnder(*pressed)))) {
                return {Reach::Result::Clear, point};
            }
            if (!reach.cover) reach.cover = reached;
            reach.result = Reach::Result::Covered;
        }
    }
    return reach;
}

void PointerSystem::Tick() {
    const Input& input = Input::Current();
    const bool moved = input.Pointer() != mEvent.position;
    // An object that slides under a resting pointer therefore gets no enter or exit until the next
    // input.
    if (!moved && !input.Pressed() && !input.Released() && input.Wheel() == 0) return;

    mEvent.delta = input.Pointer() - mEvent.position;
    mEvent.position = input.Pointer();
    mEvent.wheel = input.Wheel();
    // A handle, because a hover or press handler may destroy the object before the later steps use
    // it.
    const Handle<SceneObject> hit = TopmostAt(mEvent.position);

    Hover(hit.Get());
    // Press comes before Release, so a press and release within one frame still make a click.
    if (input.Pressed()) Press(hit.Get());
    if (moved) Drag();
    if (input.Wheel() != 0) Turn(hit.Get());
    // An interrupted press is released over nothing, which rules out a click.
    if (input.Released()) Release(input.Interrupted() ? nullptr : hit.Get());
}

void PointerSystem::Hover(SceneObject* hit) {
    std::vector<Handle<SceneObject>> hovered;
    // Holds the hit and its ancestors, so moving from a button onto its caption sends the button
    // no exit.
    for (SceneObject* object = hit; object; object = object->Parent()) hovered.emplace_back(object);
    const auto before = std::exchange(mHovered, hovered);
    for (const auto& object : before) {
        if (std::ranges::count(hovered, object) == 0) Send(object, &HoverHandler::OnPointerExit, mEvent);
    }
    for (const auto& object : hovered) {
        if (std::ranges::count(before, object) == 0) Send(object, &HoverHandler::OnPointerEnter, mEvent);
    }
}

void PointerSystem::Press(SceneObject* hit) {
    mPressed = Receiver<PressHandler>(hit);
    mDragged = Receiver<DragHandler>(hit);
    mDragging = false;

    // Compared before the last press is overwritten below. A third quick press on the same object
    // counts 3.
    const bool again = mPressed == mLastPressed && Time::UnscaledNow() - mLastPressTime < kDoubleClickSeconds;
    mEvent.clickCount = again ? mEvent.clickCount + 1 : 1;
    mEvent.pressPosition = mEvent.position;
    mLastPressed = mPressed;
    mLastPressTime = Time::UnscaledNow();
    Send(mPressed, &PressHandler::OnPointerDown, mEvent);
}

void PointerSystem::Drag() {
    if (!mDragged) return;
    if (!mDragging) {
        // The threshold grows with the interface: at 2 pixels per unit it is 28 pixels.
        if (Distance(mEvent.position, mEvent.pressPosition) < kDragThreshold * Canvas::PixelsPerUnit()) return;
        mDragging = true;
        // An object that handles both press and drag keeps its press, and can still get a click
        // after the drag.
        if (mPressed != mDragged) EndPress();
        Send(mDragged, &DragHandler::OnBeginDrag, mEvent);
    }
    Send(mDragged, &DragHandler::OnDrag, mEvent);
}

void PointerSystem::Release(SceneObject* hit) {
    // Decided before EndPress() clears mPressed; the click itself goes out after pointer up.
    const Handle<SceneObject> clicked = mPressed == Receiver<PressHandler>(hit) ? mPressed : nullptr;
    EndPress();
    Send(clicked, &PressHandler::OnPointerClick, mEvent);
    // The drag state is cleared before the handler runs, and a press that never passed the
    // threshold gets no end of drag.
    const Handle<SceneObject> dragged = std::exchange(mDragged, nullptr);
    if (std::exchange(mDragging, false)) Send(dragged, &DragHandler::OnEndDrag, mEvent);
}

void PointerSystem::Turn(SceneObject* hit) {
    const Handle<SceneObject> receiver = Receiver<WheelHandler>(hit);
    if (!receiver) return;
    EndPress();
    Send(receiver, &WheelHandler::OnWheel, mEvent);
}

void PointerSystem::EndPress() {
    Send(std::exchange(mPressed, nullptr), &PressHandler::OnPointerUp, mEvent);
}

}  // namespace engine
