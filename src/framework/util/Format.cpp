/*
 * Fills numbered placeholders in a text, all or nothing. `TryFormat` finds the braces, `Fill`
 * splits index from style, and `ArgWriter` picks the writing by the argument's type. A failure at
 * any step travels up as an empty optional, and `FormatList` then returns the text unchanged.
 */
#include "framework/util/Format.h"

#include <algorithm>
#include <optional>

#include "framework/util/Numbers.h"

namespace Util {
namespace {

constexpr int kMostDigits = 99;

/// A picture such as "0.0#" or ".00": '0' is a digit that always shows, and '#' one that shows unless it is zero.
std::optional<std::string> ByPicture(double number, std::string_view picture) {
    const std::size_t point = std::min(picture.find('.'), picture.size());
    const std::string_view whole = picture.substr(0, point);
    // The clamp to the size gives an empty fraction when the picture has no point.
    const std::string_view fraction = picture.substr(std::min(point + 1, picture.size()));
    if (picture.size() > kMostDigits || whole.find_first_not_of("0#") != std::string_view::npos ||
        fraction.find_first_not_of("0#") != std::string_view::npos) {
        return std::nullopt;
    }

    std::string text = FixedStr(number, static_cast<int>(fraction.size()));
    // Works from the right and stops at the first '0' of the picture or the first digit that is
    // not zero. With "0.0#", 2.5 goes from "2.50" to "2.5", and 2 from "2.00" to "2.0".
    for (auto digit = fraction.rbegin(); digit != fraction.rend() && *digit == '#' && text.back() == '0'; ++digit) {
        text.pop_back();
    }
    // With ".##", 2 has become "2." by now and ends as "2".
    if (text.back() == '.') text.pop_back();

    const std::size_t start = text.starts_with('-') ? 1 : 0;
    // A lone leading zero goes first, so that the picture alone decides whether it shows: 0.5
    // becomes ".50" by ".00", but gets its zero back below by "0.0".
    if (text[start] == '0') text.erase(start, 1);
    const std::size_t shown = std::min(text.find('.'), text.size()) - start;
    const auto wanted = static_cast<std::size_t>(std::ranges::count(whole, '0'));
    // Zeros go in after the sign: by "000", 7 becomes "007" and -7 becomes "-007".
    if (shown < wanted) text.insert(start, wanted - shown, '0');
    return text;
}

std::optional<std::string> ByStyle(double number, std::string_view style) {
    // Letters are no part of a picture, so letter styles get past this. An empty style is taken as
    // a picture, which keeps `style[0]` below within range.
    if (auto text = ByPicture(number, style)) return text;
    const bool bare = style.size() == 1;
    const auto digits = bare ? std::optional(2) : ParseInt(style.substr(1));
    if (!digits || *digits < 0 || *digits > kMostDigits) return std::nullopt;
    switch (style[0]) {
        case 'F':
        case 'f': return FixedStr(number, *digits);
        case 'N':
        case 'n': return GroupedStr(number, *digits);
        case 'P':
        case 'p': return GroupedStr(number * 100, *digits) + "%";
        case 'D':
        // Written as a picture of zeros: "D3" turns 7 into "007". A bare D and "D0" both mean one
        // digit.
        case 'd': return ByPicture(number, std::string(bare ? 1 : std::max(*digits, 1), '0'));
        default: return std::nullopt;
    }
}

struct ArgWriter {
    std::string_view style;

    // Text ignores any style.
    std::optional<std::string> operator()(const std::string& text) const { return text; }
    std::optional<std::string> operator()(std::int64_t number) const {
        return style.empty() ? std::to_string(number) : ByStyle(static_cast<double>(number), style);
    }
    std::optional<std::string> operator()(std::floating_point auto number) const {
        return style.empty() ? GeneralStr(number) : ByStyle(number, style);
    }
};

/// `placeholder` is what stands between the braces.
std::optional<std::string> Fill(std::string_view placeholder, std::span<const FormatArg> args) {
    // "1:F1" gives index 1 and style "F1"; without a colon the style is empty.
    const std::size_t colon = std::min(placeholder.find(':'), placeholder.size());
    const auto index = ParseInt(placeholder.substr(0, colon));
    if (!index || *index < 0 || *index >= std::ssize(args)) return std::nullopt;
    return std::visit(ArgWriter{placeholder.substr(std::min(colon + 1, placeholder.size()))}, args[*index].value);
}

std::optional<std::string> TryFormat(std::string_view rest, std::span<const FormatArg> args) {
    std::string text;
    for (std::size_t brace; (brace = rest.find_first_of("{}")) != std::string_view::npos;) {
        text += rest.substr(0, brace);
        rest.remove_prefix(brace);
        // A doubled brace stands for one, so "{{0}}" comes out as "{0}" and no argument is used.
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            text += rest[0];
            rest.remove_prefix(2);
            continue;
        }
        const std::size_t close = rest.find('}');
        // `rest` starts at the brace: 0 means a stray closing brace, and no match an opening one
        // that is never closed.
        if (close == 0 || close == std::string_view::npos) return std::nullopt;
        const auto filled = Fill(rest.substr(1, close - 1), args);
        if (!filled) return std::nullopt;
        // Filled text is not scanned again, so braces inside an argument come out as they are.
        text += *filled;
        rest.remove_prefix(close + 1);
    }
    return text += rest;
}

}  // namespace

std::string FormatList(std::string_view format, std::span<const FormatArg> args) {
    return TryFormat(format, args).value_or(std::string(format));
}

}  // namespace Util
