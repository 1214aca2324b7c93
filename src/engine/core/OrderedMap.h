#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace engine {

/// A small map that keeps its entries in the order they were added. Look-ups are linear, and adding or erasing
/// moves the values, so hold large or shared ones by pointer.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    const Value* Find(const Key& key) const {
        const auto entry = std::ranges::find(mEntries, key, &Entry::first);
        return entry == mEntries.end() ? nullptr : &entry->second;
    }
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    bool Contains(const Key& key) const { return Find(key) != nullptr; }

    /// The value under `key`, added at the end when there is none.
    Value& operator[](const Key& key) {
        Value* value = Find(key);
        return value ? *value : mEntries.emplace_back(key, Value{}).second;
    }

    bool Erase(const Key& key) {
        return std::erase_if(mEntries, [&](const Entry& entry) { return entry.first == key; }) != 0;
    }
    void Clear() { mEntries.clear(); }

    std::size_t size() const { return mEntries.size(); }
    bool empty() const { return mEntries.empty(); }
    auto begin() { return mEntries.begin(); }
    auto end() { return mEntries.end(); }
    auto begin() const { return mEntries.begin(); }
    auto end() const { return mEntries.end(); }

private:
    std::vector<Entry> mEntries;
};

}  // namespace engine
