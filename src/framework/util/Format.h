#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Enum.h"

namespace Util {

/// One argument of `Format`.
struct FormatArg {
    FormatArg(std::string_view text) : value(std::string(text)) {}
    FormatArg(const std::string& text) : value(text) {}
    FormatArg(const char* text) : value(std::string(text)) {}
    FormatArg(bool flag) : FormatArg(flag ? "True" : "False") {}
    FormatArg(std::integral auto number) : value(static_cast<std::int64_t>(number)) {}
    FormatArg(float number) : value(number) {}
    FormatArg(double number) : value(number) {}
    FormatArg(engine::NamedEnum auto member) : value(engine::EnumName(member)) {}

    std::variant<std::string, std::int64_t, float, double> value;
};

std::string FormatList(std::string_view format, std::span<const FormatArg> args);

/// Fills in a text that a designer or translator wrote: "{0}" is the first argument, and "{{" a brace. A number takes a
/// style: "{1:F1}" for decimals, N for the same with group separators, P for a percentage, D for leading zeros, or a
/// picture such as "0.0#". A text with stray braces, or with a placeholder that has no argument, stays as it stands.
template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return FormatList(format, list);
}

}  // namespace Util
