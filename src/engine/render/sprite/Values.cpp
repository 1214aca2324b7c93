/*
 * Turns the text of single attribute values into numbers, lengths, fractions, keywords, colours
 * and references, and throws a `Fault` that names the attribute where the text doesn't fit.
 * Numbers go through `Scanner::Number`, which alone decides where a number ends and bounds its
 * size; `Measured` adds units on top of it, and the lengths and the hue of a colour are built on
 * that. `ColourOf` and `ReferenceOf` also have an empty result, which is an answer to the caller
 * and not a failure.
 */
#include "engine/render/sprite/Values.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <numbers>

#include <fmt/format.h>

#include "engine/core/Strings.h"
#include "engine/render/Sprite.h"

namespace engine::sprite {

// Only the first letter counts, and `u` takes "a", as in "a use".
std::string_view Article(std::string_view name) {
    return !name.empty() && std::string_view("aeioAEIO").find(name[0]) != std::string_view::npos ? "an" : "a";
}

// Makes text from a sprite fit for a message: at most 40 bytes of it, with a `?` for each byte
// that can't be printed, and dots where more was cut off.
std::string Shown(std::string_view value) {
    std::string shown;
    for (const char c : value.substr(0, 40)) shown += std::isprint(static_cast<unsigned char>(c)) ? c : '?';
    return value.size() > 40 ? shown + "..." : shown;
}

Fault Unreadable(std::string_view name, std::string_view value, std::string_view what) {
    return {fmt::format("its {} is \"{}\", which is not {}", name, Shown(value), what)};
}

std::string Written(double number) {
    // Also catches negative zero, which `to_chars` would write as `-0`.
    if (number == 0) return "0";
    std::array<char, 32> text;
    // Without a format or precision, `to_chars` gives the shortest text that reads back as the
    // same double. That takes at most 24 characters, so 32 are enough.
    char* end = std::to_chars(text.data(), text.data() + text.size(), number).ptr;
    return std::string(text.data(), end);
}

// Finds the end of the number by hand, then has `from_chars` convert just that span. `mAt` is left
// on the first character after it, where the caller can go on with a unit or another number:
// `1.5.5` reads as 1.5 and then .5.
double Scanner::Number() {
    SkipBlanks();
    const std::size_t start = mAt;
    if (mAt < mText.size() && (mText[mAt] == '+' || mText[mAt] == '-')) ++mAt;
    const std::size_t digits = mAt;
    Digits();
    if (mAt < mText.size() && mText[mAt] == '.') {
        ++mAt;
        Digits();
    }
    // At least one digit must have been read: `.5` and `5.` are numbers, but a lone sign or point
    // is not.
    if (mAt == digits || (mAt == digits + 1 && mText[digits] == '.')) throw NotA("a number");
    // An `e` belongs to the number only if a digit follows it, with or without a sign between. In
    // `2em` it does not, so the number is 2 and `em` is left to be read as a unit.
    if (mAt < mText.size() && (mText[mAt] == 'e' || mText[mAt] == 'E') && mAt + 1 < mText.size() &&
        (std::isdigit(static_cast<unsigned char>(mText[mAt + 1])) ||
         ((mText[mAt + 1] == '+' || mText[mAt + 1] == '-') && mAt + 2 < mText.size() &&
          std::isdigit(static_cast<unsigned char>(mText[mAt + 2]))))) {
        // Steps over the `e` and the sign or first digit after it; `Digits` takes the rest.
        mAt += 2;
        Digits();
    }
    std::string_view text = mText.substr(start, mAt - start);
    // `from_chars` accepts a leading minus but not a leading plus.
    const std::string_view unsigned_ = text.starts_with('+') ? text.substr(1) : text;
    double number = 0;
    const auto [end, error] = std::from_chars(unsigned_.data(), unsigned_.data() + unsigned_.size(), number);
    if (error == std::errc::result_out_of_range) {
        // Too small to tell from 0 is 0; too large is beyond the bound.
        const std::size_t exponent = text.find_first_of("eE");
        if (exponent != std::string_view::npos && text[exponent + 1] == '-') return 0;
        // `from_chars` leaves `number` at 0 when the value is out of range, so it is set to
        // infinity for the check below to refuse.
        number = HUGE_VAL;
    }
    // Put as a negation so that a NaN, for which each comparison is false, would be refused as
    // well.
    if (!(std::abs(number) <= Sprite::kLargestNumber)) {
        throw Fault{fmt::format("its {} holds the number {}, beyond {}", mName, Shown(text),
                                GeneralText(Sprite::kLargestNumber, 6))};
    }
    return number;
}

// `Number` either moves past at least one digit or throws, so the loop can't stand still.
std::vector<double> Scanner::Numbers() {
    std::vector<double> numbers;
    while (!AtEnd()) {
        numbers.push_back(Number());
        SkipSeparator();
    }
    return numbers;
}

double NumberOf(std::string_view name, std::string_view value) {
    Scanner scanner(name, value);
    const double number = scanner.Number();
    // `Number` stops after the 12 of `12px` without complaint, so what is left has to be checked
    // here.
    scanner.ExpectEnd("a number");
    return number;
}

namespace {

/// The parts of a value within its unit or function, split as CSS splits them: by commas, by blanks, and a slash
/// before an alpha.
std::vector<std::string_view> Arguments(std::string_view inside) {
    // `255 0 0 / 50%` gives five parts, the slash being one of its own, and `255,0,0,.5` gives
    // four. A run of blanks and commas divides only once. The parts are views into `inside`.
    std::vector<std::string_view> parts;
    std::size_t at = 0;
    while (at < inside.size()) {
        while (at < inside.size() && std::strchr(" \t\r\n,", inside[at])) ++at;
        if (at == inside.size()) break;
        if (inside[at] == '/') {
            parts.push_back(inside.substr(at++, 1));
            continue;
        }
        const std::size_t start = at;
        while (at < inside.size() && !std::strchr(" \t\r\n,/", inside[at])) ++at;
        parts.push_back(inside.substr(start, at - start));
    }
    return parts;
}

/// A number that may end in one of `units`, each worth so much of the number's own unit.
double Measured(std::string_view name, std::string_view value,
                std::initializer_list<std::pair<std::string_view, double>> units, std::string_view what) {
    Scanner scanner(name, Trim(value));
    const double number = scanner.Number();
    const std::string_view unit = scanner.Rest();
    // A bare number passes, and counts as already being in the target unit.
    if (unit.empty()) return number;
    for (const auto& [known, worth] : units) {
        if (unit != known) continue;
        // `Number` checked the figure as written, but a unit can carry it over the bound: in
        // inches it grows 96 times.
        if (!(std::abs(number * worth) <= Sprite::kLargestNumber)) {
            throw Fault{fmt::format("its {} is {}, beyond {}", name, Shown(Trim(value)),
                                    GeneralText(Sprite::kLargestNumber, 6))};
        }
        return number * worth;
    }
    throw scanner.NotA(what);
}

/// A channel of `rgb()`, from 0 to 255 or a percentage.
std::uint8_t Channel(std::string_view name, std::string_view part) {
    // 100% stands for 255, so `20%` gives 51. Values outside the range are clamped and not
    // refused: 300 gives 255.
    const double channel =
        part.ends_with('%') ? NumberOf(name, part.substr(0, part.size() - 1)) * 2.55 : NumberOf(name, part);
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0, 255.0)));
}

Colour FromHsl(double hue, double saturation, double lightness) {
    // The inner `fmod` keeps the sign of the hue, so a turn is added and taken off again to bring
    // it into 0 to 360. It is then counted in steps of 30 degrees: -90 becomes 270, which is 9.
    hue = std::fmod(std::fmod(hue, 360) + 360, 360) / 30;
    // The furthest that a channel may lie from the lightness without leaving 0 to 1. It is 0 for a
    // grey, and for black and white.
    const double a = saturation * std::min(lightness, 1 - lightness);
    // The three channels follow one curve, read at offsets 0, 8 and 4 for red, green and blue. For
    // a hue of 120 with full saturation and half lightness, the hue is 4 and `a` is 0.5. Red has
    // `k` 4 and gets 0.5 - 0.5 = 0, green has `k` 0 and gets 0.5 + 0.5 = 1, blue has `k` 8 and
    // gets 0, which makes 0, 255, 0.
    const auto channel = [&](double n) {
        const double k = std::fmod(n + hue, 12);
        const double value = lightness - a * std::clamp(std::min(k - 3, 9 - k), -1.0, 1.0);
        return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0, 1.0) * 255));
    };
    return {channel(0), channel(8), channel(4)};
}

/// The named colours of CSS, as 0xrrggbb.
const std::map<std::string, std::uint32_t, std::less<>>& ColourNames() {
    // Built once, on the first call. The keys are in lower case, so a name must be lowered before
    // it is looked up.
    static const std::map<std::string, std::uint32_t, std::less<>> names = {
        {"aliceblue", 0xf0f8ff},
        {"antiquewhite", 0xfaebd7},
        {"aqua", 0x00ffff},
        {"aquamarine", 0x7fffd4},
        {"azure", 0xf0ffff},
        {"beige", 0xf5f5dc},
        {"bisque", 0xffe4c4},
        {"black", 0x000000},
        {"blanchedalmond", 0xffebcd},
        {"blue", 0x0000ff},
        {"blueviolet", 0x8a2be2},
        {"brown", 0xa52a2a},
        {"burlywood", 0xdeb887},
        {"cadetblue", 0x5f9ea0},
        {"chartreuse", 0x7fff00},
        {"chocolate", 0xd2691e},
        {"coral", 0xff7f50},
        {"cornflowerblue", 0x6495ed},
        {"cornsilk", 0xfff8dc},
        {"crimson", 0xdc143c},
        {"cyan", 0x00ffff},
        {"darkblue", 0x00008b},
        {"darkcyan", 0x008b8b},
        {"darkgoldenrod", 0xb8860b},
        {"darkgray", 0xa9a9a9},
        {"darkgreen", 0x006400},
        {"darkgrey", 0xa9a9a9},
        {"darkkhaki", 0xbdb76b},
        {"darkmagenta", 0x8b008b},
        {"darkolivegreen", 0x556b2f},
        {"darkorange", 0xff8c00},
        {"darkorchid", 0x9932cc},
        {"darkred", 0x8b0000},
        {"darksalmon", 0xe9967a},
        {"darkseagreen", 0x8fbc8f},
        {"darkslateblue", 0x483d8b},
        {"darkslategray", 0x2f4f4f},
        {"darkslategrey", 0x2f4f4f},
        {"darkturquoise", 0x00ced1},
        {"darkviolet", 0x9400d3},
        {"deeppink", 0xff1493},
        {"deepskyblue", 0x00bfff},
        {"dimgray", 0x696969},
        {"dimgrey", 0x696969},
        {"dodgerblue", 0x1e90ff},
        {"firebrick", 0xb22222},
        {"floralwhite", 0xfffaf0},
        {"forestgreen", 0x228b22},
        {"fuchsia", 0xff00ff},
        {"gainsboro", 0xdcdcdc},
        {"ghostwhite", 0xf8f8ff},
        {"gold", 0xffd700},
        {"goldenrod", 0xdaa520},
        {"gray", 0x808080},
        {"green", 0x008000},
        {"greenyellow", 0xadff2f},
        {"grey", 0x808080},
        {"honeydew", 0xf0fff0},
        {"hotpink", 0xff69b4},
        {"indianred", 0xcd5c5c},
        {"indigo", 0x4b0082},
        {"ivory", 0xfffff0},
        {"khaki", 0xf0e68c},
        {"lavender", 0xe6e6fa},
        {"lavenderblush", 0xfff0f5},
        {"lawngreen", 0x7cfc00},
        {"lemonchiffon", 0xfffacd},
        {"lightblue", 0xadd8e6},
        {"lightcoral", 0xf08080},
        {"lightcyan", 0xe0ffff},
        {"lightgoldenrodyellow", 0xfafad2},
        {"lightgray", 0xd3d3d3},
        {"lightgreen", 0x90ee90},
        {"lightgrey", 0xd3d3d3},
        {"lightpink", 0xffb6c1},
        {"lightsalmon", 0xffa07a},
        {"lightseagreen", 0x20b2aa},
        {"lightskyblue", 0x87cefa},
        {"lightslategray", 0x778899},
        {"lightslategrey", 0x778899},
        {"lightsteelblue", 0xb0c4de},
        {"lightyellow", 0xffffe0},
        {"lime", 0x00ff00},
        {"limegreen", 0x32cd32},
        {"linen", 0xfaf0e6},
        {"magenta", 0xff00ff},
        {"maroon", 0x800000},
        {"mediumaquamarine", 0x66cdaa},
        {"mediumblue", 0x0000cd},
        {"mediumorchid", 0xba55d3},
        {"mediumpurple", 0x9370db},
        {"mediumseagreen", 0x3cb371},
        {"mediumslateblue", 0x7b68ee},
        {"mediumspringgreen", 0x00fa9a},
        {"mediumturquoise", 0x48d1cc},
        {"mediumvioletred", 0xc71585},
        {"midnightblue", 0x191970},
        {"mintcream", 0xf5fffa},
        {"mistyrose", 0xffe4e1},
        {"moccasin", 0xffe4b5},
        {"navajowhite", 0xffdead},
        {"navy", 0x000080},
        {"oldlace", 0xfdf5e6},
        {"olive", 0x808000},
        {"olivedrab", 0x6b8e23},
        {"orange", 0xffa500},
        {"orangered", 0xff4500},
        {"orchid", 0xda70d6},
        {"palegoldenrod", 0xeee8aa},
        {"palegreen", 0x98fb98},
        {"paleturquoise", 0xafeeee},
        {"palevioletred", 0xdb7093},
        {"papayawhip", 0xffefd5},
        {"peachpuff", 0xffdab9},
        {"peru", 0xcd853f},
        {"pink", 0xffc0cb},
        {"plum", 0xdda0dd},
        {"powderblue", 0xb0e0e6},
        {"purple", 0x800080},
        {"rebeccapurple", 0x663399},
        {"red", 0xff0000},
        {"rosybrown", 0xbc8f8f},
        {"royalblue", 0x4169e1},
        {"saddlebrown", 0x8b4513},
        {"salmon", 0xfa8072},
        {"sandybrown", 0xf4a460},
        {"seagreen", 0x2e8b57},
        {"seashell", 0xfff5ee},
        {"sienna", 0xa0522d},
        {"silver", 0xc0c0c0},
        {"skyblue", 0x87ceeb},
        {"slateblue", 0x6a5acd},
        {"slategray", 0x708090},
        {"slategrey", 0x708090},
        {"snow", 0xfffafa},
        {"springgreen", 0x00ff7f},
        {"steelblue", 0x4682b4},
        {"tan", 0xd2b48c},
        {"teal", 0x008080},
        {"thistle", 0xd8bfd8},
        {"tomato", 0xff6347},
        {"turquoise", 0x40e0d0},
        {"violet", 0xee82ee},
        {"wheat", 0xf5deb3},
        {"white", 0xffffff},
        {"whitesmoke", 0xf5f5f5},
        {"yellow", 0xffff00},
        {"yellowgreen", 0x9acd32},
    };
    return names;
}

}  // namespace

// The result is in pixels: `12pt` is 12 * 96 / 72 = 16. An `em` is a fixed 16, whatever font size
// is in force. A percentage is refused here, as there is nothing to take it of.
double LengthOf(std::string_view name, std::string_view value) {
    // 96 px to the inch.
    return Measured(
        name, value,
        {{"px", 1}, {"pt", 96.0 / 72}, {"pc", 16}, {"mm", 96 / 25.4}, {"cm", 96 / 2.54}, {"in", 96}, {"em", 16}},
        "a length");
}

// Takes a percentage of `whole`, so `25%` of 64 is 16, and leaves other values to the overload
// without it.
double LengthOf(std::string_view name, std::string_view value, double whole) {
    const std::string_view trimmed = Trim(value);
    if (trimmed.ends_with('%')) return NumberOf(name, trimmed.substr(0, trimmed.size() - 1)) / 100 * whole;
    return LengthOf(name, trimmed);
}

double FractionOf(std::string_view name, std::string_view value) {
    const std::string_view trimmed = Trim(value);
    const double fraction =
        trimmed.ends_with('%') ? NumberOf(name, trimmed.substr(0, trimmed.size() - 1)) / 100 : NumberOf(name, trimmed);
    // Out of range is clamped and not refused: `150%` gives 1 and `-0.2` gives 0.
    return std::clamp(fraction, 0.0, 1.0);
}

// Returns the position of the match in `words`, so a caller that turns it into an enum must list
// the words in the enum's order. Case counts in the comparison.
int KeywordOf(std::string_view name, std::string_view value, std::initializer_list<std::string_view> words) {
    const std::string_view trimmed = Trim(value);
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (trimmed == words.begin()[i]) return static_cast<int>(i);
    }
    throw Unreadable(name, value, fmt::format("one of {}", fmt::join(words, ", ")));
}

// An empty result stands for `currentColor`, which the caller has to resolve; text that is no
// colour throws. The views taken below point into `lower`, which therefore has to stay unchanged
// until the end.
std::optional<Colour> ColourOf(std::string_view name, std::string_view value) {
    const std::string lower = ToLower(Trim(value));
    if (lower == "currentcolor") return std::nullopt;
    if (lower == "transparent") return Colour{.alpha = 0};
    if (const auto named = ColourNames().find(lower); named != ColourNames().end()) {
        // Each cast keeps the lowest 8 bits: orange, 0xffa500, gives 0xff, then 0xa5 out of
        // 0xffa5, then 0x00, which is 255, 165, 0.
        const std::uint32_t rgb = named->second;
        return Colour{static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                      static_cast<std::uint8_t>(rgb)};
    }
    const auto notAColour = [&] { return Unreadable(name, value, "a colour"); };
    if (lower.starts_with('#')) {
        const std::string_view digits = std::string_view(lower).substr(1);
        // Checked before `hex` runs, since `stoi` would throw an exception of its own, and not a
        // `Fault`, on text without a hex digit.
        if (!std::ranges::all_of(digits, [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; })) {
            throw notAColour();
        }
        const auto hex = [&](std::size_t at, std::size_t length) {
            // A short form doubles its digit, so `#f80` reads as ff, 88 and 00, the same as
            // `#ff8800`.
            const std::string pair = length == 1 ? std::string(2, digits[at]) : std::string(digits.substr(at, 2));
            return static_cast<std::uint8_t>(std::stoi(pair, nullptr, 16));
        };
        const std::size_t length = digits.size() <= 4 ? 1 : 2;
        // Must come before the first call of `hex`, which indexes the digits without looking at
        // how many there are.
        if (digits.size() != 3 && digits.size() != 4 && digits.size() != 6 && digits.size() != 8) throw notAColour();
        Colour colour{hex(0, length), hex(length, length), hex(2 * length, length)};
        // The fourth pair is scaled from 0 to 255 down to 0 to 1: `#ff000080` has an alpha of 128
        // / 255, about 0.5.
        if (digits.size() == 4 || digits.size() == 8) colour.alpha = hex(3 * length, length) / 255.0;
        return colour;
    }
    const std::size_t open = lower.find('(');
    if (open == std::string::npos || !lower.ends_with(')')) throw notAColour();
    const std::string_view function = std::string_view(lower).substr(0, open);
    std::vector<std::string_view> parts = Arguments(std::string_view(lower).substr(open + 1, lower.size() - open - 2));
    // The alpha follows a slash, or is a fourth argument with commas.
    std::optional<std::string_view> alpha;
    // Commas anywhere choose the older syntax, where the alpha is a fourth argument. Without them
    // it needs a slash, so `rgb(255 0 0 / 50%)` and `rgb(255,0,0,.5)` pass, while `rgb(255 0 0
    // .5)` keeps four parts and is refused below.
    const bool commas = lower.find(',') != std::string::npos;
    if (parts.size() == 5 && parts[3] == "/" && !commas) {
        alpha = parts[4];
        parts.resize(3);
    } else if (parts.size() == 4 && parts[3] != "/" && commas) {
        alpha = parts[3];
        parts.resize(3);
    }
    if (parts.size() != 3 || std::ranges::count(parts, "/") > 0) throw notAColour();
    Colour colour;
    // Both spellings take an alpha or go without one, and so do the two of `hsl`.
    if (function == "rgb" || function == "rgba") {
        colour = {Channel(name, parts[0]), Channel(name, parts[1]), Channel(name, parts[2])};
    } else if (function == "hsl" || function == "hsla") {
        // Brings the hue to degrees, which a bare number already is: `0.5turn` is 180.
        const double hue = Measured(
            name, parts[0], {{"deg", 1}, {"grad", 0.9}, {"rad", 180 / std::numbers::pi}, {"turn", 360}}, "a colour");
        // A saturation or a lightness is a percentage, or a number of them.
        const auto percent = [&](std::string_view part) {
            // `50%` and `50` both give 0.5.
            return part.ends_with('%') ? FractionOf(name, part) : std::clamp(NumberOf(name, part) / 100, 0.0, 1.0);
        };
        colour = FromHsl(hue, percent(parts[1]), percent(parts[2]));
    } else {
        throw notAColour();
    }
    // Comes last because the assignments above replace the whole colour, its alpha included.
    if (alpha) colour.alpha = FractionOf(name, *alpha);
    return colour;
}

// Empty when the value isn't a `url(...)`, so the caller can go on to read it as something else.
// Once it starts as one, it must name an id within the drawing: `url('#glow')` gives `glow`, and a
// file or a web address throws.
std::optional<std::string> ReferenceOf(std::string_view name, std::string_view value) {
    const std::string_view trimmed = Trim(value);
    if (!trimmed.starts_with("url(")) return std::nullopt;
    const std::size_t close = trimmed.find(')');
    // Without a closing parenthesis the target is left empty, which the check for a local id then
    // refuses.
    std::string_view target = close == std::string_view::npos ? "" : Trim(trimmed.substr(4, close - 4));
    // The length is tested so that a lone quote can't serve as both the opening and the closing
    // one.
    if (target.size() >= 2 && (target[0] == '\'' || target[0] == '"') && target.back() == target[0]) {
        target = target.substr(1, target.size() - 2);
    }
    const bool local = target.size() > 1 && target[0] == '#' && std::ranges::all_of(target.substr(1), [](char c) {
                           return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.';
                       });
    if (!local) throw Fault{fmt::format("its {} refers to something outside it, which a sprite may not", name)};
    // A string of its own, without the `#`, so it doesn't depend on how long `value` lives.
    return std::string(target.substr(1));
}

}  // namespace engine::sprite
