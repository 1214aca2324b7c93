#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// A fault in a content file. Its text starts with the file and, where known, the line.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A piece of a YAML file that remembers where it was written. Immutable, and cheap to copy.
class Node {
public:
    enum class Kind : std::uint8_t { Null, Scalar, List, Map };
    using Entry = std::pair<Node, Node>;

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
    bool Is(const Node& other) const { return mData == other.mData; }

    /// These three throw for a node of another kind; null counts as empty.
    const std::string& Text() const;
    std::span<const Node> Items() const;
    std::span<const Entry> Entries() const;

    /// The value under a key of a map, or null.
    const Node* Find(std::string_view key) const;
    /// The same with its key, in place among `Entries()`.
    const Entry* FindEntry(std::string_view key) const;

    /// Throws a `ContentError` that names this node's file and line.
    [[noreturn]] void Fail(std::string_view reason) const;
    /// Logs an error in the same words as `Fail`, for a fault that loading can pass over.
    void Report(std::string_view reason) const;
    /// "FILE:LINE", or nothing for a node that no file holds.
    std::string Where() const;

private:
    struct Data;
    class Builder;

    Kind Type() const;
    Node Derive(Data data) const;

    std::shared_ptr<const Data> mData;
};

}  // namespace engine
