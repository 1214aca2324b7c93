/*
 * Handles text byte by byte with fixed ASCII and UTF-8 ranges. Trim and Split return views into
 * the caller's text, which must outlive them. The functions that change or build text return
 * strings of their own.
 */
#include "engine/core/Strings.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

char Lower(char c) {
    // Bytes outside A to Z, those of multibyte characters included, pass unchanged.
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(kBlanks);
    // For blank or empty text, an empty view at the end of the same buffer.
    if (first == std::string_view::npos) return text.substr(text.size());
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), Lower);
    return lower;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

bool IsUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        // The lead byte gives the length. 0x80 to 0xBF only continue a character, 0xC0 and 0xC1
        // could only start overlong forms, and from 0xF5 on the value would be too large, so these
        // give 0.
        const int length = lead < 0x80                   ? 1
                           : lead >= 0xC2 && lead < 0xE0 ? 2
                           : lead >= 0xE0 && lead < 0xF0 ? 3
                           : lead >= 0xF0 && lead < 0xF5 ? 4
                                                         : 0;
        if (length == 0 || at + length > text.size()) return false;
        // Keeps the payload bits of the lead. For E2 82 AC the length is 3 and the mask 0x0F,
        // which leaves 2; the next bytes make it 0x82 and then 0x20AC.
        char32_t character = length == 1 ? lead : lead & (0x7Fu >> length);
        for (int i = 1; i < length; ++i) {
            const auto next = static_cast<unsigned char>(text[at + i]);
            if ((next & 0xC0) != 0x80) return false;
            character = character << 6 | (next & 0x3Fu);
        }
        // The shortest form only, and no surrogate or character beyond the last.
        constexpr std::array<char32_t, 5> kLeast{0, 0, 0x80, 0x800, 0x10000};
        // E0 80 80, for example, decodes to 0, which is below the 0x800 that three bytes must
        // reach.
        if (character < kLeast[length] || (character >= 0xD800 && character < 0xE000) || character > 0x10FFFF)
            return false;
        at += length;
    }
    return true;
}

std::string JoinAsList(const std::vector<std::string>& items) {
    std::string list;
    for (std::size_t item = 0; item < items.size(); ++item) {
        if (item > 0) list += item + 1 == items.size() ? " and " : ", ";
        list += items[item];
    }
    return list;
}

// The separator must not be empty, since the loop advances by moving past it. "a,,b" gives "a", ""
// and "b", or only "a" and "b" with Drop. Empty text gives one empty part with Keep and none with
// Drop.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator, EmptyParts empty) {
    std::vector<std::string_view> parts;
    while (true) {
        const auto end = text.find(separator);
        const std::string_view part = text.substr(0, end);
        if (!part.empty() || empty == EmptyParts::Keep) parts.push_back(part);
        if (end == std::string_view::npos) return parts;
        text.remove_prefix(end + separator.size());
    }
}

std::string GeneralText(double number, int digits) {
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
    // Catches negative zero too, which would otherwise come out as "-0".
    if (number == 0) return "0";
    // The digits must fit: 17 of them need at most 24 characters with sign, point and exponent.
    std::array<char, 32> text;
    char* end = std::to_chars(text.begin(), text.end(), number, std::chars_format::general, digits).ptr;
    std::replace(text.begin(), end, 'e', 'E');
    return {text.begin(), end};
}

}  // namespace engine
