#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/ui/Placement.h"

namespace engine {

class Camera;

/// Gives an object a rectangle, anchored in the nearest rectangle above it.
///
/// The pivot lies at the object's own position, which stays the truth: moving or tweening the object just works, and
/// when the anchor moves the object is shifted by as much. So a template's `position` is the offset from the anchor.
class LayoutRect : public Component {
public:
    static void Describe(Fields<LayoutRect>& fields);

    /// In the object's own space, where the pivot is at zero.
    Rect LocalRect() const;
    Vec2 Size() const;
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }

    /// An axis that is given a length stops stretching.
    void SetSize(Vec2 size);
    void SetLength(Axis axis, float length);
    void SetWidth(float width) { SetLength(kAxisX, width); }
    void SetHeight(float height) { SetLength(kAxisY, height); }

    /// The pivot's offset from the anchor.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    bool Stretches(Axis axis) const;

    /// For whatever arranges the parent's children: anchors this in a part of the parent, until it changes parents.
    void SetSlot(const Rect& slot);
    /// The room that this asks of a layout: its size and margins, and only the margins where it stretches.
    Vec2 Footprint() const;
    bool IgnoresLayout() const { return mIgnoreLayout; }

    /// The camera that shows the canvas this is on, or null.
    Camera* Viewer() const;
    /// The bounds in screen pixels. These two yield nothing when no camera shows this.
    std::optional<Rect> ScreenRect() const;
    /// The point of the rectangle's plane under a screen position; it may lie outside the rectangle.
    std::optional<Vec2> ScreenToLocal(Vec2 screen) const;

    Rect ScreenRect(const Camera& camera) const;
    std::optional<Vec3> ScreenToWorld(Vec2 screen, const Camera& camera) const;
    std::optional<Vec2> ScreenToLocal(Vec2 screen, const Camera& camera) const;

private:
    void OnEnable() override { Place(); }
    void OnParentChanged() override { Place(); }

    static void PlaceBelow(const SceneObject& object);
    Anchor Anchors() const;
    /// Unless the template gives one, the point of the rectangle that matches the anchor.
    Vec2 Pivot() const;
    Rect AnchorRect() const;
    Vec2 SizeIn(const Rect& anchorRect) const;
    void Place();

    std::optional<Anchor> mAnchor;
    std::optional<Alignment> mPivot;
    std::optional<Vec2> mSize;
    Edges mMargin;  ///< Kept free inside the parent, before the anchors apply.
    bool mIgnoreLayout = false;

    Vec2 mAnchorPoint{0};  ///< The share of the object's position that is due to the anchor.
    std::optional<Rect> mPlaced;
    Rect mSlot;
    Handle<SceneObject> mSlotOwner;
};

/// The screen pixels that an object's rectangle covers; nothing when it has none or no camera shows it.
std::optional<Rect> ScreenRectOf(const SceneObject& object);

}  // namespace engine
