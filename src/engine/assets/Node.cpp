#include "engine/assets/Node.h"

#include <map>
#include <set>
#include <sstream>

#include <fmt/format.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/yaml.h>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {

/// What `Report` has told, by the reading of the file it lies in.
struct ReportedFaults : std::set<std::pair<std::shared_ptr<const std::string>, std::string>> {};

}  // namespace

struct Node::Data {
    Kind kind = Kind::Null;
    std::shared_ptr<const std::string> file;
    int line = 1;
    bool quoted = false;
    std::string text;
    std::vector<Node> items;
    std::vector<Entry> entries;
    std::size_t weight = 1;  ///< How many nodes it stands for.

    /// Aliases and params share nodes, so a few lines can stand for more than could ever be walked through.
    void Weigh() {
        constexpr std::size_t kHeaviest = 1'000'000;
        const auto add = [this](const Node& part) { weight += part.mData ? part.mData->weight : 1; };
        for (const Node& item : items) add(item);
        for (const Entry& entry : entries) add(entry.second);
        if (weight > kHeaviest) Fail("this stands for more than a million values");
    }

    std::string Where(std::string_view reason) const {
        return file ? fmt::format("{}:{}: {}", *file, line, reason) : std::string(reason);
    }

    [[noreturn]] void Fail(std::string_view reason) const { throw ContentError(Where(reason)); }
};

/// Turns the parser's events into nodes.
class Node::Builder final : public YAML::EventHandler {
public:
    explicit Builder(std::string file) : mFile(std::make_shared<const std::string>(std::move(file))) {
        mResult.mData = Make(Kind::Null, YAML::Mark());
    }

    const Node& Result() const { return mResult; }

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Finish(Make(Kind::Null, mark), anchor); }

    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        if (!mAnchors.contains(anchor)) throw YAML::ParserException(mark, "an alias cannot lie inside its anchor");
        Place(mAnchors[anchor]);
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
        Data& map = *mOpen.back().data;
        const std::vector<Node> flat = std::exchange(map.items, {});
        for (std::size_t i = 0; i + 1 < flat.size(); i += 2) {
            for (const Entry& earlier : map.entries) {
                if (earlier.first.Text() == flat[i].Text()) flat[i].Fail(flat[i].Text() + " is given twice");
            }
            map.entries.emplace_back(flat[i], flat[i + 1]);
        }
        Close();
    }

private:
    struct Open {
        std::shared_ptr<Data> data;
        YAML::anchor_t anchor;
    };

    std::shared_ptr<Data> Make(Kind kind, const YAML::Mark& mark) const {
        return std::make_shared<Data>(Data{kind, mFile, mark.line + 1});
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
        } else {
            mOpen.back().data->items.push_back(node);
        }
    }

    std::shared_ptr<const std::string> mFile;
    std::vector<Open> mOpen;
    std::map<YAML::anchor_t, Node> mAnchors;
    Node mResult;
};

Node Node::Parse(std::string_view yaml, std::string file) {
    Builder builder(file);
    std::istringstream stream{std::string(yaml)};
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
    return Derive({.kind = Kind::List, .items = std::move(items)});
}

Node Node::WithEntries(std::vector<Entry> entries) const {
    return Derive({.kind = Kind::Map, .entries = std::move(entries)});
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
    return mData->items;
}

std::span<const Node::Entry> Node::Entries() const {
    if (IsNull()) return {};
    if (!IsMap()) Fail("expected a map of names and values");
    return mData->entries;
}

const Node* Node::Find(std::string_view key) const {
    for (const auto& [name, value] : Entries()) {
        if (name.Text() == key) return &value;
    }
    return nullptr;
}

void Node::Fail(std::string_view reason) const {
    if (!mData) throw ContentError(std::string(reason));
    mData->Fail(reason);
}

void Node::Report(std::string_view reason) const {
    const std::string line = mData ? mData->Where(reason) : std::string(reason);
    // Each template that includes a file finds the file's faults again, in the same reading of it: each is told once.
    // The reading is kept, so that its address names no later one.
    if (mData && mData->file && !RunLocal<ReportedFaults>().emplace(mData->file, line).second) return;
    Log::Error("{}", line);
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
