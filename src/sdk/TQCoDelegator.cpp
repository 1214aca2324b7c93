/*
 * Starts routines on the shared host component and records them by name and id.
 */
#include "sdk/TQCoDelegator.h"

namespace Tequora::Bundles::Internal {

engine::RoutineHandle TQCoDelegator::RunRoutine(engine::Routine routine, std::string name) {
    TQCoDelegator& host = Instance();
    // Read before the move below, which leaves the routine unusable.
    const auto id = routine.Id();
    engine::RoutineHandle handle = host.StartRoutine(std::move(routine));
    host.mNamed.Add(std::move(name), id, handle);
    return handle;
}

}  // namespace Tequora::Bundles::Internal
