#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

/// Declares a scoped enum whose member names are known at run time, for saving, parsing and printing:
///     NAMED_ENUM(CostType, None, Coin, Diamond, AD = 4, Free);
/// It stands at namespace scope, and a value must be a decimal literal.
#define NAMED_ENUM(Name, ...)                                           \
    enum class Name;                                                    \
    [[maybe_unused]] constexpr std::string_view EnumDeclaration(Name) { \
        return #__VA_ARGS__;                                            \
    }                                                                   \
    enum class Name { __VA_ARGS__ }

namespace engine {

template <class E>
concept NamedEnum = requires(E value) {
    EnumDeclaration(value);
};

enum class LetterCase { Exact, Ignore };

/// The members of one named enum, in declared order.
class EnumTable {
public:
    struct Member {
        std::string_view name;
        int value;
    };

    explicit EnumTable(std::string_view declaration);

    std::span<const Member> Members() const { return mMembers; }
    std::string NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name, LetterCase letterCase) const;

private:
    std::vector<Member> mMembers;
};

template <NamedEnum E>
const EnumTable& TableOf() {
    static const EnumTable table(EnumDeclaration(E{}));
    return table;
}

/// The member's name; a value that is no member gives its number.
template <NamedEnum E>
std::string EnumName(E value) {
    return TableOf<E>().NameOf(static_cast<int>(value));
}

/// The member of that name. Numbers are not accepted.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name, LetterCase letterCase = LetterCase::Exact) {
    const auto value = TableOf<E>().ValueOf(name, letterCase);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& member : TableOf<E>().Members()) values.push_back(static_cast<E>(member.value));
    return values;
}

}  // namespace engine

template <engine::NamedEnum E>
struct fmt::formatter<E> : fmt::formatter<std::string_view> {
    auto format(E value, format_context& context) const {
        return formatter<std::string_view>::format(engine::EnumName(value), context);
    }
};
