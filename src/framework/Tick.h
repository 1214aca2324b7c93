#pragma once

#include <string_view>
#include <type_traits>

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
