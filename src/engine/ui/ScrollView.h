#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Widget.h"

namespace engine {

/// Hides what lies outside its rectangle, from the eye and from the pointer.
class Clip : public Widget {
private:
    void Restyle(WidgetStyle& style) const override;
};

/// A window onto a longer child, its content, which moves by dragging, flinging and the wheel.
class ScrollView : public Clip, public DragHandler, public WheelHandler {
public:
    static void Describe(Fields<ScrollView>& fields);

    /// An empty one is made when the template names none.
    LayoutRect& Content();
    void SetContent(SceneObject& child);
    Axis Direction() const { return mHorizontal ? kAxisX : kAxisY; }
    void SetDirection(Axis axis);

    /// How far the view is from the content's top or left end, in interface units.
    float Offset() const { return mOffset; }
    float MaxOffset();
    /// Stays within the content, and ends a fling.
    void ScrollTo(float offset);
    /// 0 is the top or left end, and 1 the other.
    void SetProgress(float progress) { ScrollTo(progress * MaxOffset()); }

    /// The view has moved over the content, or changed its size.
    Signal<> ViewChanged;

private:
    void OnEnable() override;
    void Update() override;
    void OnResized() override { MarkDirty(); }
    void OnChildResized() override { MarkDirty(); }
    void Relayout() override { MoveTo(mOffset); }
    bool CatchesPointer() const override { return true; }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;

    void MoveTo(float offset);

    Handle<SceneObject> mContent;
    bool mHorizontal = false;

    float mOffset = 0;
    float mVelocity = 0;  ///< Units a second.
    float mDraggedInFrame = 0;
    bool mDragging = false;
};

}  // namespace engine
