#pragma once

#include <charconv>
#include <cmath>
#include <concepts>
#include <limits>
#include <optional>
#include <string_view>

namespace engine {

/// Nothing unless the whole text is a number within the type's range. It takes neither white space nor a plus sign.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

/// The whole number that `number` is, when `Whole` can hold it: 16.0 and 1e1 are whole, and 16.5 is not. This is the
/// one rule for whole numbers, in content's fields and tables' cells alike.
template <std::signed_integral Whole>
std::optional<Whole> AsWhole(double number) {
    // The least is a power of two, which a double holds exactly, and the most is one less than its negation.
    constexpr double kLeast = static_cast<double>(std::numeric_limits<Whole>::min());
    if (!(number >= kLeast && number < -kLeast) || number != std::trunc(number)) return std::nullopt;
    return static_cast<Whole>(number);
}

/// A whole number however it is written: "16", "+16", "16.0" and "1.6e1" are 16. Nothing for a fraction, for what is
/// no number, and for a number beyond the type.
template <std::signed_integral Whole>
std::optional<Whole> ParseWholeNumber(std::string_view text) {
    const bool plus = text.starts_with('+');
    if (plus) text.remove_prefix(1);
    if (plus && (text.starts_with('+') || text.starts_with('-'))) return std::nullopt;
    // Exactly, where a double would round a large 64-bit number.
    if (const auto exact = ParseNumber<Whole>(text)) return exact;
    const auto number = ParseNumber<double>(text);
    return number ? AsWhole<Whole>(*number) : std::nullopt;
}

}  // namespace engine
