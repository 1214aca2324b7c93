#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

template <class T>
class NodeParts;

/// A fault in a content file. Its text starts with the file and, where known, the line.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A piece of a YAML file that remembers where it was written. Immutable, and cheap to copy: it is a place in its
/// file's table of values, which it shares.
class Node {
public:
    enum class Kind : std::uint8_t { Null, Scalar, List, Map };
    using Entry = std::pair<Node, Node>;
    using ItemRange = NodeParts<Node>;
    using EntryRange = NodeParts<Entry>;

    Node() = default;

    /// `file` is the name that errors give.
    static Node Parse(std::string_view yaml, std::string file);

    /// New nodes that claim this node's place in its file.
    Node WithText(std::string text) const;
    Node WithItems(std::vector<Node> items) const;
    Node WithEntries(std::vector<Entry> entries) const;

    bool IsNull() const { return Type() == Kind::Null; }
    bool IsScalar() const { return Type() == Kind::Scalar; }
    bool IsList() const { return Type() == Kind::List; }
    bool IsMap() const { return Type() == Kind::Map; }
    bool IsQuoted() const;
    /// The very same node, not merely an equal one.
    bool Is(const Node& other) const { return mFile == other.mFile && mAt == other.mAt; }

    /// These three throw for a node of another kind; null counts as empty. The text lives as long as any node of its
    /// file.
    std::string_view Text() const;
    ItemRange Items() const;
    EntryRange Entries() const;

    /// The value under a key of a map, if it has the key; its value may be null.
    std::optional<Node> Find(std::string_view key) const;
    /// Where the key stands among `Entries()`.
    std::optional<std::size_t> IndexOf(std::string_view key) const;

    /// Throws a `ContentError` that names this node's file and line.
    [[noreturn]] void Fail(std::string_view reason) const;
    /// Logs an error in the same words as `Fail`, for a fault that loading can pass over.
    void Report(std::string_view reason) const;
    /// "FILE:LINE", or nothing for a node that no file holds.
    std::string Where() const;

private:
    struct File;
    class Builder;
    template <class T>
    friend class NodeParts;

    Kind Type() const;
    Node(std::shared_ptr<const File> file, std::uint32_t at) : mFile(std::move(file)), mAt(at) {}
    std::span<const std::uint32_t> Parts() const;
    Node Part(std::uint32_t id) const;
    std::size_t Weight() const;
    Node Derive(std::shared_ptr<File> file) const;

    std::shared_ptr<const File> mFile;
    std::uint32_t mAt = 0;
};

/// The items of a list, or the keys and values of a map, in the order written. Each is made as it is asked for, and
/// an iterator keeps its file.
template <class T>
class NodeParts {
public:
    class iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using reference = T;
        using pointer = void;

        iterator() = default;
        iterator(NodeParts parts, std::size_t at) : mParts(std::move(parts)), mAt(at) {}
        T operator*() const { return mParts[mAt]; }
        T operator[](difference_type n) const { return mParts[mAt + n]; }
        iterator& operator++() { return ++mAt, *this; }
        iterator operator++(int) { return {mParts, mAt++}; }
        iterator& operator--() { return --mAt, *this; }
        iterator operator--(int) { return {mParts, mAt--}; }
        iterator& operator+=(difference_type n) { return mAt += n, *this; }
        iterator& operator-=(difference_type n) { return mAt -= n, *this; }
        friend iterator operator+(iterator it, difference_type n) { return it += n; }
        friend iterator operator+(difference_type n, iterator it) { return it += n; }
        friend iterator operator-(iterator it, difference_type n) { return it -= n; }
        friend difference_type operator-(const iterator& a, const iterator& b) {
            return static_cast<difference_type>(a.mAt) - static_cast<difference_type>(b.mAt);
        }
        friend bool operator==(const iterator& a, const iterator& b) { return a.mAt == b.mAt; }
        friend auto operator<=>(const iterator& a, const iterator& b) { return a.mAt <=> b.mAt; }

    private:
        NodeParts mParts;
        std::size_t mAt = 0;
    };

    NodeParts() = default;
    NodeParts(Node owner, std::span<const std::uint32_t> ids) : mOwner(std::move(owner)), mIds(ids) {}

    std::size_t size() const { return mIds.size() / kStride; }
    bool empty() const { return mIds.empty(); }
    T operator[](std::size_t at) const {
        if constexpr (kStride == 1) {
            return mOwner.Part(mIds[at]);
        } else {
            return {mOwner.Part(mIds[2 * at]), mOwner.Part(mIds[2 * at + 1])};
        }
    }
    T front() const { return (*this)[0]; }
    T back() const { return (*this)[size() - 1]; }
    iterator begin() const { return {*this, 0}; }
    iterator end() const { return {*this, size()}; }

private:
    static constexpr std::size_t kStride = std::is_same_v<T, Node> ? 1 : 2;

    Node mOwner;
    std::span<const std::uint32_t> mIds;
};

}  // namespace engine
