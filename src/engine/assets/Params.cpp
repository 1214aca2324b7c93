#include "engine/assets/Params.h"

#include <algorithm>
#include <charconv>

#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace engine {
namespace {

/// What a `$name` stands for when the constants' file cannot be read: the value is left out of the list or map that
/// holds it, so that its field keeps its default. One node, so that it is known by what it is.
const Node& LostConstant() {
    static const Node kLost = Node().WithText("");
    return kLost;
}

/// The constants are shared by every template, so a fault in their file is told once, by the file, and costs only
/// what would use them.
Asset<Document> ReadConstants(bool& lost) {
    try {
        return Resources::Load<Document>("Constants");
    } catch (const ContentError& error) {
        Log::ErrorOnce(
            fmt::format("{}; each value that it would give is left out, so its field keeps its default", error.what()));
        lost = true;
        return nullptr;
    }
}

}  // namespace

/// Evaluates + - * / and brackets over numbers and params.
class Params::Arithmetic {
public:
    Arithmetic(const Params& params, const Node& formula)
        : mParams(params), mFormula(formula), mRest(std::string_view(formula.Text()).substr(1)) {}

    double Evaluate() {
        const double value = Sum();
        if (!Trim(mRest).empty() || !std::isfinite(value)) Fail();
        return value;
    }

private:
    static constexpr int kDeepest = 64;

    double Sum() {
        double value = Product();
        while (true) {
            if (Take('+')) {
                value += Product();
            } else if (Take('-')) {
                value -= Product();
            } else {
                return value;
            }
        }
    }

    double Product() {
        double value = Factor();
        while (true) {
            if (Take('*')) {
                value *= Factor();
            } else if (Take('/')) {
                value /= Factor();
            } else {
                return value;
            }
        }
    }

    double Factor() {
        const bool negative = Take('-');
        const double value = Take('(') ? Bracket() : Operand();
        return negative ? -value : value;
    }

    double Bracket() {
        if (++mDepth > kDeepest) Fail();
        const double value = Sum();
        if (!Take(')')) Fail();
        --mDepth;
        return value;
    }

    double Operand() {
        Take('$');
        const std::string_view word = mRest.substr(0, mRest.find_first_of("+-*/() "));
        if (word.empty()) Fail();
        mRest.remove_prefix(word.size());

        double number = 0;
        const char* end = word.data() + word.size();
        if (std::from_chars(word.data(), end, number).ptr == end) return number;
        return Read<double>(mParams.ValueOf(word, mFormula));
    }

    bool Take(char symbol) {
        mRest = Trim(mRest);
        if (!mRest.starts_with(symbol)) return false;
        mRest.remove_prefix(1);
        return true;
    }

    [[noreturn]] void Fail() const { mFormula.Fail(fmt::format("cannot work out {}", mFormula.Text())); }

    const Params& mParams;
    const Node& mFormula;
    std::string_view mRest;
    int mDepth = 0;
};

Params::Params(const Node& declared, const Node& given)
    : mDeclared(declared), mConstants(ReadConstants(mConstantsLost)) {
    for (const auto& [name, value] : given.Entries()) {
        // A param that the template does not take costs only itself: the template is built with those it takes.
        if (!declared.Find(name.Text()))
            name.Report(fmt::format("the included template has no param {}; it is passed over", name.Text()));
    }
    // A default stands for itself unless it holds a param or arithmetic, so only those are kept apart: a template of
    // many params costs each include no more than a look at each. A default sees the params before it.
    const auto defaults = declared.Entries();
    for (mSeen = 0; mSeen < defaults.size(); ++mSeen) {
        const auto& [name, fallback] = defaults[mSeen];
        if (std::optional<Node> value = given.Find(name.Text())) {
            mValues[std::string(name.Text())] = *std::move(value);
        } else if (Node filled = Fill(fallback); !filled.Is(fallback)) {
            mValues[std::string(name.Text())] = std::move(filled);
        }
    }
}

Node Params::Fill(const Node& node) const {
    const auto fill = [this](Node& part) { return !std::exchange(part, Fill(part)).Is(part); };
    bool changed = false;
    const auto isLost = [](const auto& part) { return part.Is(LostConstant()); };
    if (node.IsList()) {
        std::vector<Node> items(node.Items().begin(), node.Items().end());
        for (Node& item : items) changed |= fill(item);
        // A list of nothing but lost values is lost itself, as a list of colours would be no colour.
        if (changed && std::erase_if(items, isLost) > 0 && items.empty()) return LostConstant();
        return changed ? node.WithItems(std::move(items)) : node;
    }
    if (node.IsMap()) {
        std::vector<Node::Entry> entries(node.Entries().begin(), node.Entries().end());
        for (Node::Entry& entry : entries) changed |= fill(entry.second);
        if (changed) std::erase_if(entries, [&](const Node::Entry& entry) { return isLost(entry.second); });
        return changed ? node.WithEntries(std::move(entries)) : node;
    }
    return node.IsQuoted() ? node : FillScalar(node);
}

Node Params::FillScalar(const Node& scalar) const {
    const std::string_view text = scalar.Text();
    if (text.starts_with('$')) return ValueOf(text.substr(1), scalar);
    if (!text.starts_with('=')) return scalar;
    // A formula that cannot be worked out is left as it is written, and the field that reads it names it where it
    // stands, as it would any other value that is no number.
    try {
        return scalar.WithText(fmt::format("{}", Arithmetic(*this, scalar).Evaluate()));
    } catch (const ContentError&) {
        return scalar;
    }
}

Node Params::ValueOf(std::string_view name, const Node& use) const {
    if (const Node* value = mValues.Find(std::string(name))) return *value;
    if (const std::optional<std::size_t> at = mDeclared.IndexOf(name); at && *at < mSeen) {
        return mDeclared.Entries()[*at].second;
    }
    if (mConstants) {
        if (std::optional<Node> constant = mConstants->root.Find(name)) return *std::move(constant);
    }
    // A name that nothing gives is a value that cannot be read, and left out as a lost constant is, so that its field
    // keeps its default. It is named where it is first met: a constant that its file lost is met in many places.
    if (!mConstantsLost) {
        const std::string where = use.Where();
        const std::string reason = fmt::format(
            "there is no param {0}, nor a constant {0} in Constants.yaml; the default is used here and wherever else "
            "${0} stands",
            name);
        Log::ErrorOnce(where.empty() ? reason : fmt::format("{}: {}", where, reason), fmt::format("${}", name));
    }
    return LostConstant();
}

}  // namespace engine
