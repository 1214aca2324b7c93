/*
 * Shows a long list through a pool of views that move from item to item as it scrolls. Start()
 * measures a row from the item template, hooks ShowItemsInSight() to the scroll view's signal and
 * applies any count given earlier. On a change, views out of range become spare, and spare or new
 * ones are bound to the items that came into sight. A view's mItemIndex links these steps, with -1
 * for a spare one.
 */
#include "engine/ui/RecycleList.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

void ListParams::Describe(Fields<ListParams>& fields) {
    fields.Required("item", &ListParams::item);
    fields.Optional("columns", &ListParams::columns, Between(1, 100));
    fields.Optional("spacing", &ListParams::spacing, AtLeast(0));
    fields.Optional("padding", &ListParams::padding);
}

void RecycleList::RefreshVisible() {
    // By index: showing an item runs game code, which may give the list new items and so new views.
    for (std::size_t i = 0; i < mViews.size(); ++i) {
        ItemView& view = *mViews[i];
        if (view.mItemIndex >= 0) UpdateView(view, view.mItemIndex);
    }
}

void RecycleList::ScrollTo(int index) {
    // Whole division: with 3 columns, item 7 is in row 2.
    const int row = index / mParams.columns;
    if (mScroll) mScroll->ScrollTo(static_cast<float>(row) * RowPitch());
}

void RecycleList::Start() {
    const auto* item = mParams.item ? mParams.item->Root().Get<LayoutRect>() : nullptr;
    // An item that stretches vertically counts with its margins alone, so without any it is
    // refused below.
    mRowHeight = item ? item->Footprint().y : 0;
    // The item's file is named where there is one, since a path in the scene names no file.
    if (mParams.item && mRowHeight <= 0) {
        throw std::runtime_error(
            fmt::format("{}: the item of the list {} has no height", mParams.item->FileName(), Object().Path()));
    }
    if (mParams.item && RowPitch() < 1) {
        throw std::runtime_error(
            fmt::format("{}: the item of the list {} is {} high with its spacing, but it must be "
                        "at least 1",
                        mParams.item->FileName(), Object().Path(), RowPitch()));
    }
    // Also catches a missing template, and column counts given through SetParams(), which skip the
    // range check in Describe().
    if (mRowHeight <= 0 || RowPitch() < 1 || mParams.columns < 1 || mParams.columns > 100) {
        throw std::runtime_error(Object().Path() + " needs 1 to 100 columns, and an item template with a height");
    }
    mScroll = &Object().GetOrAdd<ScrollView>();
    mScroll->ViewChanged.Add(this, &RecycleList::ShowItemsInSight);
    ResetCount(mCount);
    Initialized.Invoke();
}

void RecycleList::ResetCount(int count) {
    mCount = count;
    // Before Start() the count is just stored; Start() calls this again with it.
    if (!mScroll) return;
    // Makes every view spare, so items are bound afresh instead of keeping views with old data.
    for (const auto& view : mViews) view->mItemIndex = -1;
    // Rounds up: 7 items in 3 columns take 3 rows.
    const int rows = (count + mParams.columns - 1) / mParams.columns;
    // No spacing follows the last row: 3 rows of 40 with spacing 10 take 140, plus padding.
    mScroll->Content().SetHeight(static_cast<float>(rows) * RowPitch() - mParams.spacing + mParams.padding.Total().y);
    mScroll->ScrollTo(mScroll->Offset());
}

Rect RecycleList::CellOf(int index) const {
    const Rect room = mParams.padding.Inside(mScroll->Content().LocalRect());
    // One extra spacing makes the division even: 320 wide with spacing 10 and 3 columns gives a
    // pitch of 110 and cells of 100.
    const Vec2 pitch((room.Size().x + mParams.spacing) / static_cast<float>(mParams.columns), RowPitch());
    const Vec2 size = pitch - mParams.spacing;
    const Vec2 first(room.min.x, room.max.y - size.y);
    // Rows go down while y points up, so item 7 of 3 columns lies one pitch right and two down.
    const Vec2 corner = first + pitch * Vec2(index % mParams.columns, -(index / mParams.columns));
    return {corner, corner + size};
}

ItemView* RecycleList::ViewShowing(int index) const {
    const auto view = std::ranges::find(mViews, index, &ItemView::mItemIndex);
    return view == mViews.end() ? nullptr : view->get();
}

ItemView& RecycleList::Bind(int index) {
    // Index -1 finds a spare view; a new one is made when there is none.
    ItemView* view = ViewShowing(-1);
    if (!view) {
        SceneObject& root = mParams.item->Instantiate(&mScroll->Content().Object());
        try {
            view = mViews.emplace_back(CreateView(root)).get();
        } catch (const std::exception& failure) {
            // An item that lacks what shows it is a fault of the item's file, which a path in the scene does not name.
            root.Destroy();
            throw std::runtime_error(fmt::format("{}: {}", mParams.item->FileName(), failure.what()));
        }
    }
    // Set before UpdateView() runs game code, so that a reset made from there is not overwritten.
    view->mItemIndex = index;
    view->Root().SetActive(true);
    UpdateView(*view, index);
    return *view;
}

void RecycleList::ShowItemsInSight() {
    const float top = mScroll->Offset() - mParams.padding.top;
    const float bottom = top + mScroll->Transform().Height();
    // Adding the spacing skips a row of which just the gap is left: with pitch 50, spacing 10 and
    // top 42, row 0 ended at 40 and the range starts at row 1. The top is negative while the
    // padding shows, hence the clamp.
    const int first = std::max(static_cast<int>((top + mParams.spacing) / RowPitch()), 0) * mParams.columns;
    const int end = static_cast<int>(std::ceil(bottom / RowPitch())) * mParams.columns;

    // Freed first, so that the loop below can reuse these views in the same pass.
    for (const auto& view : mViews) {
        if (view->mItemIndex < first || view->mItemIndex >= end) view->mItemIndex = -1;
    }
    for (int index = first; index < std::min(end, mCount); ++index) {
        ItemView* view = ViewShowing(index);
        SceneObject& root = (view ? *view : Bind(index)).Root();
        root.Require<LayoutRect>().SetSlot(CellOf(index));
        if (root.SiblingIndex() != index - first) root.SetSiblingIndex(index - first);
    }
    // Hidden last, so a view that was freed and bound again in this pass is not switched off and
    // on.
    for (const auto& view : mViews) {
        if (view->mItemIndex < 0) view->Root().SetActive(false);
    }
}

}  // namespace engine
