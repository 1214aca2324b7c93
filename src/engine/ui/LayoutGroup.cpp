/*
 * Gives each member of a group a slot, in a line or in a grid. Changes only mark the group dirty;
 * Relayout does the work. It collects the members, and the arranging method measures their
 * content, asks RoomFor for the space and places the slots within it.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

namespace engine {

namespace {

Vec2 LargestFootprint(std::span<LayoutRect* const> members) {
    Vec2 largest(0);
    for (const LayoutRect* member : members) largest = glm::max(largest, member->Footprint());
    return largest;
}

int ColumnsThatFit(float width, float cellWidth, float spacing) {
    constexpr float kSlack = 0.01f;
    const float pitch = std::max(cellWidth + spacing, 1.f);
    // n cells need only n - 1 gaps, hence the added spacing: a width of 320 with cells of 100 and
    // gaps of 10 gives 330 / 110 = 3. The slack keeps rounding from losing a column that fits
    // exactly.
    return std::max(static_cast<int>((width + spacing + kSlack) / pitch), 1);
}

}  // namespace

void LayoutGroup::Describe(Fields<LayoutGroup>& fields) {
    fields.Optional("kind", &LayoutGroup::mKind);
    fields.Optional("spacing", &LayoutGroup::mSpacing, AtLeast(0));
    fields.Optional("padding", &LayoutGroup::mPadding);
    fields.Optional("align", &LayoutGroup::mAlign);
    fields.Optional("fit", &LayoutGroup::mFit);
    fields.Optional("columns", &LayoutGroup::mColumns, AtLeast(0));
}

void LayoutGroup::OnEnable() {
    Widget::OnEnable();
    MarkDirty();
}

void LayoutGroup::Relayout() {
    std::vector<LayoutRect*> members;
    for (const auto& child : Object().Children()) {
        auto* rect = child->Get<LayoutRect>();
        // Asks for the child's own switch, so an inactive parent does not empty the group.
        if (rect && child->ActiveSelf() && !rect->IgnoresLayout()) members.push_back(rect);
    }
    // A fitted group without members shrinks to its padding. This also keeps ArrangeGrid from
    // dividing by zero columns.
    if (members.empty()) {
        RoomFor({0, 0});
    } else if (mKind == LayoutKind::Grid) {
        ArrangeGrid(members);
    } else {
        ArrangeLine(members, mKind == LayoutKind::Row ? kAxisX : kAxisY);
    }
}

void LayoutGroup::ArrangeLine(Members members, Axis along) {
    const Axis across = along == kAxisX ? kAxisY : kAxisX;
    Vec2 content = LargestFootprint(members);
    // Makes up for the gap added after the last member: three of 100 with gaps of 10 come to -10 +
    // 330 = 320.
    content[along] = -mSpacing;
    float stretchers = 0;
    for (const LayoutRect* member : members) {
        content[along] += member->Footprint()[along] + mSpacing;
        if (member->Stretches(along)) ++stretchers;
    }

    const Rect room = RoomFor(content);
    // Members too large for the room are not shrunk; there is just nothing to share.
    const float spare = stretchers > 0 ? std::max(room.Size()[along] - content[along], 0.f) : 0;
    content[along] += spare;
    const Rect block = mAlign.Place(content, room);

    float taken = 0;
    for (LayoutRect* member : members) {
        Vec2 size = member->Footprint();
        if (member->Stretches(along)) size[along] += spare / stretchers;
        if (member->Stretches(across)) size[across] = room.Size()[across];
        Vec2 corner = mAlign.Place(size, room).min;
        // Columns run downwards while y points up: from a top of 200, two members 50 high with a
        // gap of 10 get their lower edges at 150 and 90.
        corner[along] = along == kAxisX ? block.min.x + taken : block.max.y - taken - size.y;
        member->SetSlot({corner, corner + size});
        taken += size[along] + mSpacing;
    }
}

void LayoutGroup::ArrangeGrid(Members members) {
    const Vec2 cell = LargestFootprint(members);
    const int count = static_cast<int>(members.size());
    const float width = Transform().Width() - mPadding.Total().x;
    // No more columns than members, so that a short row is aligned by what it really holds.
    const int columns = std::min(mColumns > 0 ? mColumns : ColumnsThatFit(width, cell.x, mSpacing), count);
    const Vec2 pitch = cell + mSpacing;
    // The rows are rounded up: 7 members in 3 columns make (7 + 2) / 3 = 3.
    const Vec2 content = pitch * Vec2(columns, (count + columns - 1) / columns) - mSpacing;

    const Rect block = mAlign.Place(content, RoomFor(content));
    const Vec2 first(block.min.x, block.max.y - cell.y);
    for (int i = 0; i < count; ++i) {
        // In 3 columns, member 4 goes to column 1 of row 1, one pitch right and one down.
        const Vec2 corner = first + pitch * Vec2(i % columns, -(i / columns));
        members[i]->SetSlot({corner, corner + cell});
    }
}

Rect LayoutGroup::RoomFor(Vec2 content) {
    for (const Axis axis : {kAxisX, kAxisY}) {
        // Has to come before LocalRect is read, so that the room given back has the new size.
        if (Fits(mFit, axis)) Transform().SetLength(axis, content[axis] + mPadding.Total()[axis]);
    }
    return mPadding.Inside(Transform().LocalRect());
}

}  // namespace engine
