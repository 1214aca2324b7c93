#pragma once

#include <cmath>
#include <concepts>
#include <string>
#include <string_view>

#include <fmt/format.h>

/// Writes JSON, on one line.
namespace engine::Json {

std::string Of(std::string_view text);

/// A bool or a number. JSON has no infinity or NaN, so those are null.
template <class Number>
requires std::is_arithmetic_v<Number> std::string Of(Number number) {
    return std::isfinite(number) ? fmt::format("{}", number) : "null";
}

class Object {
public:
    template <class Value>
    Object& Add(std::string_view name, const Value& value) {
        return AddJson(name, Of(value));
    }
    Object& Add(std::string_view name, const Object& value) { return AddJson(name, value.Text()); }

    std::string Text() const { return "{" + mMembers + "}"; }

private:
    Object& AddJson(std::string_view name, std::string_view json);

    std::string mMembers;
};

}  // namespace engine::Json
