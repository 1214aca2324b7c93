#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Numbers as text and back. '.' is the decimal point and ',' the group separator on every machine.
namespace Util {

/// Three significant digits and a unit from 1000 on, as in "1.23K" or "20aa". Below that a whole number, or two
/// decimals at most with `showDecimal`.
std::string ShortStr(double num, bool showDecimal, bool isFloor);
std::string ShortStr(int num, bool isFloor);
/// 0.125 gives "12%".
std::string PercentStr(double num);
/// 1536 gives "1.50 KB".
std::string BytesToReadableValue(std::int64_t number);

/// At most 15 significant digits and no trailing zeros; "1E+15" and "1E-05" are the first with an exponent.
std::string GeneralStr(double num);
/// The same with 7 digits.
std::string GeneralStr(float num);
/// Halves round away from zero.
std::string FixedStr(double num, int decimals);
/// `FixedStr` with group separators.
std::string GroupedStr(double num, int decimals);

/// Reads a plain number or one with a unit of `ShortStr` in either case; 0 for anything else.
double Str2Double(std::string_view numStr);
int Str2Int(std::string_view numStr);
double Str2Float(std::string_view numStr);
/// Like `Str2Double`, but nothing for a text that is no number, and a number beyond the doubles is infinite.
std::optional<double> ParseShortNumber(std::string_view numStr);
/// Without units. A failure is logged and gives 0.
bool TryDoubleParse(std::string_view str, double& value);

/// The whole text but for white space around it; nothing when it is no number or beyond the type's range.
std::optional<double> ParseDouble(std::string_view text);
/// As `ParseDouble`, but a number beyond the range of a double is the nearest there is: infinity, or 0.
std::optional<double> ParseDoubleToNearest(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseLong(std::string_view text);

/// Toward zero. Unlike a cast it is safe for any value: it saturates, and NaN gives 0.
int TruncateToInt(double num);
double RoundHalfEven(double num);
/// `digits` significant digits: rounded right of the decimal point, cut left of it.
double Retain(double num, int digits);

inline int SelectMax(int one, int two) {
    return std::max(one, two);
}

inline int SelectMin(int one, int two) {
    return std::min(one, two);
}

}  // namespace Util
