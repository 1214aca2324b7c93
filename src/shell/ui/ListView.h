#pragma once

#include <functional>
#include <vector>

#include "engine/tween/Tween.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"

NAMED_ENUM(ListLayout, Vertical, Horizontal);

/// A scrolling list whose items grow in and shrink out; Kit/ListView is its template. Unlike the recycling list it
/// keeps an object for every item.
class ListView : public engine::Component {
public:
    using Layout = ListLayout;
    using Check = std::function<bool(const engine::SceneObject&)>;
    /// Whether the first belongs before the second.
    using Comparison = std::function<bool(const engine::SceneObject&, const engine::SceneObject&)>;

    static void Describe(engine::Fields<ListView>& fields);

    const engine::Edges& Padding() const { return _padding; }
    void SetPadding(engine::Edges padding);
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing);
    int ItemCount() const { return static_cast<int>(_items.size()); }

    /// A negative index leaves the end to `NewElementOnTop`.
    void AddItem(engine::SceneObject& item, int index = -1);
    void AddItemToTop(engine::SceneObject& item) { AddItem(item, 0); }
    void AddItemToBottom(engine::SceneObject& item) { AddItem(item, ItemCount()); }

    /// False when there is no such item.
    bool RemoveItem(const engine::SceneObject& item);
    bool RemoveItem(int index);
    void RemoveTop(int count);
    void RemoveBottom(int count);
    /// Gives the number of items that there were.
    int RemoveAllItems();

    /// Throws for an index outside the list.
    engine::SceneObject& GetItem(int index) const { return *_items.at(static_cast<std::size_t>(index)); }
    /// Null when none passes.
    engine::SceneObject* FindItem(const Check& check) const;
    std::vector<engine::SceneObject*> FindItems(const Check& check) const;
    void Sort(const Comparison& comparison);

    void LocateTo(int index);
    /// From 0 at the top or left end to 1 at the other.
    void LocateTo(float percent) { _scrollRect->SetProgress(engine::Clamp01(percent)); }

    /// Measures the content anew, with every animation taken as finished.
    void CalcContentLength();

    /// Gets each item that has left, at its full size and without a parent.
    std::function<void(engine::SceneObject&)> RemoveMethod = &engine::SceneObject::Destroy;
    bool NewElementOnTop = false;
    bool FixedElementLength = true;  ///< Every item counts as long as the first one measured.
    float AnimationTime = 0.2f;      ///< Seconds of game time; 0 for none.

private:
    struct Animation {
        engine::Handle<engine::SceneObject> item;
        float fullLength = 0;
        bool leaving = false;
        engine::Tween tween;
    };

    void Awake() override;
    void Start() override { CalcContentLength(); }

    void InitLayout();
    engine::Axis ListAxis() const { return _layout == Layout::Horizontal ? engine::kAxisX : engine::kAxisY; }
    float LengthOf(const engine::SceneObject& item) const;
    void AdjustContentLength(const engine::SceneObject& item, float sign);
    void RemoveListItem(engine::SceneObject& item);
    void Discard(engine::SceneObject& item) const;

    void Animate(engine::SceneObject& item, bool leaving);
    /// Ends the item's animation, if it has one, and gives it its full size.
    void Settle(engine::SceneObject& item);

    Layout _layout = Layout::Vertical;
    engine::Edges _padding;
    float _spacing = 0;

    engine::Handle<engine::ScrollView> _scrollRect;
    engine::Handle<engine::LayoutGroup> _content;
    float _itemLenght = -1;  ///< Negative until an item was measured.
    std::vector<engine::Handle<engine::SceneObject>> _items;
    std::vector<Animation> mAnimations;
};
