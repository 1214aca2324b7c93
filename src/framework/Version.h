#pragma once

#include <string_view>

namespace Veltrix {

/// The framework's own version, which is not the game's.
inline constexpr std::string_view Version = "1.0.0";

}  // namespace Veltrix
