#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Plain ASCII text handling that never depends on the machine's locale.
namespace engine {

std::string_view Trim(std::string_view text);
std::string ToLower(std::string_view text);
bool EqualIgnoringCase(std::string_view a, std::string_view b);
/// Whether the text is well-formed UTF-8: no stray or missing continuation byte, no overlong form, no surrogate and
/// nothing beyond U+10FFFF.
bool IsUtf8(std::string_view text);

enum class EmptyParts { Keep, Drop };
std::vector<std::string_view> Split(std::string_view text, std::string_view separator,
                                    EmptyParts empty = EmptyParts::Keep);
/// "a", "a and b", "a, b and c".
std::string JoinAsList(const std::vector<std::string>& items);

/// The general form of a number: at most `digits` significant digits and no trailing zeros, and an exponent from
/// 10^digits on and below 10^-4, as in "1E+15" and "1E-05" for 15 digits.
std::string GeneralText(double number, int digits);

}  // namespace engine
