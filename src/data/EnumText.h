#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Enum.h"
#include "engine/core/Strings.h"
#include "framework/util/Numbers.h"

/// An enum value as tables and saves write it: a member's name, or a number, which need not be that of a member.
template <engine::NamedEnum E>
std::optional<E> ParseEnumText(std::string_view text, engine::LetterCase letterCase = engine::LetterCase::Ignore) {
    if (const auto number = Util::ParseInt(text)) return static_cast<E>(*number);
    return engine::ParseEnum<E>(engine::Trim(text), letterCase);
}
