/*
 * Turns content nodes into field values and words the message when a value does not fit.
 * ReadFields goes through a map entry by entry; ReadField finds the listed field for each key, and
 * ReadInto then picks the type's ranged reader or its plain one. Own fields are taken after the
 * entries, and required ones are checked last. The ranged path comes back to NumberWithin and
 * Outside here, the plain one to the ReadValue overloads. Failures travel as ContentError, which
 * ReadField turns into a log line for optional fields.
 */
#include "engine/assets/Fields.h"

#include <algorithm>
#include <functional>

#include "engine/core/ParseNumber.h"
#include "engine/core/Strings.h"

namespace engine {
namespace {

/// Lengths, times and angles. Within these bounds their products and quotients stay finite.
constexpr double kLargestFloat = 1e6;

// Assigns after all checks have passed, so a failed read leaves `value` as it was. `expected`
// serves only the message.
template <class Number>
void ReadNumber(Number& value, const Node& node, std::string_view expected) {
    const std::string_view text = node.Text();
    std::optional<Number> number;
    if constexpr (std::is_integral_v<Number>) {
        number = ParseWholeNumber<Number>(text);
    } else {
        number = ParseNumber<Number>(text);
    }
    // The finiteness test matters for fractional types; a whole number passes it whatever its
    // value.
    if (!number || !std::isfinite(*number)) node.Fail(fmt::format("expected {}, not \"{}\"", expected, text));
    value = *number;
}

// One number fills all axes, so 2 gives a Vec3 of (2, 2, 2). Each axis goes through the float
// reader and so gets its bounds.
template <class Vector>
void ReadVector(Vector& value, const Node& node) {
    if (node.IsScalar()) {
        value = Vector(Read<float>(node));
        return;
    }
    const auto items = node.Items();
    // The count must match before the loop below, which indexes `items` by axis without a check.
    if (std::ssize(items) != Vector::length()) node.Fail(fmt::format("expected {} numbers", Vector::length()));
    for (int axis = 0; axis < Vector::length(); ++axis) value[axis] = Read<float>(items[axis]);
}

// Works for any range whose members have a `name`, here both fields and enum members. An empty
// range gives "none", so that the message still reads as a sentence.
template <class Range>
std::string NamesOf(const Range& named) {
    std::vector<std::string_view> names;
    for (const auto& each : named) names.push_back(each.name);
    return names.empty() ? "none" : fmt::format("{}", fmt::join(names, ", "));
}

}  // namespace

// The base class refuses every reference; a reader whose content does hold objects overrides this.
Tracked& References::Resolve(const Node& name, Cast, std::string_view) const {
    name.Fail("an object cannot be referred to here");
}

Tracked& References::OnOwnObject(const Node& where, Cast, std::string_view className) const {
    where.Fail(fmt::format("there is no object here to carry a {}", className));
}

const References& NoReferences() {
    // References has a protected destructor, so a plain static of that type would not compile, and
    // an empty derived struct stands in. Being static, it outlives each caller that keeps the
    // reference.
    static const struct : References {
    } kNone;
    return kNone;
}

namespace {

std::string NoField(const std::vector<Field>& fields, const Node& name) {
    return fmt::format("no field {} (there are: {})", name.Text(), NamesOf(fields));
}

std::string OwnField(const Node& name) {
    return fmt::format("{} is taken from the object's own components", name.Text());
}

// The ranged reader gets no `references`, since numbers refer to nothing. It also gets the name
// and whether the field is required, because it words and settles its own range faults.
void ReadInto(const Field& field, const Node& value, const References& references) {
    // A number without a range of its own is still bounded by what its type can hold.
    if (field.type->readWithin) {
        return field.type->readWithin(field.value, value, field.range.value_or(Range{}), field.name, field.required);
    }
    field.type->read(field.value, value, references);
}

}  // namespace

void ReadField(const std::vector<Field>& fields, const Node& name, const Node& value, const References& references) {
    // A key that names no field, as a misspelt one, costs only itself: the rest is read, and the field it meant keeps
    // its default.
    const auto field = std::ranges::find(fields, name.Text(), &Field::name);
    if (field == fields.end()) return name.Report(NoField(fields, name) + "; it is passed over");
    // An own field is listed with an ordinary handle type, which ReadInto would accept, so it must
    // be turned away before the read.
    if (field->own) return name.Report(OwnField(name) + "; it is passed over");
    // Catches faults that the type's reader throws, such as a Vec3 given two numbers. An optional
    // number merely out of range does not get here, as ReadWithin reports it itself.
    try {
        ReadInto(*field, value, references);
    } catch (const ContentError& error) {
        // A required field has no default to fall back on, so its holder decides what the fault costs.
        if (field->required) throw;
        Log::ErrorOnce(fmt::format("{}; the default is used", error.what()));
    }
}

// Ends at an unknown or own name before any value is read, where ReadField would log it and go on.
void SetField(const std::vector<Field>& fields, const Node& name, const Node& value, const References& references) {
    const auto field = std::ranges::find(fields, name.Text(), &Field::name);
    if (field == fields.end()) name.Fail(NoField(fields, name));
    if (field->own) name.Fail(OwnField(name));
    ReadInto(*field, value, references);
}

namespace {

/// Whether a number that `node` holds, itself or as an item or value, is one for which `is` holds.
bool HoldsNumber(const Node& node, const std::function<bool(long double)>& is) {
    const auto holds = [&](const Node& part) { return HoldsNumber(part, is); };
    if (node.IsList()) return std::ranges::any_of(node.Items(), holds);
    if (node.IsMap())
        return std::ranges::any_of(node.Entries(), [&](const Node::Entry& entry) { return holds(entry.second); });
    // Wider than a double, so that 1e400 is a number too; and signed as a whole number may be, so that +2.5 is one.
    const std::string_view text = node.IsScalar() ? std::string_view(node.Text()) : std::string_view();
    const auto number = ParseNumber<long double>(text.substr(text.starts_with('+') ? 1 : 0));
    return number && std::isfinite(*number) && is(*number);
}

// Outside passes the bounds of the number type here, not those of the field.
bool HoldsNumberBeyond(const Node& node, const Range& held) {
    return HoldsNumber(node, [&](long double number) { return !(number >= held.least && number <= held.most); });
}

bool HoldsFraction(const Node& node) {
    return HoldsNumber(node, [](long double number) { return number != std::trunc(number); });
}

}  // namespace

template <class Number>
std::string Outside(const Node& node, std::string_view name, const Range& range) {
    const Range held = HeldBy<Number>(range);
    // For an int of at least 1, the value 3000000000 is told the upper limit of int as well, while
    // 0 is told just the field's own range.
    const Range& told = HoldsNumberBeyond(node, HeldBy<Number>(Range{})) ? held : range;
    std::string must = told.Text();
    if constexpr (std::is_integral_v<Number>) {
        const bool isBounded = told.IsBounded();
        // With a range of 1 to 10, the value 2.5 gets "a whole number, " before the range, while
        // 12 gets the range alone.
        if (!isBounded || HoldsFraction(node)) must = isBounded ? "a whole number, " + must : "a whole number";
    }
    if (node.IsNull() || (node.IsScalar() && node.Text().empty()))
        return fmt::format("{} is empty, but it must be {}", name, must);
    if (node.IsScalar()) return fmt::format("{} is {}, but it must be {}", name, node.Text(), must);
    return fmt::format("{} holds a value that is not {}", name, must);
}

// Narrows the range to what the type holds: 0 to 5000000 becomes 0 to 1000000 for a float.
template <class Number>
Range HeldBy(const Range& range) {
    using Limits = std::numeric_limits<Number>;
    // The float reader's own limit, below.
    const double most = std::is_same_v<Number, float> ? kLargestFloat : static_cast<double>(Limits::max());
    // `lowest` and not `min`, which for a double is the smallest positive number.
    const double least = std::is_same_v<Number, float> ? -kLargestFloat : static_cast<double>(Limits::lowest());
    return {std::max(range.least, least), std::min(range.most, most)};
}

// Gives nothing instead of throwing, so that the RangedTraits callers can salvage the rest of a
// vector or list.
template <class Number>
std::optional<Number> NumberWithin(const Node& node, const Range& range) {
    if (!node.IsScalar()) return std::nullopt;
    const std::string_view text = node.Text();
    if constexpr (std::is_integral_v<Number>) {
        const auto number = ParseWholeNumber<Number>(text);
        return number && range.Holds(static_cast<double>(*number)) ? number : std::nullopt;
    } else {
        // A float is judged as a double first: 1000000.01 would round to 1000000 as a float and
        // slip within the limit.
        const auto exact = ParseNumber<double>(text);
        if (!exact || !HeldBy<Number>(range).Holds(*exact)) return std::nullopt;
        if constexpr (std::is_same_v<Number, float>) {
            // Magnitudes below 0.000001 become 0, as in the float ReadValue; the two must agree.
            // The range is then asked again, since this step may have moved the number.
            const float number = std::abs(*exact) < 1 / kLargestFloat ? 0 : static_cast<float>(*exact);
            return range.HoldsFloat(number) ? std::optional(number) : std::nullopt;
        }
        return *exact;
    }
}

// The templates are defined in this file, so a field of another number type needs its own line
// here for Outside, HeldBy and NumberWithin, or it will not link.
template std::string Outside<int>(const Node&, std::string_view, const Range&);
template std::string Outside<std::int64_t>(const Node&, std::string_view, const Range&);
template std::string Outside<float>(const Node&, std::string_view, const Range&);
template std::string Outside<double>(const Node&, std::string_view, const Range&);
template Range HeldBy<int>(const Range&);
template Range HeldBy<std::int64_t>(const Range&);
template Range HeldBy<float>(const Range&);
template Range HeldBy<double>(const Range&);
template std::optional<int> NumberWithin(const Node&, const Range&);
template std::optional<std::int64_t> NumberWithin(const Node&, const Range&);
template std::optional<float> NumberWithin(const Node&, const Range&);
template std::optional<double> NumberWithin(const Node&, const Range&);

void TakeOwnFields(const std::vector<Field>& fields, const Node& where, const References& references) {
    for (const Field& field : fields) {
        if (field.own) field.own(field.value, where, references);
    }
}

// A throw leaves the fields read so far changed. The struct codec therefore reads into a copy
// where the type can be assigned.
void ReadFields(const std::vector<Field>& fields, const Node& node, const References& references) {
    for (const auto& [name, value] : node.Entries()) ReadField(fields, name, value, references);
    TakeOwnFields(fields, node, references);
    // Looks in the node, as the value itself cannot show whether it was given. Null counts as
    // missing, which also catches a required handle that was read as null.
    for (const Field& field : fields) {
        if (!field.required || field.own) continue;
        const std::optional<Node> value = node.Find(field.name);
        if (!value || value->IsNull()) node.Fail(fmt::format("the field {} is required", field.name));
    }
}

// Pairs the lists by position and casts through void pointers, so both must come from the same
// `Describe`, in the same order.
void CopyFields(const std::vector<Field>& fields, const std::vector<Field>& sources, const Remap& remap) {
    for (std::size_t i = 0; i < fields.size(); ++i) fields[i].type->copy(fields[i].value, sources[i].value, remap);
}

void ReadValue(bool& value, const Node& node) {
    if (node.Text() != "true" && node.Text() != "false")
        node.Fail(fmt::format("expected true or false, not \"{}\"", node.Text()));
    value = node.Text() == "true";
}

void ReadValue(int& value, const Node& node) {
    ReadNumber(value, node, "a whole number");
}

void ReadValue(std::int64_t& value, const Node& node) {
    ReadNumber(value, node, "a whole number");
}

// Reads a double first, so that the limit is tested before rounding: 1000000 passes and 1000001
// throws.
void ReadValue(float& value, const Node& node) {
    const auto exact = Read<double>(node);
    if (std::abs(exact) > kLargestFloat) node.Fail(fmt::format("{} is more than a million", node.Text()));
    value = std::abs(exact) < 1 / kLargestFloat ? 0 : static_cast<float>(exact);
}

void ReadValue(double& value, const Node& node) {
    ReadNumber(value, node, "a number");
}

void ReadValue(std::string& value, const Node& node) {
    value = node.Text();
}

void ReadValue(Vec2& value, const Node& node) {
    ReadVector(value, node);
}

void ReadValue(Vec3& value, const Node& node) {
    ReadVector(value, node);
}

void ReadValue(Vec4& value, const Node& node) {
    ReadVector(value, node);
}

void ReadValue(Color& value, const Node& node) {
    const auto color = Color::FromHex(node.Text());
    if (!color) node.Fail(fmt::format("expected a colour as RRGGBB or RRGGBBAA, not \"{}\"", node.Text()));
    value = *color;
}

void ReadValue(LayerMask& value, const Node& node) {
    if (node.IsScalar() && node.Text() == "all") {
        value = LayerMask::All();
        return;
    }
    value = {};
    // An empty list leaves the empty mask set above.
    for (const Node& item : node.Items()) value = value | LayerMask::Of(ReadLayer(item));
}

void ReadValue(Node& value, const Node& node) {
    value = node;
}

int ReadLayer(const Node& node) {
    const int layer = Read<int>(node);
    if (layer < 0 || layer > 31) node.Fail("a layer is a number from 0 to 31");
    return layer;
}

// Dashes are taken out of the content's text, not out of the table's names. The message quotes the
// text as it was written.
int ReadEnum(const EnumTable& table, const Node& node) {
    std::string name(node.Text());
    std::erase(name, '-');
    const auto value = table.ValueOf(name, LetterCase::Ignore);
    // Tests the optional and not the number in it, since 0 can be a proper enum value.
    if (!value) node.Fail(fmt::format("\"{}\" is not one of: {}", node.Text(), NamesOf(table.Members())));
    return *value;
}

}  // namespace engine
