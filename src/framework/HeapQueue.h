/*
 * Stores a binary heap in a vector, with the smallest item at index 0 and the children of index i
 * at 2i + 1 and 2i + 2. `Push` appends an item and raises it. `Pop` and `Remove` share `TakeAt`,
 * which fills the gap with the last item and then restores the order.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace Veltrix {

/// A min-heap. Unlike with the standard library's, equal items come out in the same order with every compiler.
template <class T, class Less = std::less<T>>
class HeapQueue {
public:
    int Count() const { return static_cast<int>(mItems.size()); }
    bool IsEmpty() const { return mItems.empty(); }
    bool Contains(const T& item) const { return std::ranges::find(mItems, item) != mItems.end(); }
    void Clear() { mItems.clear(); }

    /// The smallest item. Throws when there is none.
    const T& Peek() const { return mItems.at(0); }
    const T& First() const { return Peek(); }

    void Push(T item) {
        mItems.push_back(std::move(item));
        Raise(mItems.size() - 1);
    }

    T Pop() { return TakeAt(0); }

    // Takes out at most one item, the first in the vector that compares equal with `==`; `Less`
    // plays no part in the search.
    void Remove(const T& item) {
        const auto found = std::ranges::find(mItems, item);
        if (found != mItems.end()) TakeAt(static_cast<std::size_t>(found - mItems.begin()));
    }

private:
    T TakeAt(std::size_t index) {
        T& slot = mItems.at(index);
        std::swap(slot, mItems.back());
        T taken = std::move(mItems.back());
        mItems.pop_back();
        // The moved item sinks to a leaf unconditionally, then rises to its place, past `index` if
        // it is smaller than the items above. Popping 1 from [1, 5, 3] leaves [3, 5], sinks to [5,
        // 3] and rises to [3, 5]. Nothing is left to mend when the last slot was taken.
        if (index < mItems.size()) Raise(SinkToLeaf(index));
        return taken;
    }

    std::size_t SinkToLeaf(std::size_t index) {
        for (std::size_t child = 2 * index + 1; child < mItems.size(); child = 2 * index + 1) {
            // On a tie the right child moves up; changing this changes the order of equal items.
            if (child + 1 < mItems.size() && !Less()(mItems[child], mItems[child + 1])) ++child;
            std::swap(mItems[index], mItems[child]);
            index = child;
        }
        return index;
    }

    void Raise(std::size_t index) {
        while (index > 0) {
            const std::size_t parent = (index - 1) / 2;
            if (!Less()(mItems[index], mItems[parent])) return;
            std::swap(mItems[index], mItems[parent]);
            index = parent;
        }
    }

    std::vector<T> mItems;
};

}  // namespace Veltrix
