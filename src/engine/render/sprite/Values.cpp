#include "engine/render/sprite/Values.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>

#include <fmt/format.h>

#include "engine/core/Strings.h"
#include "engine/render/Sprite.h"

namespace engine::sprite {

std::string_view Article(std::string_view name) {
    return !name.empty() && std::string_view("aeioAEIO").find(name[0]) != std::string_view::npos ? "an" : "a";
}

std::string Shown(std::string_view value) {
    std::string shown;
    for (const char c : value.substr(0, 40)) shown += std::isprint(static_cast<unsigned char>(c)) ? c : '?';
    return value.size() > 40 ? shown + "..." : shown;
}

Fault Unreadable(std::string_view name, std::string_view value, std::string_view what) {
    return {fmt::format("its {} is \"{}\", which is not {}", name, Shown(value), what)};
}

std::string Written(double number) {
    if (number == 0) return "0";
    std::array<char, 32> text;
    char* end = std::to_chars(text.data(), text.data() + text.size(), number).ptr;
    return std::string(text.data(), end);
}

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
    if (mAt == digits || (mAt == digits + 1 && mText[digits] == '.')) throw NotA("a number");
    if (mAt < mText.size() && (mText[mAt] == 'e' || mText[mAt] == 'E') && mAt + 1 < mText.size() &&
        (std::isdigit(static_cast<unsigned char>(mText[mAt + 1])) ||
         ((mText[mAt + 1] == '+' || mText[mAt + 1] == '-') && mAt + 2 < mText.size() &&
          std::isdigit(static_cast<unsigned char>(mText[mAt + 2]))))) {
        mAt += 2;
        Digits();
    }
    std::string_view text = mText.substr(start, mAt - start);
    const std::string_view unsigned_ = text.starts_with('+') ? text.substr(1) : text;
    double number = 0;
    const auto [end, error] = std::from_chars(unsigned_.data(), unsigned_.data() + unsigned_.size(), number);
    if (error == std::errc::result_out_of_range) {
        // Too small to tell from 0 is 0; too large is beyond the bound.
        const std::size_t exponent = text.find_first_of("eE");
        if (exponent != std::string_view::npos && text[exponent + 1] == '-') return 0;
        number = HUGE_VAL;
    }
    if (!(std::abs(number) <= Sprite::kLargest)) {
        throw Fault{
            fmt::format("its {} holds the number {}, beyond {}", mName, Shown(text), GeneralText(Sprite::kLargest, 6))};
    }
    return number;
}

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
    scanner.ExpectEnd("a number");
    return number;
}

double LengthOf(std::string_view name, std::string_view value) {
    const std::string_view trimmed = Trim(value);
    return NumberOf(name, trimmed.ends_with("px") ? trimmed.substr(0, trimmed.size() - 2) : trimmed);
}

std::string NumberOrPercent(std::string_view name, std::string_view value) {
    const std::string_view trimmed = Trim(value);
    if (trimmed.ends_with('%')) return Written(NumberOf(name, trimmed.substr(0, trimmed.size() - 1))) + "%";
    return Written(LengthOf(name, trimmed));
}

double OpacityOf(std::string_view name, std::string_view value) {
    const std::string_view trimmed = Trim(value);
    const double opacity =
        trimmed.ends_with('%') ? NumberOf(name, trimmed.substr(0, trimmed.size() - 1)) / 100 : NumberOf(name, trimmed);
    return std::clamp(opacity, 0.0, 1.0);
}

std::string Keyword(std::string_view name, std::string_view value, std::initializer_list<std::string_view> words) {
    const std::string_view trimmed = Trim(value);
    for (const std::string_view word : words) {
        if (trimmed == word) return std::string(word);
    }
    throw Unreadable(name, value, fmt::format("one of {}", fmt::join(words, ", ")));
}

/// The colours that a drawing may name; any other is given as `#rgb`, `#rrggbb` or `rgb()`.
const std::map<std::string, std::string, std::less<>>& ColourNames() {
    static const std::map<std::string, std::string, std::less<>> names = {
        {"black", "#000000"},     {"silver", "#c0c0c0"},  {"gray", "#808080"},  {"grey", "#808080"},
        {"white", "#ffffff"},     {"maroon", "#800000"},  {"red", "#ff0000"},   {"purple", "#800080"},
        {"fuchsia", "#ff00ff"},   {"magenta", "#ff00ff"}, {"green", "#008000"}, {"lime", "#00ff00"},
        {"olive", "#808000"},     {"yellow", "#ffff00"},  {"navy", "#000080"},  {"blue", "#0000ff"},
        {"teal", "#008080"},      {"aqua", "#00ffff"},    {"cyan", "#00ffff"},  {"orange", "#ffa500"},
        {"pink", "#ffc0cb"},      {"brown", "#a52a2a"},   {"gold", "#ffd700"},  {"darkgray", "#a9a9a9"},
        {"lightgray", "#d3d3d3"},
    };
    return names;
}

std::optional<std::string> ColourOf(std::string_view name, std::string_view value) {
    const std::string_view trimmed = Trim(value);
    if (trimmed == "currentColor") return std::string(trimmed);
    const std::string lower = ToLower(trimmed);
    if (lower == "transparent") return std::nullopt;
    if (const auto named = ColourNames().find(lower); named != ColourNames().end()) return named->second;
    const auto isHex = [](std::string_view digits) {
        return std::ranges::all_of(digits, [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
    };
    if (lower.starts_with('#') && isHex(lower.substr(1))) {
        if (lower.size() == 7) return lower;
        if (lower.size() == 4) return fmt::format("#{0}{0}{1}{1}{2}{2}", lower[1], lower[2], lower[3]);
    }
    if (lower.starts_with("rgb(") && lower.ends_with(')')) {
        const std::string_view inside = std::string_view(lower).substr(4, lower.size() - 5);
        std::array<int, 3> channels{};
        const auto parts = Split(inside, ",");
        if (parts.size() == 3) {
            for (std::size_t i = 0; i < 3; ++i) {
                const std::string_view part = Trim(parts[i]);
                const double channel =
                    part.ends_with('%') ? NumberOf(name, part.substr(0, part.size() - 1)) * 2.55 : NumberOf(name, part);
                channels[i] = static_cast<int>(std::lround(std::clamp(channel, 0.0, 255.0)));
            }
            return fmt::format("#{:02x}{:02x}{:02x}", channels[0], channels[1], channels[2]);
        }
    }
    throw Unreadable(name, value, "a colour");
}

std::optional<std::string> ReferenceOf(std::string_view name, std::string_view value) {
    const std::string_view trimmed = Trim(value);
    if (!trimmed.starts_with("url(")) return std::nullopt;
    const std::size_t close = trimmed.find(')');
    const std::string_view target = close == std::string_view::npos ? "" : Trim(trimmed.substr(4, close - 4));
    const bool local = target.size() > 1 && target[0] == '#' && std::ranges::all_of(target.substr(1), [](char c) {
                           return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.';
                       });
    if (!local) throw Fault{fmt::format("its {} refers to something outside it, which a sprite may not", name)};
    return std::string(target.substr(1));
}

}  // namespace engine::sprite
