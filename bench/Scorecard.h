#pragma once

#include <optional>
#include <string_view>

/// The table of figures, their targets and their verdicts.
namespace bench {

struct Target {
    double limit;
    bool isCeiling;
};

inline Target AtMost(double limit) {
    return {limit, true};
}

inline Target AtLeast(double limit) {
    return {limit, false};
}

void PrintHeading();
/// Prints a row.
void Record(std::string_view name, double figure, std::string_view unit, std::optional<Target> target = {});

}  // namespace bench
