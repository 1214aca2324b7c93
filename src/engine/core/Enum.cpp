/*
 * Builds an enum's table from the text of its declaration, then searches it in declared order, so
 * of two members with one value `NameOf` gives the first.
 */
#include "engine/core/Enum.h"

#include <algorithm>

#include "engine/core/Strings.h"

namespace engine {

EnumTable::EnumTable(std::string_view declaration) {
    int next = 0;
    for (const std::string_view member : Split(declaration, ",", EmptyParts::Drop)) {
        const auto sides = Split(member, "=");
        if (sides.size() > 1) next = std::stoi(std::string(sides[1]));
        // Counts on from the last value, as the language does: "None, Coin, AD = 4, Free" gives 0,
        // 1, 4, 5.
        mMembers.push_back({Trim(sides[0]), next++});
    }
}

std::string EnumTable::NameOf(int value) const {
    const auto member = std::ranges::find(mMembers, value, &Member::value);
    return member == mMembers.end() ? std::to_string(value) : std::string(member->name);
}

std::optional<int> EnumTable::ValueOf(std::string_view name, LetterCase letterCase) const {
    for (const Member& member : mMembers) {
        const bool same = letterCase == LetterCase::Ignore ? EqualIgnoringCase(member.name, name) : member.name == name;
        if (same) return member.value;
    }
    return std::nullopt;
}

}  // namespace engine
