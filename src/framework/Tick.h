#pragma once

#include <exception>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

/// Ticks what `reach` gives, a manager or one object of a list. A failure, in reaching it too, is logged once by its
/// class, and what comes after it still runs in that frame.
template <class Reach>
void TickGuarded(Reach&& reach) {
    using Ticked = std::remove_reference_t<decltype(reach())>;
    static constexpr std::string_view kWhere = engine::TypeName<Ticked>();
    engine::Guarded(kWhere, [&] { reach().LogicUpdate(); });
}

/// The same for an object made from content: its failure also names the file, which `file` gives once it has failed.
template <class Reach, class File>
void TickGuarded(Reach&& reach, File&& file) {
    using Ticked = std::remove_reference_t<decltype(reach())>;
    try {
        reach().LogicUpdate();
    } catch (const std::exception& failure) {
        engine::Log::Escaped(fmt::format("{} of {}", engine::TypeName<Ticked>(), file()), failure);
    }
}
