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
    if (most == std::numeric_limits<double>::max()) return "at least " + number(least);
    if (least == std::numeric_limits<double>::lowest()) return "at most " + number(most);
    return fmt::format("{} to {}", number(least), number(most));
}

}  // namespace engine
