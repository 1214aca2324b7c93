/*
 * Dragging, flinging, the wheel and relayout all end in `MoveTo`, which clamps the offset, gives
 * the content its slot and invokes `ViewChanged`. During a drag, `OnDrag` moves the content while
 * `Update` turns the distance into a speed; after release, `Update` moves the content by that
 * speed until it dies away. `Clip` narrows the style's clip rectangle to its own.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Brush.h"

namespace engine {

namespace {

constexpr float kUnitsPerNotch = 110;
/// The rate at which a fling dies away, and at which its speed follows the finger; both per second.
constexpr float kFriction = 3;
constexpr float kGrip = 25;
constexpr float kLeastSpeed = 15;

}  // namespace

void Clip::Restyle(WidgetStyle& style) const {
    Rect clip = Transform().ScreenRect(style.camera);
    if (style.clip) {
        // The outer `max` keeps the result from turning inside out when the rectangles do not
        // meet: 0 to 10 inside 20 to 30 gives 20 to 20, which is empty.
        clip.min = glm::max(clip.min, style.clip->min);
        clip.max = glm::max(glm::min(clip.max, style.clip->max), clip.min);
    }
    style.clip = clip;
}

void ScrollView::Describe(Fields<ScrollView>& fields) {
    fields.Optional("content", &ScrollView::mContent);
    fields.Optional("horizontal", &ScrollView::mHorizontal);
}

LayoutRect& ScrollView::Content() {
    if (!mContent) {
        mContent = &SceneObject::Create("Content", &Object());
        mContent->SetLayer(Object().Layer());
    }
    return mContent->GetOrAdd<LayoutRect>();
}

void ScrollView::SetContent(SceneObject& child) {
    mContent = &child;
    MarkDirty();
}

void ScrollView::SetDirection(Axis axis) {
    mHorizontal = axis == kAxisX;
    MarkDirty();
}

float ScrollView::MaxOffset() {
    // Content shorter than the view gives 0, which also keeps the range in `MoveTo` valid for
    // `clamp`.
    return std::max((Content().Footprint() - Transform().Size())[Direction()], 0.f);
}

void ScrollView::ScrollTo(float offset) {
    mVelocity = 0;
    MoveTo(offset);
}

void ScrollView::OnEnable() {
    Clip::OnEnable();
    mVelocity = 0;
    mDragging = false;
    MarkDirty();
}

void ScrollView::Update() {
    if (!mDragging && mVelocity == 0) return;
    const float time = Time::UnscaledDelta();
    if (time <= 0) return;

    if (mDragging) {
        // Taking the distance leaves 0 behind, so a finger that rests before release pulls the
        // speed towards 0 and the fling fades. A frame of 0.02 s keeps exp(-0.5), about 61%, of
        // the old speed.
        mVelocity = Lerp(std::exchange(mDraggedInFrame, 0) / time, mVelocity, std::exp(-kGrip * time));
        return;
    }
    if (Input::Current().Pressed()) mVelocity = 0;
    const float aim = mOffset + mVelocity * time;
    MoveTo(aim);
    mVelocity *= std::exp(-kFriction * time);
    // The offset misses its aim when `MoveTo` clamped it, so reaching an end stops the fling.
    if (mOffset != aim || std::abs(mVelocity) < kLeastSpeed) mVelocity = 0;
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    mDragging = true;
    mVelocity = mDraggedInFrame = 0;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const auto from = Transform().ScreenToLocal(event.position - event.delta);
    const auto to = Transform().ScreenToLocal(event.position);
    if (!from || !to) return;
    // Moving the finger left or up raises the offset: from x 50 to x 40 adds 10.
    mDraggedInFrame = mHorizontal ? from->x - to->x : to->y - from->y;
    MoveTo(mOffset + mDraggedInFrame);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    mDragging = false;
}

void ScrollView::OnWheel(const PointerEvent& event) {
    ScrollTo(mOffset - event.wheel * kUnitsPerNotch);
}

void ScrollView::MoveTo(float offset) {
    mOffset = std::clamp(offset, 0.f, MaxOffset());
    LayoutRect& content = Content();
    Rect slot = Transform().LocalRect();
    const float length = (content.Stretches(Direction()) ? slot.Size() : content.Footprint())[Direction()];
    if (mHorizontal) {
        slot.min.x -= mOffset;
        slot.max.x = slot.min.x + length;
    } else {
        // The slot hangs from the view's top, with y growing upwards. A view from 0 to 200, at
        // offset 50 with a length of 500, gives a slot from -250 to 250.
        slot.max.y += mOffset;
        slot.min.y = slot.max.y - length;
    }
    content.SetSlot(slot);
    ViewChanged.Invoke();
}

}  // namespace engine
