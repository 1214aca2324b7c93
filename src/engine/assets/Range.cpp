#include "engine/assets/Range.h"

#include <cmath>

#include <fmt/format.h>

namespace engine {

std::string Range::Text() const {
    // Whole numbers as they are written, so that "0 to 2147483647" reads as the designer's own figures.
    const auto number = [](double value) {
        return std::abs(value) < 1e15 && value == std::trunc(value) ? fmt::format("{:.0f}", value)
                                                                    : fmt::format("{:g}", value);
    };
    // An infinite bound is no bound, so a cost that may be written beyond the floats is "at least 0".
    const bool fromAny = least <= std::numeric_limits<double>::lowest();
    const bool toAny = most >= std::numeric_limits<double>::max();
    if (fromAny && toAny) return "a number";
    if (toAny) return "at least " + number(least);
    if (fromAny) return "at most " + number(most);
    return fmt::format("{} to {}", number(least), number(most));
}

}  // namespace engine
