#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

/// A map that keeps its entries in the order they were added. Adding or erasing moves the values, so hold large or
/// shared ones by pointer.
///
/// A small map is searched from the front. Past `kLinearMost` entries a map whose key can be hashed keeps an index as
/// well, so that a table of a hundred thousand rows fills in proportion to its size.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(const OrderedMap& other) : mEntries(other.mEntries) {}
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(const OrderedMap& other) {
        if (this != &other) {
            mEntries = other.mEntries;
            mIndex.reset();
        }
        return *this;
    }
    OrderedMap& operator=(OrderedMap&&) noexcept = default;

    const Value* Find(const Key& key) const {
        const std::size_t at = Position(key);
        return at == kNone ? nullptr : &mEntries[at].second;
    }
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    bool Contains(const Key& key) const { return Find(key) != nullptr; }

    /// The value under `key`, added at the end when there is none.
    Value& operator[](const Key& key) {
        if (Value* value = Find(key)) return *value;
        Entry& added = mEntries.emplace_back(key, Value{});
        if constexpr (kHashed) {
            if (mIndex) mIndex->emplace(added.first, mEntries.size() - 1);
        }
        return added.second;
    }

    bool Erase(const Key& key) {
        const std::size_t at = Position(key);
        if (at == kNone) return false;
        mEntries.erase(mEntries.begin() + static_cast<std::ptrdiff_t>(at));
        mIndex.reset();
        return true;
    }
    void Clear() {
        mEntries.clear();
        mIndex.reset();
    }

    std::size_t size() const { return mEntries.size(); }
    bool empty() const { return mEntries.empty(); }
    auto begin() { return mEntries.begin(); }
    auto end() { return mEntries.end(); }
    auto begin() const { return mEntries.begin(); }
    auto end() const { return mEntries.end(); }

private:
    static constexpr std::size_t kLinearMost = 16;
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    static constexpr bool kHashed = std::is_default_constructible_v<std::hash<Key>>;
    struct Unhashed {};
    using Index = std::conditional_t<kHashed, std::unordered_map<Key, std::size_t>, Unhashed>;

    std::size_t Position(const Key& key) const {
        if constexpr (kHashed) {
            if (mEntries.size() > kLinearMost) {
                const Index& index = Indexed();
                const auto found = index.find(key);
                return found == index.end() ? kNone : found->second;
            }
        }
        const auto entry = std::ranges::find(mEntries, key, &Entry::first);
        return entry == mEntries.end() ? kNone : static_cast<std::size_t>(entry - mEntries.begin());
    }

    /// Built when first needed, and again after an erase has moved the entries.
    const Index& Indexed() const {
        if (!mIndex) {
            mIndex = std::make_unique<Index>();
            for (std::size_t at = 0; at < mEntries.size(); ++at) mIndex->emplace(mEntries[at].first, at);
        }
        return *mIndex;
    }

    std::vector<Entry> mEntries;
    mutable std::unique_ptr<Index> mIndex;
};

}  // namespace engine
