/*
 * Prints headings and figures through one row format, so that the columns line up.
 */
#include "Scorecard.h"

#include <cstdio>

#include <fmt/format.h>

namespace bench {
namespace {

void PrintRow(std::string_view name, std::string_view figure, std::string_view unit, std::string_view target,
              std::string_view verdict) {
    fmt::print("{:<44}{:>8} {:<5}{:<15}{}\n", name, figure, unit, target, verdict);
    std::fflush(stdout);
}

}  // namespace

void PrintHeading() {
    PrintRow("", "figure", "", "target", "verdict");
}

void Record(std::string_view name, double figure, std::string_view unit, std::optional<Target> target) {
    // Two decimals below ten, none from there on: 3.456 shows as 3.46. The verdict takes the
    // unrounded figure, so 3.004 prints as 3.00 yet misses a ceiling of 3.
    const std::string text = fmt::format("{:.{}f}", figure, figure < 10 ? 2 : 0);
    if (!target) return PrintRow(name, text, unit, "", "");
    const auto [limit, isCeiling] = *target;
    const bool met = isCeiling ? figure <= limit : figure >= limit;
    PrintRow(name, text, unit, fmt::format("at {} {}", isCeiling ? "most" : "least", limit), met ? "met" : "MISSED");
}

}  // namespace bench
