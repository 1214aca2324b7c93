/*
 * Turns numbers into display text and reads such text back. Writers scale and round first, then
 * format through `GeneralStr` or `FixedStr`. Most readers trim, drop group commas with `Ungrouped`
 * and end in `ParseWhole`, which hands the digits to the engine's parser. `ShortStr` and
 * `ReadShort` both take their units from `Symbol`, so a change to the symbol tables alters what is
 * written and what can be read back together. Nothing here keeps state between calls.
 */
#include "framework/util/Numbers.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include <locale.h>

#include "engine/core/Log.h"
#include "engine/core/ParseNumber.h"
#include "engine/core/Strings.h"

namespace Util {
namespace {

constexpr std::array<std::string_view, 5> kShortSymbols{"", "K", "M", "B", "T"};
// No 'e', which would read as an exponent.
constexpr std::string_view kFirstLetters = "abcdfg";
constexpr int kAlphabet = 26;
// 5 + 6 * 26 = 161 units. That is more than doubles need: the largest double has unit 102, "dt".
constexpr int kSymbolCount = static_cast<int>(kShortSymbols.size() + kFirstLetters.size() * kAlphabet);

/// The unit for 1000 to the power of `index`.
std::string Symbol(int index) {
    // Past the short symbols the index counts letter pairs: 5 gives pair 0, "aa", and 31 gives
    // pair 26, "ba".
    const int pair = index - static_cast<int>(kShortSymbols.size());
    if (pair < 0) return std::string(kShortSymbols[index]);
    return {kFirstLetters[pair / kAlphabet], static_cast<char>('a' + pair % kAlphabet)};
}

double Pow10(int exponent) {
    return std::pow(10.0, exponent);
}

// Shifts the wanted decimals left of the point, rounds there and shifts back: 1.239 with 2
// decimals becomes 123.9, then 1.23 floored or 1.24 rounded.
double KeepDecimals(double num, int decimals, bool isFloor) {
    const double scale = Pow10(decimals);
    const double scaled = num * scale;
    // A number too large to scale has no decimals left to drop, so it comes back as it is. NaN
    // takes this way out too.
    if (!std::isfinite(scaled)) return num;
    return (isFloor ? std::floor(scaled) : RoundHalfEven(scaled)) / scale;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
    const bool hasSign = text.starts_with('+') || text.starts_with('-');
    // Keeps out a second sign, and the words for infinity and NaN.
    if (const auto body = text.substr(hasSign); body.empty() || !(IsDigit(body[0]) || body[0] == '.')) return {};
    // "+5" goes on as "5", while a minus stays with the number.
    if (text.starts_with('+')) text.remove_prefix(1);
    return engine::ParseNumber<Number>(text);
}

/// Drops the commas that follow a digit of the whole part.
std::string Ungrouped(std::string_view text) {
    const std::size_t wholeEnd = text.find_first_of(".eE");
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool separates = text[i] == ',' && i < wholeEnd && !plain.empty() && IsDigit(plain.back());
        if (!separates) plain += text[i];
    }
    return plain;
}

}  // namespace

std::string ShortStr(double num, bool showDecimal, bool isFloor) {
    if (std::isinf(num)) return "inf";
    // Negative numbers are below 1000 as well, so they are written without a unit whatever their
    // size.
    if (std::isnan(num) || num < 1000) return GeneralStr(KeepDecimals(num, showDecimal ? 2 : 0, isFloor));
    // 20000000000000000 has exponent 16, hence unit 5, "aa", and a figure of 20. The remainder 1
    // leaves 2 - 1 = 1 decimal, which keeps three significant digits.
    const int exponent = static_cast<int>(std::log10(num));
    const int unit = exponent / 3;
    return GeneralStr(KeepDecimals(num / Pow10(3 * unit), 2 - exponent % 3, isFloor)) + Symbol(unit);
}

std::string ShortStr(int num, bool isFloor) {
    return ShortStr(static_cast<double>(num), false, isFloor);
}

std::string PercentStr(double num) {
    return GeneralStr(RoundHalfEven(num * 100)) + "%";
}

std::string BytesToReadableValue(std::int64_t number) {
    double amount = static_cast<double>(number);
    for (const char* suffix : {" B", " KB", " MB", " GB", " TB", " PB"}) {
        // A negative amount stops at the first suffix and stays in bytes.
        if (amount < 1024) return GroupedStr(amount, 2) + suffix;
        amount /= 1024;
    }
    // From 1024 PB on, the plain count is given without a unit.
    return std::to_string(number);
}

std::string GeneralStr(double num) {
    return engine::GeneralText(num, 15);
}

std::string GeneralStr(float num) {
    return engine::GeneralText(num, 7);
}

std::string FixedStr(double num, int decimals) {
    if (!std::isfinite(num)) return GeneralStr(num);
    const double scale = Pow10(decimals);
    // Rounds before formatting, because the formatter alone would not take halves away from zero:
    // 0.125 with 2 decimals becomes 12.5, then 13, then 0.13.
    const double rounded = std::isfinite(num * scale) ? std::round(num * scale) / scale : num;
    // The comparison also catches negative zero, so -0.004 with 2 decimals reads "0.00" and not
    // "-0.00".
    return fmt::format("{:.{}f}", rounded == 0 ? 0.0 : rounded, decimals);
}

std::string GroupedStr(double num, int decimals) {
    std::string text = FixedStr(num, decimals);
    if (!std::isfinite(num)) return text;
    const std::size_t firstDigit = text.starts_with('-') ? 1 : 0;
    // Works leftwards from the point, or from the end without one: "1234567.89" gets commas at 4
    // and then at 1. Inserting there leaves the positions still to come unchanged. The limit
    // counts from the first digit, so "-123" gets no comma after its sign.
    for (std::size_t at = std::min(text.find('.'), text.size()); at > firstDigit + 3;) text.insert(at -= 3, ",");
    return text;
}

namespace {

/// A number with a unit of `ShortStr`, its figure read by `parse`.
template <class Parse>
std::optional<double> ReadShort(std::string_view numStr, Parse parse) {
    for (int unit = 0; unit < kSymbolCount; ++unit) {
        const std::string symbol = Symbol(unit);
        // Symbols go from one letter to two, so once one is too long for the text, the later ones
        // are as well.
        if (symbol.size() > numStr.size()) break;
        const std::size_t split = numStr.size() - symbol.size();
        if (!engine::EqualIgnoringCase(numStr.substr(split), symbol)) continue;
        // The largest units are infinite, and zero times that would be NaN.
        if (const std::optional<double> num = parse(numStr.substr(0, split)))
            return *num == 0 ? 0 : *num * std::pow(1000.0, unit);
    }
    return std::nullopt;
}

/// A figure beyond the doubles is infinite, and one too small for them is 0. "25 K" is no number.
std::optional<double> ParseBeyondDoubles(std::string_view text) {
    // `ParseDouble` trims by itself, so a space before the unit has to be turned away here.
    if (text != engine::Trim(text)) return std::nullopt;
    if (const auto num = ParseDouble(text)) return num;
    const std::string plain = Ungrouped(engine::Trim(text));
    if (const auto wide = ParseWhole<long double>(plain)) return static_cast<double>(*wide);
    // Beyond even the long doubles: the exponent says which way.
    const std::size_t exponent = plain.find_first_of("eE");
    // Both halves must be numbers on their own: "1e99999" splits into "1" and "99999" and gives
    // infinity, "1e-99999" gives 0.
    if (exponent == std::string::npos || !ParseWhole<long double>(plain.substr(0, exponent)) ||
        !ParseWhole<long>(plain.substr(exponent + 1)).has_value())
        return std::nullopt;
    if (plain[exponent + 1] == '-') return 0.0;
    return plain.starts_with('-') ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
}

}  // namespace

// `ParseDouble` trims the figure, so "25 K" is 25000 here, though `ParseShortNumber` refuses it.
double Str2Double(std::string_view numStr) {
    return ReadShort(numStr, [](std::string_view figure) { return ParseDouble(figure); }).value_or(0);
}

std::optional<double> ParseShortNumber(std::string_view numStr) {
    return ReadShort(engine::Trim(numStr), ParseBeyondDoubles);
}

int Str2Int(std::string_view numStr) {
    return TruncateToInt(Str2Double(numStr));
}

double Str2Float(std::string_view numStr) {
    const double num = Str2Double(numStr);
    // Multiplying by infinity keeps the sign. Smaller numbers are rounded to float precision,
    // though the result is a double.
    if (std::abs(num) > std::numeric_limits<float>::max()) return num * std::numeric_limits<double>::infinity();
    return static_cast<float>(num);
}

bool TryDoubleParse(std::string_view str, double& value) {
    const auto parsed = ParseDouble(str);
    if (!parsed) engine::Log::Error("{} Error:not a number", str);
    // Overwrites the caller's value on failure too, so a default put there beforehand is lost.
    value = parsed.value_or(0);
    return parsed.has_value();
}

std::optional<double> ParseDouble(std::string_view text) {
    return ParseWhole<double>(Ungrouped(engine::Trim(text)));
}

std::optional<double> ParseDoubleToNearest(std::string_view text) {
    if (const auto number = ParseDouble(text)) return number;
    std::string plain = Ungrouped(engine::Trim(text));
    if (plain.starts_with('+')) plain.erase(0, 1);
    const std::string_view body = std::string_view(plain).substr(plain.starts_with('-'));
    if (body.empty() || !(IsDigit(body[0]) || body[0] == '.')) return {};
    double ignored = 0;
    const char* end = plain.data() + plain.size();
    const auto [stop, error] = std::from_chars(plain.data(), end, ignored);
    // Goes on only when the whole text has the form of a number and its size alone was the
    // trouble. `from_chars` doesn't store a value in that case, which is why the text is read a
    // second time.
    if (error != std::errc::result_out_of_range || stop != end) return {};

    // The nearest, infinity or 0, read with the decimal point whatever the process's locale.
    const locale_t plainC = newlocale(LC_ALL_MASK, "C", locale_t{});
    const double nearest = strtod_l(plain.c_str(), nullptr, plainC);
    freelocale(plainC);
    return nearest;
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseWhole<float>(Ungrouped(engine::Trim(text)));
}

std::optional<int> ParseInt(std::string_view text) {
    // Group commas are not dropped for the whole number types, unlike in `ParseFloat`.
    return ParseWhole<int>(engine::Trim(text));
}

std::optional<std::int64_t> ParseLong(std::string_view text) {
    return ParseWhole<std::int64_t>(engine::Trim(text));
}

int TruncateToInt(double num) {
    using Limits = std::numeric_limits<int>;
    // NaN is sorted out first because `clamp` would let it through, and casting it to int is
    // undefined. 3e9 gives 2147483647 and -2.7 gives -2.
    return std::isnan(num) ? 0 : static_cast<int>(std::clamp<double>(num, Limits::min(), Limits::max()));
}

double RoundHalfEven(double num) {
    // `nearbyint` follows the thread's rounding mode. Under the default one 2.5 gives 2 and 3.5
    // gives 4.
    return std::nearbyint(num);
}

double Retain(double num, int digits) {
    if (num == 0 || !std::isfinite(num)) return num;
    const double size = std::abs(num);
    const int magnitude = static_cast<int>(std::log10(size));
    // With 3 digits, 12.345 has magnitude 1 and keeps 1 decimal: 12.3. Below 1 the cast cuts the
    // logarithm toward zero, so 0.01234 has magnitude -1 and needs the full 3 + 1 = 4 decimals:
    // 0.0123.
    const int decimals = (size > 1 ? digits - 1 : digits) - magnitude;
    if (decimals >= 0) return KeepDecimals(num, decimals, false);
    const double step = Pow10(-decimals);
    // 1239 with 3 digits has -1 decimals, so the step is 10 and the result 1230.
    return std::trunc(num / step) * step;
}

}  // namespace Util
