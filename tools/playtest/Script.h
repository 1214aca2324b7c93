#pragma once

#include <iosfwd>

#include "playtest/Driver.h"

namespace playtest {

/// Carries out one command a line, and writes a line of JSON for each that prints.
/// The first that cannot be carried out throws a `Failure` that starts with its line number.
void RunScript(Driver& driver, std::istream& script, std::ostream& output);

}  // namespace playtest
