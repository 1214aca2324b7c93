/*
 * Joins folders fixed at compile time by macros into paths.
 */
#include "support/Paths.h"

std::filesystem::path ShippedContent() {
    return BEDSIDE_CONTENT;
}

std::filesystem::path BuiltProgram(std::string_view name) {
    return std::filesystem::path(BEDSIDE_BINARIES) / name;
}
