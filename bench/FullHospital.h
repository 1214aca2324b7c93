#pragma once

#include "engine/core/TempFolder.h"
#include "playtest/Driver.h"

namespace bench {

/// Options for a run on the save in that folder.
playtest::Options SavingIn(const engine::TempFolder& folder);

/// Opens every department and station of the current world, at the top level, and buys every upgrade.
void BuildEverything(playtest::Driver& game);
/// Pays for the next world and enters it. The current one must be complete.
void MoveOn();
/// Takes a new game to the last world, builds all of it, and lets it fill with patients.
void BuildFullHospital(playtest::Driver& game);

}  // namespace bench
