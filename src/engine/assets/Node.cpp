#include "engine/assets/Node.h"

#include <istream>
#include <map>
#include <mutex>
#include <streambuf>
#include <unordered_map>
#include <unordered_set>

#include <fmt/format.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/yaml.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

/// Hands the parser the text where it lies: a copy would double what a large file costs.
class TextReader : public std::streambuf {
public:
    explicit TextReader(std::string_view text) {
        // The parser only reads.
        char* begin = const_cast<char*>(text.data());
        setg(begin, begin, begin + text.size());
    }
};

/// A file's name, kept once for all its nodes and for as long as the program runs: content has some hundreds of files.
const std::string* FileName(std::string name) {
    static std::mutex guard;
    static std::unordered_set<std::string> names;
    const std::scoped_lock lock(guard);
    return &*names.insert(std::move(name)).first;
}

}  // namespace

/// A file of a million values holds a million of these, so a value is kept small: what only a list or a map needs lies
/// apart, and the file's name is shared.
struct Node::Data {
    struct Parts {
        std::vector<Node> items;
        std::vector<Entry> entries;
        std::size_t weight = 1;  ///< How many nodes it stands for.
        /// A map's entries by key, made when a large map is first searched.
        mutable std::unique_ptr<std::unordered_map<std::string_view, std::size_t>> index;
    };

    Kind kind = Kind::Null;
    bool quoted = false;
    int line = 1;
    const std::string* file = nullptr;
    std::string text;
    /// Only a list or a map has them.
    std::unique_ptr<Parts> parts;

    /// Aliases and params share nodes, so a few lines can stand for more than could ever be walked through.
    static constexpr std::size_t kHeaviest = 1'000'000;
    static constexpr std::string_view kTooHeavy = "this stands for more than a million values";

    std::size_t Weight() const { return parts ? parts->weight : 1; }

    void Weigh() {
        if (!parts) return;
        std::size_t& weight = parts->weight;
        const auto add = [&weight](const Node& part) { weight += part.mData ? part.mData->Weight() : 1; };
        for (const Node& item : parts->items) add(item);
        for (const Entry& entry : parts->entries) add(entry.second);
        if (weight > kHeaviest) Fail(kTooHeavy);
    }

    std::string Where(std::string_view reason) const {
        return file ? fmt::format("{}:{}: {}", *file, line, reason) : std::string(reason);
    }

    [[noreturn]] void Fail(std::string_view reason) const { throw ContentError(Where(reason)); }
};

/// Turns the parser's events into nodes.
class Node::Builder final : public YAML::EventHandler {
public:
    explicit Builder(std::string file) : mFile(FileName(std::move(file))) {
        mResult.mData = std::make_shared<Data>(Data{.file = mFile});
    }

    const Node& Result() const { return mResult; }

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Finish(Make(Kind::Null, mark), anchor); }

    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        if (!mAnchors.contains(anchor)) throw YAML::ParserException(mark, "an alias cannot lie inside its anchor");
        const Node& node = mAnchors[anchor];
        Weigh(mark, node.mData->Weight());
        Place(node);
    }

    void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                  const std::string& text) override {
        auto data = Make(Kind::Scalar, mark);
        data->text = text;
        data->quoted = tag == "!";
        Finish(std::move(data), anchor);
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        mOpen.push_back({Make(Kind::List, mark), anchor});
    }

    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        mOpen.push_back({Make(Kind::Map, mark), anchor});
    }

    void OnSequenceEnd() override { Close(); }

    void OnMapEnd() override {
        Data::Parts& map = *mOpen.back().data->parts;
        const std::vector<Node> flat = std::exchange(map.items, {});
        std::unordered_set<std::string_view> keys;
        map.entries.reserve(flat.size() / 2);
        for (std::size_t i = 0; i + 1 < flat.size(); i += 2) {
            if (!keys.insert(flat[i].Text()).second) flat[i].Fail(flat[i].Text() + " is given twice");
            map.entries.emplace_back(flat[i], flat[i + 1]);
        }
        Close();
    }

private:
    struct Open {
        std::shared_ptr<Data> data;
        YAML::anchor_t anchor;
    };

    std::shared_ptr<Data> Make(Kind kind, const YAML::Mark& mark) {
        Weigh(mark, 1);
        auto data = std::make_shared<Data>(Data{.kind = kind, .line = mark.line + 1, .file = mFile});
        if (kind == Kind::List || kind == Kind::Map) data->parts = std::make_unique<Data::Parts>();
        return data;
    }

    /// The whole file is weighed as it is read, so that one too large stops before it has taken the memory it would.
    void Weigh(const YAML::Mark& mark, std::size_t weight) {
        mWeight += weight;
        if (mWeight > Data::kHeaviest) throw YAML::ParserException(mark, std::string(Data::kTooHeavy));
    }

    void Close() {
        Open closed = std::move(mOpen.back());
        mOpen.pop_back();
        closed.data->Weigh();
        Finish(std::move(closed.data), closed.anchor);
    }

    void Finish(std::shared_ptr<Data> data, YAML::anchor_t anchor) {
        Node node;
        node.mData = std::move(data);
        if (anchor != YAML::NullAnchor) mAnchors[anchor] = node;
        Place(node);
    }

    void Place(const Node& node) {
        if (mOpen.empty()) {
            mResult = node;
            return;
        }
        Data& open = *mOpen.back().data;
        std::vector<Node>& items = open.parts->items;
        // A map's keys weigh nothing, as in `Data::Weigh`.
        if (open.kind == Kind::Map && items.size() % 2 == 0) mWeight -= node.mData->Weight();
        items.push_back(node);
    }

    const std::string* mFile;
    std::vector<Open> mOpen;
    std::map<YAML::anchor_t, Node> mAnchors;
    Node mResult;
    std::size_t mWeight = 0;
};

Node Node::Parse(std::string_view yaml, std::string file) {
    // A value costs its node many times the bytes that write it, so a file is weighed by its size before its values:
    // the largest shipped file is some kilobytes, and a template of 200,000 params under 4 MB.
    constexpr std::size_t kLargest = 8 << 20;
    if (yaml.size() > kLargest) throw ContentError(fmt::format("{}: it is larger than 8 MB", file));
    Builder builder(file);
    TextReader reader(yaml);
    std::istream stream(&reader);
    try {
        YAML::Parser(stream).HandleNextDocument(builder);
    } catch (const YAML::Exception& error) {
        throw ContentError(fmt::format("{}:{}: {}", file, error.mark.line + 1, error.msg));
    }
    return builder.Result();
}

Node Node::WithText(std::string text) const {
    return Derive({.kind = Kind::Scalar, .text = std::move(text)});
}

Node Node::WithItems(std::vector<Node> items) const {
    return Derive({.kind = Kind::List, .parts = std::make_unique<Data::Parts>(Data::Parts{.items = std::move(items)})});
}

Node Node::WithEntries(std::vector<Entry> entries) const {
    return Derive(
        {.kind = Kind::Map, .parts = std::make_unique<Data::Parts>(Data::Parts{.entries = std::move(entries)})});
}

bool Node::IsQuoted() const {
    return mData && mData->quoted;
}

const std::string& Node::Text() const {
    static const std::string kNone;
    if (!IsScalar() && !IsNull()) Fail("expected a single value");
    return mData ? mData->text : kNone;
}

std::span<const Node> Node::Items() const {
    if (IsNull()) return {};
    if (!IsList()) Fail("expected a list");
    return mData->parts->items;
}

std::span<const Node::Entry> Node::Entries() const {
    if (IsNull()) return {};
    if (!IsMap()) Fail("expected a map of names and values");
    return mData->parts->entries;
}

const Node* Node::Find(std::string_view key) const {
    const Entry* entry = FindEntry(key);
    return entry ? &entry->second : nullptr;
}

const Node::Entry* Node::FindEntry(std::string_view key) const {
    const auto entries = Entries();
    // A large map, such as a template's many params, is looked up by name, for each template that includes it.
    constexpr std::size_t kLinearMost = 16;
    if (entries.size() > kLinearMost) {
        auto& index = mData->parts->index;
        if (!index) {
            index = std::make_unique<std::unordered_map<std::string_view, std::size_t>>();
            for (std::size_t at = 0; at < entries.size(); ++at) index->emplace(entries[at].first.Text(), at);
        }
        const auto found = index->find(key);
        return found == index->end() ? nullptr : &entries[found->second];
    }
    for (const Entry& entry : entries) {
        if (entry.first.Text() == key) return &entry;
    }
    return nullptr;
}

void Node::Fail(std::string_view reason) const {
    if (!mData) throw ContentError(std::string(reason));
    mData->Fail(reason);
}

void Node::Report(std::string_view reason) const {
    // Each template that includes a file finds the file's faults again, and a file is read once a run: each is told
    // once.
    Log::ErrorOnce(mData ? mData->Where(reason) : std::string(reason));
}

std::string Node::Where() const {
    return mData && mData->file ? fmt::format("{}:{}", *mData->file, mData->line) : std::string();
}

Node::Kind Node::Type() const {
    return mData ? mData->kind : Kind::Null;
}

Node Node::Derive(Data data) const {
    if (mData) {
        data.file = mData->file;
        data.line = mData->line;
    }
    data.Weigh();
    Node node;
    node.mData = std::make_shared<const Data>(std::move(data));
    return node;
}

}  // namespace engine
