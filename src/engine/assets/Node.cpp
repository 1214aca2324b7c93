#include "engine/assets/Node.h"

#include <algorithm>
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

/// Hands the parser the text where it lies, a piece at a time: a copy would double what a large file costs.
///
/// The parser holds back all it reads of a list or map in brackets that could be a key, such as one that starts a line,
/// until it closes, at over a hundred bytes for each mark; so the reader stops once the marks that could start or end
/// a token, between where the last value began and what the parser has read, are too many. Counting every such
/// character, whatever it means where it stands, can only count too many.
class TextReader : public std::streambuf {
public:
    explicit TextReader(std::string_view text) : mText(text) {
        // The parser only reads; a text from the start lets it put back what it has read.
        char* begin = const_cast<char*>(text.data());
        setg(begin, begin, begin);
    }

    /// Where the last value that the parser gave began.
    void Reached(std::size_t place) { mReached = std::max(mReached, place); }
    std::size_t Reached() const { return mReached; }
    bool HeldBackTooMuch() const { return mTooMuch; }
    std::string_view Text() const { return mText; }

protected:
    int_type underflow() override {
        if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
        const std::size_t start = (mMarks.size() - 1) * kPiece;
        if (start >= mText.size()) return traits_type::eof();
        if (mMarks.back() - mMarks[std::min(mReached / kPiece, mMarks.size() - 1)] > kMostHeldBack) {
            mTooMuch = true;
            return traits_type::eof();
        }
        const std::string_view piece = mText.substr(start, kPiece);
        mMarks.push_back(mMarks.back() + static_cast<std::size_t>(std::ranges::count_if(
                                             piece, [](char c) { return kMarks.find(c) != std::string_view::npos; })));
        setg(eback(), const_cast<char*>(piece.data()), const_cast<char*>(piece.data() + piece.size()));
        return traits_type::to_int_type(*gptr());
    }

private:
    /// About three tokens for each mark, and eight megabytes at most.
    static constexpr std::size_t kMostHeldBack = 20'000;
    static constexpr std::string_view kMarks = ",[]{}:?&*!'\"#|>%@`-";
    static constexpr std::size_t kPiece = 4096;

    std::string_view mText;
    /// How many marks lie before each piece.
    std::vector<std::size_t> mMarks{0};
    std::size_t mReached = 0;
    bool mTooMuch = false;
};

/// Where the quote at `at` closes, or npos: the parser takes a quote left open as one that runs to the end of the file,
/// with all that follows as its text.
std::size_t ClosingQuote(std::string_view text, std::size_t at) {
    const char quote = text[at];
    for (std::size_t i = at + 1; i < text.size(); ++i) {
        if (quote == '"' && text[i] == '\\') {
            ++i;
        } else if (text[i] == quote) {
            if (quote == '"' || i + 1 == text.size() || text[i + 1] != quote) return i;
            ++i;
        }
    }
    return std::string_view::npos;
}

/// A bracket or quote that opens between `from` and `to` and is still open at `to`, as a line and the mark; what is
/// quoted and comments are passed over. The parser may hold back a list in brackets before it has told of it, so this
/// finds one that it never did.
std::optional<std::pair<int, char>> OpenBracket(std::string_view text, std::size_t from, std::size_t to) {
    std::vector<std::pair<int, char>> open;
    int line = 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(from), '\n'));
    const auto startsToken = [&](std::size_t i) {
        return i == 0 || std::string_view(" \t\n[{,:").find(text[i - 1]) != std::string_view::npos;
    };
    for (std::size_t i = from; i < std::min(to, text.size()); ++i) {
        const char c = text[i];
        if (c == '\n') {
            ++line;
        } else if ((c == '"' || c == '\'') && startsToken(i)) {
            const std::size_t end = ClosingQuote(text, i);
            if (end == std::string_view::npos) return std::pair(line, c);
            line += static_cast<int>(std::count(text.begin() + static_cast<std::ptrdiff_t>(i),
                                                text.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
            i = end;
        } else if (c == '#' && startsToken(i)) {
            while (i + 1 < text.size() && text[i + 1] != '\n') ++i;
        } else if (c == '[' || c == '{') {
            open.emplace_back(line, c);
        } else if ((c == ']' || c == '}') && !open.empty()) {
            open.pop_back();
        }
    }
    if (open.empty()) return std::nullopt;
    return open.back();
}

/// Stops at the start of a document after the first, which a content file may not have.
class SecondDocument final : public YAML::EventHandler {
public:
    void OnDocumentStart(const YAML::Mark& mark) override { throw mark; }
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark&, YAML::anchor_t) override {}
    void OnAlias(const YAML::Mark&, YAML::anchor_t) override {}
    void OnScalar(const YAML::Mark&, const std::string&, YAML::anchor_t, const std::string&) override {}
    void OnSequenceStart(const YAML::Mark&, const std::string&, YAML::anchor_t, YAML::EmitterStyle::value) override {}
    void OnSequenceEnd() override {}
    void OnMapStart(const YAML::Mark&, const std::string&, YAML::anchor_t, YAML::EmitterStyle::value) override {}
    void OnMapEnd() override {}
};

/// A file's name, kept once for all its nodes and for as long as the program runs: content has some hundreds of files.
const std::string* FileName(std::string name) {
    static std::mutex guard;
    static std::unordered_set<std::string> names;
    const std::scoped_lock lock(guard);
    return &*names.insert(std::move(name)).first;
}

}  // namespace

/// A file of a million values holds a million of these, so a value is a slot of twelve bytes in its file's table, and
/// its text lies with the file's other texts.
struct Node::File {
    struct Slot {
        /// A scalar's text: where it starts in `text`, and its length. A list or a map: where its parts start in
        /// `parts`, and how many there are, a map's keys and values taken in turn.
        std::uint32_t a = 0, b = 0;
        std::uint32_t line : 28 = 1;
        std::uint32_t kind : 2 = 0;
        std::uint32_t quoted : 1 = 0;

        Kind Type() const { return static_cast<Kind>(kind); }
        bool HasParts() const { return Type() == Kind::List || Type() == Kind::Map; }
    };

    /// A part's id names a slot of this file or, with this bit, one of `others`.
    static constexpr std::uint32_t kOther = 1u << 31;
    /// Aliases and params share nodes, so a few lines can stand for more than could ever be walked through.
    static constexpr std::size_t kHeaviest = 1'000'000;
    static constexpr std::string_view kTooHeavy = "this stands for more than a million values";
    /// A large map, such as a template's many params, is looked up by name, for each template that includes it.
    static constexpr std::size_t kLinearMost = 16;

    const std::string* name = nullptr;
    std::string text;
    std::vector<Slot> slots;
    /// For each list or map: how many nodes it stands for, then the ids of its parts.
    std::vector<std::uint32_t> parts;
    /// The nodes of other files that a node made from them holds.
    std::vector<Node> others;
    /// Where each key stands in a large map, by the map's slot; made when the map is first searched.
    mutable std::unordered_map<std::uint32_t, std::unordered_map<std::string_view, std::uint32_t>> indexes;

    std::size_t Weight(std::uint32_t id) const {
        if (id & kOther) return others[id & ~kOther].Weight();
        const Slot& slot = slots[id];
        return slot.HasParts() ? parts[slot.a - 1] : 1;
    }

    std::string Where(std::uint32_t at, std::string_view reason) const {
        return name ? fmt::format("{}:{}: {}", *name, slots[at].line, reason) : std::string(reason);
    }

    /// Adds a list or map whose parts are given, and weighs it.
    std::uint32_t AddParts(Slot slot, std::span<const std::uint32_t> ids) {
        std::size_t weight = 1;
        const bool map = slot.Type() == Kind::Map;
        for (std::size_t at = map ? 1 : 0; at < ids.size(); at += map ? 2 : 1) weight += Weight(ids[at]);
        const auto id = static_cast<std::uint32_t>(slots.size());
        slots.push_back(slot);
        if (weight > kHeaviest) throw ContentError(Where(id, kTooHeavy));
        parts.push_back(static_cast<std::uint32_t>(weight));
        slots.back().a = static_cast<std::uint32_t>(parts.size());
        slots.back().b = static_cast<std::uint32_t>(ids.size());
        parts.insert(parts.end(), ids.begin(), ids.end());
        return id;
    }
};

/// Turns the parser's events into slots. The parts of each open list and map wait on one stack until it closes.
class Node::Builder final : public YAML::EventHandler {
public:
    Builder(std::string file, std::size_t size, TextReader& reader) : mFile(std::make_shared<File>()), mReader(reader) {
        mFile->name = FileName(std::move(file));
        mFile->text.reserve(size);
    }

    int Line() const { return mLine; }

    /// The innermost list or map in brackets that is open, as its line and bracket.
    std::optional<std::pair<int, char>> OpenBracket() const {
        for (auto open = mOpen.rbegin(); open != mOpen.rend(); ++open) {
            if (open->inBrackets)
                return std::pair(static_cast<int>(open->slot.line), open->slot.Type() == Kind::List ? '[' : '{');
        }
        return std::nullopt;
    }

    Node Result() {
        if (mFile->slots.empty()) mFile->slots.emplace_back();
        return {std::move(mFile), mRoot};
    }

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Finish(Make(Kind::Null, mark), anchor); }

    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        const auto found = mAnchors.find(anchor);
        if (found == mAnchors.end()) throw YAML::ParserException(mark, "an alias cannot lie inside its anchor");
        Reach(mark);
        Weigh(mark, mFile->Weight(found->second));
        Place(found->second);
    }

    void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                  const std::string& text) override {
        const std::uint32_t id = Make(Kind::Scalar, mark);
        File::Slot& slot = mFile->slots[id];
        slot.a = static_cast<std::uint32_t>(mFile->text.size());
        slot.b = static_cast<std::uint32_t>(text.size());
        slot.quoted = tag == "!";
        const std::string_view written = mReader.Text();
        const auto at = static_cast<std::size_t>(std::max(mark.pos, 0));
        if (slot.quoted && at < written.size() && (written[at] == '"' || written[at] == '\'') &&
            ClosingQuote(written, at) == std::string_view::npos)
            throw YAML::ParserException(mark, fmt::format("the {} here is not closed", written[at]));
        mFile->text += text;
        Finish(id, anchor);
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value style) override {
        Open(Kind::List, mark, anchor, style == YAML::EmitterStyle::Flow);
    }

    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value style) override {
        Open(Kind::Map, mark, anchor, style == YAML::EmitterStyle::Flow);
    }

    void OnSequenceEnd() override { Close(); }

    void OnMapEnd() override {
        const std::span<const std::uint32_t> ids = Waiting();
        std::unordered_set<std::string_view> keys;
        for (std::size_t at = 0; at + 1 < ids.size(); at += 2) {
            const Node key(mFile, ids[at]);
            if (!keys.insert(key.Text()).second) key.Fail(std::string(key.Text()) + " is given twice");
        }
        Close();
    }

private:
    struct Opened {
        File::Slot slot;
        std::size_t waiting;
        YAML::anchor_t anchor;
        bool inBrackets;
    };

    std::uint32_t Make(Kind kind, const YAML::Mark& mark) {
        Reach(mark);
        Weigh(mark, 1);
        mFile->slots.push_back(NewSlot(kind, mark));
        return static_cast<std::uint32_t>(mFile->slots.size() - 1);
    }

    static File::Slot NewSlot(Kind kind, const YAML::Mark& mark) {
        File::Slot slot;
        slot.line = static_cast<std::uint32_t>(mark.line + 1);
        slot.kind = static_cast<std::uint32_t>(kind);
        return slot;
    }

    void Open(Kind kind, const YAML::Mark& mark, YAML::anchor_t anchor, bool inBrackets) {
        Reach(mark);
        Weigh(mark, 1);
        mOpen.push_back({NewSlot(kind, mark), mWaiting.size(), anchor, inBrackets});
    }

    std::span<const std::uint32_t> Waiting() const { return std::span(mWaiting).subspan(mOpen.back().waiting); }

    void Reach(const YAML::Mark& mark) {
        mReader.Reached(static_cast<std::size_t>(std::max(mark.pos, 0)));
        mLine = mark.line + 1;
    }

    /// The whole file is weighed as it is read, so that one too large stops before it has taken the memory it would.
    void Weigh(const YAML::Mark& mark, std::size_t weight) {
        mWeight += weight;
        if (mWeight > File::kHeaviest) throw YAML::ParserException(mark, std::string(File::kTooHeavy));
    }

    void Close() {
        const Opened closed = mOpen.back();
        const std::uint32_t id = mFile->AddParts(closed.slot, Waiting());
        mOpen.pop_back();
        mWaiting.resize(closed.waiting);
        Finish(id, closed.anchor);
    }

    void Finish(std::uint32_t id, YAML::anchor_t anchor) {
        if (anchor != YAML::NullAnchor) mAnchors[anchor] = id;
        Place(id);
    }

    void Place(std::uint32_t id) {
        if (mOpen.empty()) {
            mRoot = id;
            return;
        }
        // A map's keys weigh nothing, as in `File::AddParts`.
        if (mOpen.back().slot.Type() == Kind::Map && Waiting().size() % 2 == 0) mWeight -= mFile->Weight(id);
        mWaiting.push_back(id);
    }

    std::shared_ptr<File> mFile;
    TextReader& mReader;
    std::uint32_t mRoot = 0;
    std::vector<Opened> mOpen;
    std::vector<std::uint32_t> mWaiting;
    std::map<YAML::anchor_t, std::uint32_t> mAnchors;
    std::size_t mWeight = 0;
    int mLine = 1;
};

Node Node::Parse(std::string_view yaml, std::string file) {
    // The values of a file are weighed as they are read, and the file by its size before them: the largest shipped
    // file is some kilobytes, and a template of 200,000 params under 4 MB.
    constexpr std::size_t kLargest = 8 << 20;
    if (yaml.size() > kLargest) throw ContentError(fmt::format("{}: it is larger than 8 MB", file));
    TextReader reader(yaml);
    Builder builder(file, yaml.size(), reader);
    const auto heldBack = [&] {
        return ContentError(
            fmt::format("{}:{}: a list or map in brackets that starts a line holds more than 20,000 "
                        "commas, colons and other marks, too many to read; write its values one a line",
                        file, builder.Line()));
    };
    std::istream stream(&reader);
    YAML::Parser parser(stream);
    try {
        parser.HandleNextDocument(builder);
    } catch (const YAML::Exception& error) {
        if (reader.HeldBackTooMuch()) throw heldBack();
        const int line = error.mark.line + 1;
        // The parser tells of a bracket left open where it gave up, which may be far below.
        auto open = OpenBracket(yaml, reader.Reached(), static_cast<std::size_t>(std::max(error.mark.pos, 0)));
        if (!open) open = builder.OpenBracket();
        if (open && open->first < line) {
            throw ContentError(
                fmt::format("{}:{}: the {} here is not closed, so the file cannot be read from line {}: {}", file,
                            open->first, open->second, line, error.msg));
        }
        throw ContentError(fmt::format("{}:{}: {}", file, line, error.msg));
    } catch (const ContentError&) {
        if (reader.HeldBackTooMuch()) throw heldBack();
        throw;
    }
    if (reader.HeldBackTooMuch()) throw heldBack();
    // What follows the end of the document would be dropped without a word.
    const auto after = [&](int line) {
        return ContentError(fmt::format(
            "{}:{}: this lies after the end of the document, which a line above that is indented further, a --- or a "
            "... ends; a content file is one document",
            file, line));
    };
    try {
        SecondDocument second;
        parser.HandleNextDocument(second);
    } catch (const YAML::Mark& start) {
        throw after(start.line + 1);
    } catch (const YAML::Exception& error) {
        throw after(error.mark.line + 1);
    }
    return builder.Result();
}

Node Node::WithText(std::string text) const {
    auto file = std::make_shared<File>();
    File::Slot slot;
    slot.kind = static_cast<std::uint32_t>(Kind::Scalar);
    slot.b = static_cast<std::uint32_t>(text.size());
    file->text = std::move(text);
    file->slots.push_back(slot);
    return Derive(std::move(file));
}

Node Node::WithItems(std::vector<Node> items) const {
    auto file = std::make_shared<File>();
    file->others = std::move(items);
    return Derive(std::move(file));
}

Node Node::WithEntries(std::vector<Entry> entries) const {
    auto file = std::make_shared<File>();
    file->others.reserve(2 * entries.size());
    for (auto& [key, value] : entries) {
        file->others.push_back(std::move(key));
        file->others.push_back(std::move(value));
    }
    File::Slot slot;
    slot.kind = static_cast<std::uint32_t>(Kind::Map);
    file->slots.push_back(slot);
    return Derive(std::move(file));
}

Node Node::Derive(std::shared_ptr<File> file) const {
    if (mFile) file->name = mFile->name;
    const std::uint32_t line = mFile ? mFile->slots[mAt].line : 1;
    if (file->slots.empty()) {
        // A list or a map of other files' nodes.
        File::Slot slot;
        slot.kind = static_cast<std::uint32_t>(Kind::List);
        file->slots.push_back(slot);
    }
    File::Slot root = file->slots.front();
    root.line = line;
    file->slots.clear();
    if (root.HasParts()) {
        std::vector<std::uint32_t> ids(file->others.size());
        for (std::uint32_t at = 0; at < ids.size(); ++at) ids[at] = File::kOther | at;
        file->AddParts(root, ids);
    } else {
        file->slots.push_back(root);
    }
    return {std::move(file), 0};
}

bool Node::IsQuoted() const {
    return mFile && mFile->slots[mAt].quoted;
}

Node::Kind Node::Type() const {
    return mFile ? mFile->slots[mAt].Type() : Kind::Null;
}

std::string_view Node::Text() const {
    if (!IsScalar() && !IsNull()) Fail("expected a single value");
    if (!IsScalar()) return {};
    const File::Slot& slot = mFile->slots[mAt];
    return std::string_view(mFile->text).substr(slot.a, slot.b);
}

std::span<const std::uint32_t> Node::Parts() const {
    const File::Slot& slot = mFile->slots[mAt];
    return std::span(mFile->parts).subspan(slot.a, slot.b);
}

Node Node::Part(std::uint32_t id) const {
    return id & File::kOther ? mFile->others[id & ~File::kOther] : Node(mFile, id);
}

std::size_t Node::Weight() const {
    return mFile ? mFile->Weight(mAt) : 1;
}

Node::ItemRange Node::Items() const {
    if (IsNull()) return {};
    if (!IsList()) Fail("expected a list");
    return {*this, Parts()};
}

Node::EntryRange Node::Entries() const {
    if (IsNull()) return {};
    if (!IsMap()) Fail("expected a map of names and values");
    return {*this, Parts()};
}

std::optional<Node> Node::Find(std::string_view key) const {
    const std::optional<std::size_t> at = IndexOf(key);
    if (!at) return std::nullopt;
    return Entries()[*at].second;
}

std::optional<std::size_t> Node::IndexOf(std::string_view key) const {
    const EntryRange entries = Entries();
    if (entries.size() > File::kLinearMost) {
        auto [index, isNew] = mFile->indexes.try_emplace(mAt);
        if (isNew) {
            for (std::uint32_t at = 0; at < entries.size(); ++at) index->second.emplace(entries[at].first.Text(), at);
        }
        const auto found = index->second.find(key);
        if (found == index->second.end()) return std::nullopt;
        return found->second;
    }
    for (std::size_t at = 0; at < entries.size(); ++at) {
        if (entries[at].first.Text() == key) return at;
    }
    return std::nullopt;
}

void Node::Fail(std::string_view reason) const {
    if (!mFile) throw ContentError(std::string(reason));
    throw ContentError(mFile->Where(mAt, reason));
}

void Node::Report(std::string_view reason) const {
    // Each template that includes a file finds the file's faults again, and a file is read once a run: each is told
    // once.
    Log::ErrorOnce(mFile ? mFile->Where(mAt, reason) : std::string(reason));
}

std::string Node::Where() const {
    return mFile && mFile->name ? fmt::format("{}:{}", *mFile->name, mFile->slots[mAt].line) : std::string();
}

}  // namespace engine
