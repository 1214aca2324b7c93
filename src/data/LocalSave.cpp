/*
 * Converts typed values to and from entries of the preferences store behind `Prefs::Current()`,
 * and keeps no state of its own. Ints, bools and floats use the store's own number calls, while
 * longs, doubles, strings and lists are written as text. The helpers in the unnamed namespace look
 * at the kind of entry really stored and return nothing when it gives no value, so that the public
 * `Get` can put in the caller's fallback. Number lists read their text first and then parse it
 * item by item.
 */
#include "data/LocalSave.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/prefs/Prefs.h"

using namespace engine;

namespace Veltrix::LocalSave {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
/// Anything larger would round, in 15 digits, to a text beyond the range of a double.
constexpr double kLargestStorable = 1.79769313486231e308;

// Infinities and NaN skip the clamp, so infinity stays infinity and is not cut down to
// `kLargestStorable`.
std::string Encode(double value) {
    return Util::GeneralStr(std::isfinite(value) ? std::clamp(value, -kLargestStorable, kLargestStorable) : value);
}

std::optional<double> Decode(std::string_view text) {
    if (text == "Infinity") return kInfinity;
    if (text == "-Infinity") return -kInfinity;
    return Util::ParseDoubleToNearest(text);
}

/// The game writes these numbers as texts, but a save edited by hand may hold them as numbers.
std::optional<double> DoubleAt(std::string_view key) {
    // `std::get_if` on a null pointer returns null, so an absent key falls through the three tests
    // to `nullopt`.
    const PrefValue* value = Prefs::Current().Find(key);
    if (const auto* whole = std::get_if<std::int64_t>(value)) return static_cast<double>(*whole);
    if (const auto* real = std::get_if<double>(value)) return *real;
    if (const auto* text = std::get_if<std::string>(value)) return Decode(*text);
    return std::nullopt;
}

std::optional<std::int64_t> LongAt(std::string_view key) {
    const PrefValue* value = Prefs::Current().Find(key);
    if (const auto* text = std::get_if<std::string>(value)) return Util::ParseLong(*text);
    return ExactInteger<std::int64_t>(value);
}

/// The stored text; a number stored as such is read as its text.
std::optional<std::string> TextAt(std::string_view key) {
    const PrefValue* value = Prefs::Current().Find(key);
    if (const auto* whole = std::get_if<std::int64_t>(value)) return std::to_string(*whole);
    // Goes through `Encode`, so a real typed into the save reads as the same text that `Set` would
    // have written for it.
    if (const auto* real = std::get_if<double>(value)) return Encode(*real);
    if (const auto* text = std::get_if<std::string>(value)) return *text;
    return std::nullopt;
}

// A blank or absent entry gives the fallback, but a text with no readable item gives an empty
// list. With `ParseInt`, "1,x,3" gives 1 and 3.
template <class Number>
std::vector<Number> GetNumbers(std::string_view key, const std::vector<Number>& fallback,
                               std::optional<Number> (*parse)(std::string_view)) {
    const std::string text = GetString(key);
    if (Trim(text).empty()) return fallback;
    std::vector<Number> numbers;
    for (const std::string_view part : Split(text, ",")) {
        if (const auto number = parse(part)) numbers.push_back(*number);
    }
    return numbers;
}

// Items are joined without escaping, so an item must not contain the separator: it would come back
// as two.
template <class Item>
void SetJoined(std::string_view key, const std::vector<Item>& items, std::string_view separator) {
    Prefs::Current().SetString(key, fmt::to_string(fmt::join(items, separator)));
}

}  // namespace

bool HasKey(std::string_view key) {
    return Prefs::Current().Has(key);
}

void DeleteAll() {
    Prefs::Current().DeleteAll();
}

int Get(std::string_view key, int fallback) {
    return Prefs::Current().FindInt(key).value_or(fallback);
}

void Set(std::string_view key, int value) {
    Prefs::Current().SetInt(key, value);
}

bool Get(std::string_view key, bool fallback) {
    // `int{}` picks the int overload; a plain bool would make this function call itself. A stored
    // 2 reads as false, since 1 alone means true.
    return Get(key, int{fallback}) == 1;
}

void Set(std::string_view key, bool value) {
    Set(key, int{value});
}

float Get(std::string_view key, float fallback) {
    return Prefs::Current().FindFloat(key).value_or(fallback);
}

void Set(std::string_view key, float value) {
    Prefs::Current().SetFloat(key, value);
}

double Get(std::string_view key, double fallback) {
    // The fallback makes the trip through text too, so an absent key gives what a saved fallback
    // would give: 0.1 + 0.2 comes back as 0.3. An entry that is present but unreadable returns the
    // fallback as passed.
    if (!HasKey(key)) return Decode(Encode(fallback)).value_or(fallback);
    return DoubleAt(key).value_or(fallback);
}

void Set(std::string_view key, double value) {
    Prefs::Current().SetString(key, Encode(value));
}

std::int64_t Get(std::string_view key, std::int64_t fallback) {
    return LongAt(key).value_or(fallback);
}

void Set(std::string_view key, std::int64_t value) {
    Prefs::Current().SetString(key, std::to_string(value));
}

std::string Get(std::string_view key, const std::string& fallback) {
    return TextAt(key).value_or(fallback);
}

void Set(std::string_view key, const std::string& value) {
    Prefs::Current().SetString(key, value);
}

std::vector<std::string> Get(std::string_view key, const std::vector<std::string>& fallback) {
    const auto text = TextAt(key);
    if (!text) return fallback;
    // Dropping empty parts turns an empty text into an empty list, so a saved empty list stays
    // empty here instead of becoming the fallback.
    const auto items = Split(*text, ",,", EmptyParts::Drop);
    return {items.begin(), items.end()};
}

void Set(std::string_view key, const std::vector<std::string>& value) {
    SetJoined(key, value, ",,");
}

std::vector<int> Get(std::string_view key, const std::vector<int>& fallback) {
    return GetNumbers(key, fallback, Util::ParseInt);
}

void Set(std::string_view key, const std::vector<int>& value) {
    SetJoined(key, value, ",");
}

std::vector<double> Get(std::string_view key, const std::vector<double>& fallback) {
    return GetNumbers(key, fallback, Decode);
}

void Set(std::string_view key, const std::vector<double>& value) {
    std::vector<std::string> texts;
    // Encoded one by one, because fmt would write infinity as "inf", which is not the spelling
    // that `Decode` compares with.
    for (const double item : value) texts.push_back(Encode(item));
    SetJoined(key, texts, ",");
}

}  // namespace Veltrix::LocalSave
