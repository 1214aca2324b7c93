/*
 * Keeps the items in _items, in list order, and lays them out as children of a scrolled row or
 * column. Adding or removing changes _items and the content's length at once, while a tween grows
 * or shrinks the item afterwards. A leaving item is therefore gone from _items but stays a child
 * until its tween completes and Discard hands it to RemoveMethod. Settle ends a running tween
 * before an item is measured, moved or removed, since a length read halfway would be wrong.
 */
#include "shell/ui/ListView.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"

using namespace engine;

namespace {

// Sets layout length and scale together, so that the neighbours close up as the item shrinks: at a
// full length of 80 and a share of 0.25 it takes up 20 and is drawn at a quarter along the axis.
void ShowShare(SceneObject& item, Axis axis, float fullLength, float share) {
    item.Require<LayoutRect>().SetLength(axis, fullLength * share);
    Vec3 scale(1);
    scale[axis] = share;
    item.SetLocalScale(scale);
}

}  // namespace

void ListView::Describe(Fields<ListView>& fields) {
    fields.Optional("_layout", &ListView::_layout);
    fields.Optional("_padding", &ListView::_padding);
    fields.Optional("_spacing", &ListView::_spacing, AtLeast(0));
    fields.Optional("NewElementOnTop", &ListView::NewElementOnTop);
    fields.Optional("FixedElementLength", &ListView::FixedElementLength);
    fields.Optional("AnimationTime", &ListView::AnimationTime, AtLeast(0));
}

void ListView::Awake() {
    // First, because it finds the _content that the next two lines write to.
    InitLayout();
    _content->SetPadding(_padding);
    _content->SetSpacing(_spacing);
}

void ListView::InitLayout() {
    const LayoutKind kind = _layout == Layout::Horizontal ? LayoutKind::Row : LayoutKind::Column;
    // Inactive groups count too, as the one that is needed is only switched on below.
    const auto groups = Object().GetAllInChildren<LayoutGroup>(Inactive::Include);
    const auto group = std::ranges::find(groups, kind, &LayoutGroup::Kind);
    if (group == groups.end())
        throw std::runtime_error(fmt::format("{} has no {} for its items", Object().Path(), kind));

    _content = *group;
    _content->Object().SetActive(true);
    _scrollRect = &Object().Require<ScrollView>();
    _scrollRect->SetDirection(ListAxis());
    _scrollRect->SetContent(_content->Object());
}

void ListView::SetPadding(Edges padding) {
    _padding = padding;
    _content->SetPadding(padding);
    CalcContentLength();
}

void ListView::SetSpacing(float spacing) {
    _spacing = spacing;
    _content->SetSpacing(spacing);
    CalcContentLength();
}

void ListView::AddItem(SceneObject& item, int index) {
    if (index < 0) index = NewElementOnTop ? 0 : ItemCount();
    if (index > ItemCount()) {
        index = ItemCount();
        Log::Warning("ListView.AddItem()：给定索引超出ListView元素数量，被自动裁剪为【{}】。", index);
    }

    // An item that is still shrinking away may be added again; without this its old tween would go
    // on and discard it.
    Settle(item);
    item.SetParent(&_content->Object(), Keep::Local);
    // By its neighbour: items that are still shrinking away count among the children.
    const auto next = std::find_if(_items.begin() + index, _items.end(), [](const auto& other) { return other.Get(); });
    if (next != _items.end()) item.SetSiblingIndex((*next)->SiblingIndex());
    _items.emplace(_items.begin() + index, &item);

    // Before Animate, which sets the item's length to 0 and would leave nothing to measure.
    AdjustContentLength(item, +1);
    if (AnimationTime > 0) Animate(item, false);
}

bool ListView::RemoveItem(const SceneObject& item) {
    const auto found = std::ranges::find(_items, &item, &Handle<SceneObject>::Get);
    return found != _items.end() && RemoveItem(static_cast<int>(found - _items.begin()));
}

bool ListView::RemoveItem(int index) {
    if (index < 0 || index >= ItemCount()) {
        Log::Warning("ListView.RemoveListItem()：没有索引为【{}】的元素，移除失败。", index);
        return false;
    }

    const Handle<SceneObject> item = _items[static_cast<std::size_t>(index)];
    // Erased before RemoveListItem, which without animation calls RemoveMethod at once: the
    // callback then finds the list without the item.
    _items.erase(_items.begin() + index);
    if (item) {
        // Brings an item that is still growing to its full length, so that the same amount is
        // subtracted as was added.
        Settle(*item);
        AdjustContentLength(*item, -1);
        RemoveListItem(*item);
    } else {
        // The object is gone and cannot be measured, so the length is summed up anew from the
        // children that are left.
        CalcContentLength();
    }
    return true;
}

void ListView::RemoveTop(int count) {
    for (int i = 0; i < count; ++i) RemoveItem(0);
}

void ListView::RemoveBottom(int count) {
    // A count beyond the list asks for index -1, which RemoveItem refuses: 5 on a list of 3
    // removes three items and logs two warnings.
    for (int i = 0; i < count; ++i) RemoveItem(ItemCount() - 1);
}

int ListView::RemoveAllItems() {
    // Read first, as the removals shrink _items. Entries whose object is gone are counted too.
    const int count = ItemCount();
    RemoveBottom(count);
    return count;
}

SceneObject* ListView::FindItem(const Check& check) const {
    const auto found = std::ranges::find_if(_items, [&](const auto& item) { return item && check(*item); });
    return found == _items.end() ? nullptr : found->Get();
}

std::vector<SceneObject*> ListView::FindItems(const Check& check) const {
    std::vector<SceneObject*> found;
    for (const auto& item : _items) {
        if (item && check(*item)) found.push_back(item.Get());
    }
    return found;
}

void ListView::Sort(const Comparison& comparison) {
    // Empty handles go first, because the comparison dereferences both sides.
    if (std::erase_if(_items, [](const auto& item) { return !item; }) > 0) CalcContentLength();
    std::ranges::stable_sort(_items, [&](const auto& a, const auto& b) { return comparison(*a, *b); });
    for (int i = 0; i < ItemCount(); ++i) GetItem(i).SetSiblingIndex(i);
}

void ListView::LocateTo(int index) {
    if (index <= 0) return LocateTo(0.f);
    // Goes by the item's far end: of 10 items, index 4 gives 0.5 and index 9 gives 1. An index
    // past the end also gives 1, which keeps an empty list from dividing by zero.
    LocateTo(index >= ItemCount() ? 1 : static_cast<float>(index + 1) / static_cast<float>(ItemCount()));
}

void ListView::CalcContentLength() {
    // Starts one spacing short, since each item adds one and n items have n - 1 gaps. With padding
    // 20, spacing 10 and three items of 100 this is 10 + 330 = 340.
    float length = _padding.Total()[ListAxis()] - _spacing;
    for (const auto& child : _content->Object().Children()) {
        const auto animation = std::ranges::find(mAnimations, Handle(child.get()), &Animation::item);
        if (animation == mAnimations.end()) {
            length += LengthOf(*child) + _spacing;
        } else if (!animation->leaving) {
            length += animation->fullLength + _spacing;
        }
    }
    _content->Transform().SetLength(ListAxis(), length);
}

float ListView::LengthOf(const SceneObject& item) const {
    return item.Require<LayoutRect>().Size()[ListAxis()];
}

void ListView::AdjustContentLength(const SceneObject& item, float sign) {
    // With FixedElementLength the first measurement is reused for all later items; otherwise each
    // item is measured.
    if (!FixedElementLength || _itemLenght < 0) _itemLenght = LengthOf(item);
    _content->Transform().SetLength(ListAxis(), LengthOf(_content->Object()) + sign * (_itemLenght + _spacing));
}

void ListView::RemoveListItem(SceneObject& item) {
    AnimationTime > 0 ? Animate(item, true) : Discard(item);
}

void ListView::Discard(SceneObject& item) const {
    item.SetParent(nullptr, Keep::Local);
    RemoveMethod(item);
}

/// The tween belongs to the item, and so ends quietly with it.
void ListView::Animate(SceneObject& item, bool leaving) {
    // The full length is bound by value now, while the item still has it; later steps could only
    // read a share of it.
    const auto show = std::bind_front(ShowShare, std::ref(item), ListAxis(), LengthOf(item));
    const float from = leaving ? 1 : 0;
    const Tween tween = Tween::Value(item, from, 1 - from, AnimationTime, show).SetEase(Ease::Linear);
    tween.OnComplete(this, [this, &item, leaving] {
        // Drops the finished record and restores the full size, so that RemoveMethod does not
        // receive an item scaled to zero.
        Settle(item);
        if (leaving) Discard(item);
    });
    mAnimations.push_back({&item, LengthOf(item), leaving, tween});
    // Must follow the LengthOf above, as it sets a new item to length 0. It also keeps that item
    // from appearing at full size before the first step.
    show(from);
}

void ListView::Settle(SceneObject& item) {
    // Records of destroyed items are cleared here, since their tweens end without calling
    // OnComplete.
    std::erase_if(mAnimations, [](const Animation& animation) { return !animation.item; });
    const auto animation = std::ranges::find(mAnimations, Handle(&item), &Animation::item);
    if (animation == mAnimations.end()) return;
    animation->tween.Kill();
    // Uses the recorded length, because the item's present one is only a share of it.
    ShowShare(item, ListAxis(), animation->fullLength, 1);
    mAnimations.erase(animation);
}
