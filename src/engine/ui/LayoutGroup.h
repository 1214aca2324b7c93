#pragma once

#include <span>

#include "engine/ui/Widget.h"

namespace engine {

NAMED_ENUM(LayoutKind, Row, Column, Grid);

/// Arranges its active children from left to right and from the top down, each at its own size.
///
/// In a row or column, children that stretch along it share the room left over, and those that stretch across it
/// fill it. The cells of a grid are as large as its largest child.
class LayoutGroup : public Widget {
public:
    static void Describe(Fields<LayoutGroup>& fields);

    LayoutKind Kind() const { return mKind; }
    float Spacing() const { return mSpacing; }
    void SetSpacing(float spacing) { Change(mSpacing, spacing); }
    const Edges& Padding() const { return mPadding; }
    void SetPadding(Edges padding) { Change(mPadding, padding); }

private:
    using Members = std::span<LayoutRect* const>;

    void OnEnable() override;
    void OnChildrenChanged() override { MarkDirty(); }
    void OnResized() override { MarkDirty(); }
    void OnChildResized() override { MarkDirty(); }
    void Relayout() override;

    template <class T>
    void Change(T& field, const T& value) {
        field = value;
        MarkDirty();
    }

    void ArrangeLine(Members members, Axis along);
    void ArrangeGrid(Members members);
    /// Fits the rectangle to content of that size, where it should, and gives the room inside the padding.
    Rect RoomFor(Vec2 content);

    LayoutKind mKind = LayoutKind::Row;
    float mSpacing = 0;
    Edges mPadding;
    Alignment mAlign;
    Fit mFit = Fit::None;
    int mColumns = 0;  ///< Of a grid; 0 for as many as fit.
};

}  // namespace engine
