#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Template.h"
#include "engine/ui/ScrollView.h"

namespace engine {

/// What a designer sets for a list. A grid is a list of several columns.
struct ListParams {
    Asset<Template> item;  ///< Its rectangle gives the height of a row; it may stretch across its column.
    int columns = 1;
    float spacing = 0;
    Edges padding;

    static void Describe(Fields<ListParams>& fields);
};

/// Base of the class that drives one instance of a list's item template. It shows one item after another.
class ItemView : public Tracked {
public:
    explicit ItemView(SceneObject& root) : mRoot(&root) {}

    SceneObject& Root() const { return *mRoot; }

private:
    friend class RecycleList;

    Handle<SceneObject> mRoot;
    int mItemIndex = -1;  ///< -1 while it is spare.
};

/// A scrolling list or grid that fills its object's rectangle and has views only for the items in sight.
/// Windows use it through `ListAdapter`.
class RecycleList : public Component {
public:
    /// Before the list starts.
    void SetParams(ListParams params) { mParams = std::move(params); }

    /// From its `Start` on. Items given earlier are shown then.
    bool IsInitialized() const { return static_cast<bool>(mScroll); }
    /// Has every view in sight show its item again.
    void RefreshVisible();
    /// Puts an item's row at the top, as far as the list's end allows.
    void ScrollTo(int index);

    Signal<> Initialized;

protected:
    void Start() override;

    /// Shows the items afresh, and stays at the same place where it can.
    void ResetCount(int count);
    /// Null while the item is out of sight.
    ItemView* ViewShowing(int index) const;

private:
    virtual std::unique_ptr<ItemView> CreateView(SceneObject& root) = 0;
    virtual void UpdateView(ItemView& view, int index) = 0;

    float RowPitch() const { return mRowHeight + mParams.spacing; }
    Rect CellOf(int index) const;
    ItemView& Bind(int index);
    void ShowItemsInSight();

    ListParams mParams;
    Handle<ScrollView> mScroll;
    std::vector<std::unique_ptr<ItemView>> mViews;
    float mRowHeight = 0;
    int mCount = 0;
};

/// A list of `Model`s. `View` derives from `ItemView`, finds its parts in a constructor that takes the `SceneObject&`,
/// and has `void SetData(const Model&)`.
///
///     class TaskListAdapter : public ListAdapter<TaskItemVM, TaskItemVH> {};
///
///     mAdapter = &holder.Object().Add<TaskListAdapter>();
///     mAdapter->SetParams(holder.mParams);
///     mAdapter->SetItems(OpenTasks());
template <class Model, class View>
class ListAdapter : public RecycleList {
public:
    const std::vector<Model>& Items() const { return mItems; }
    void SetItems(std::vector<Model> items) {
        mItems = std::move(items);
        ResetCount(static_cast<int>(mItems.size()));
    }

    /// In the order of their items.
    std::vector<View*> VisibleViews() const {
        std::vector<View*> views;
        for (int index = 0; index < std::ssize(mItems); ++index) {
            if (ItemView* view = ViewShowing(index)) views.push_back(static_cast<View*>(view));
        }
        return views;
    }

private:
    std::unique_ptr<ItemView> CreateView(SceneObject& root) override { return std::make_unique<View>(root); }
    /// Shows a copy, since a view may answer by giving the list new items.
    void UpdateView(ItemView& view, int index) override { static_cast<View&>(view).SetData(Model(mItems.at(index))); }

    std::vector<Model> mItems;
};

}  // namespace engine
