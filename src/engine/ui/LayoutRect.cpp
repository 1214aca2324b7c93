/*
 * Works out a rectangle from its anchor, margin and size, and keeps the object's position in step
 * with it. Place() ties this together: AnchorRect() finds the region held on to, SizeIn() gives
 * the size, and the object shifts by as much as its anchor point moved. The outcome is cached in
 * mPlaced, and a change in it runs on to the rectangles below and then to the widgets on the same
 * object. The screen queries go through a camera, the canvas's own unless one is passed in.
 */
#include "engine/ui/LayoutRect.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Widget.h"

namespace engine {

namespace {

constexpr Anchor kFillParent{{0, 0}, {1, 1}};

Rect AroundPivot(Vec2 size, Vec2 pivot) {
    // Puts the pivot at zero: size (100, 40) with pivot (0, 0.5) spans (0, -20) to (100, 20).
    return {-size * pivot, size * (1.f - pivot)};
}

void NotifyWidgets(const SceneObject& object, void (Widget::*notice)()) {
    for (const auto& component : object.Components()) {
        if (auto* widget = dynamic_cast<Widget*>(component.get())) (widget->*notice)();
    }
}

}  // namespace

void LayoutRect::Describe(Fields<LayoutRect>& fields) {
    fields.Optional("anchor", &LayoutRect::mAnchor);
    fields.Optional("pivot", &LayoutRect::mPivot);
    fields.Optional("size", &LayoutRect::mSize, AtLeast(0));
    fields.Optional("margin", &LayoutRect::mMargin);
    fields.Optional("ignoreLayout", &LayoutRect::mIgnoreLayout);
    // Not for content: it keeps the copy of a live object from being shifted a second time.
    fields.Optional("anchorPoint", &LayoutRect::mAnchorPoint);
}

Rect LayoutRect::LocalRect() const {
    // Until the first Place() the rectangle is worked out on demand, so it can be asked for early.
    return mPlaced ? *mPlaced : AroundPivot(SizeIn(AnchorRect()), Pivot());
}

Vec2 LayoutRect::Size() const {
    return LocalRect().Size();
}

void LayoutRect::SetSize(Vec2 size) {
    SetWidth(size.x);
    SetHeight(size.y);
}

void LayoutRect::SetLength(Axis axis, float length) {
    Vec2 size = mSize.value_or(Vec2(0));
    if (!Stretches(axis) && size[axis] == length) return;

    Anchor anchor = Anchors();
    // Collapses a stretched axis to the point its pivot held, so the anchor point stays put: 0 to
    // 1 with pivot 0.25 becomes 0.25.
    anchor.min[axis] = anchor.max[axis] = Lerp(anchor.min[axis], anchor.max[axis], Pivot()[axis]);
    size[axis] = length;
    // Stored even when none was given: once mSize is set, Anchors() would fall back to the centre
    // and the other axis would stop stretching too.
    mAnchor = anchor;
    mSize = size;
    Place();
    if (const SceneObject* parent = Object().Parent()) NotifyWidgets(*parent, &Widget::OnChildResized);
}

Vec2 LayoutRect::AnchoredPosition() const {
    return Vec2(Object().LocalPosition()) - mAnchorPoint;
}

void LayoutRect::SetAnchoredPosition(Vec2 position) {
    Object().SetLocalPosition({mAnchorPoint + position, Object().LocalPosition().z});
}

Anchor LayoutRect::Anchors() const {
    return mAnchor.value_or(mSize ? Anchor{} : kFillParent);
}

bool LayoutRect::Stretches(Axis axis) const {
    const Anchor anchor = Anchors();
    return anchor.min[axis] != anchor.max[axis];
}

Vec2 LayoutRect::Pivot() const {
    const Anchor anchor = Anchors();
    return mPivot ? mPivot->point : (anchor.min + anchor.max) * 0.5f;
}

void LayoutRect::SetSlot(const Rect& slot) {
    mSlot = slot;
    mSlotOwner = Object().Parent();
    Place();
}

Vec2 LayoutRect::Footprint() const {
    return SizeIn({}) + mMargin.Total();
}

Camera* LayoutRect::Viewer() const {
    const Canvas* canvas = Object().GetInParents<Canvas>();
    return canvas ? canvas->Viewer() : nullptr;
}

std::optional<Rect> LayoutRect::ScreenRect() const {
    const Camera* camera = Viewer();
    return camera ? std::optional(ScreenRect(*camera)) : std::nullopt;
}

std::optional<Vec2> LayoutRect::ScreenToLocal(Vec2 screen) const {
    const Camera* camera = Viewer();
    return camera ? ScreenToLocal(screen, *camera) : std::nullopt;
}

Rect LayoutRect::ScreenRect(const Camera& camera) const {
    // Starts inside out, so that the first corner replaces both bounds.
    Rect bounds{Vec2(INFINITY), Vec2(-INFINITY)};
    for (const Vec2 corner : LocalRect().Corners()) {
        const Vec2 pixel = camera.WorldToScreen(Object().TransformPoint({corner, 0}));
        bounds = {glm::min(bounds.min, pixel), glm::max(bounds.max, pixel)};
    }
    return bounds;
}

std::optional<Vec3> LayoutRect::ScreenToWorld(Vec2 screen, const Camera& camera) const {
    const Ray ray = camera.ScreenRay(screen);
    const Vec3 normal = Object().Forward();
    const float approach = Dot(ray.direction, normal);
    // A ray almost parallel to the plane has no usable crossing, and the division below would blow
    // up.
    if (std::abs(approach) < 1e-5f) return std::nullopt;
    return ray.At(Dot(Object().Position() - ray.origin, normal) / approach);
}

std::optional<Vec2> LayoutRect::ScreenToLocal(Vec2 screen, const Camera& camera) const {
    const auto world = ScreenToWorld(screen, camera);
    const Vec3 scale = Object().WorldScale();
    if (!world || scale.x == 0 || scale.y == 0) return std::nullopt;
    return Vec2(Object().InverseTransformPoint(*world));
}

void LayoutRect::PlaceBelow(const SceneObject& object) {
    for (const auto& child : object.Children()) {
        auto* rect = child->Get<LayoutRect>();
        // Stops at the first rectangle on each branch; its own Place() carries on below if it
        // changes.
        rect ? rect->Place() : PlaceBelow(*child);
    }
}

Rect LayoutRect::AnchorRect() const {
    const SceneObject* parent = Object().Parent();
    const LayoutRect* outer = parent ? parent->GetInParents<LayoutRect>() : nullptr;
    // Without the null check, an unset slot would match an object that has no parent.
    const bool inSlot = mSlotOwner && mSlotOwner == parent;
    const Rect room = mMargin.Inside(inSlot ? mSlot : outer ? outer->LocalRect() : Rect{});
    const Anchor anchor = Anchors();
    return {room.min + room.Size() * anchor.min, room.min + room.Size() * anchor.max};
}

Vec2 LayoutRect::SizeIn(const Rect& anchorRect) const {
    Vec2 size = mSize.value_or(Vec2(0));
    for (const Axis axis : {kAxisX, kAxisY}) {
        // Margins wider than the room would otherwise give a negative size.
        if (Stretches(axis)) size[axis] = std::max(anchorRect.Size()[axis], 0.f);
    }
    return size;
}

void LayoutRect::Place() {
    const Rect anchorRect = AnchorRect();
    const Vec2 anchorPoint = anchorRect.min + anchorRect.Size() * Pivot();
    if (anchorPoint != mAnchorPoint) {
        // Read before mAnchorPoint changes, since it is derived from it: position 130 at anchor
        // point 100 is offset 30, so anchor point 120 moves the object to 150.
        const Vec2 offset = AnchoredPosition();
        mAnchorPoint = anchorPoint;
        SetAnchoredPosition(offset);
    }

    const Rect rect = AroundPivot(SizeIn(anchorRect), Pivot());
    // A mere shift ends here, because the rectangles below are laid out in this object's own
    // space.
    if (rect == mPlaced) return;
    mPlaced = rect;
    // Runs after mPlaced is set, which the rectangles below read, and before the widgets hear of
    // the new size.
    PlaceBelow(Object());
    NotifyWidgets(Object(), &Widget::OnResized);
}

std::optional<Rect> ScreenRectOf(const SceneObject& object) {
    const auto* rect = object.Get<LayoutRect>();
    return rect ? rect->ScreenRect() : std::nullopt;
}

}  // namespace engine
