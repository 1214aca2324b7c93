#pragma once

#include <string>

#include "engine/core/NamedRoutines.h"
#include "sdk/Singleton.h"

namespace Tequora::Bundles::Internal {

/// Runs routines for the bundle's plain objects.
class TQCoDelegator : public SingletonComponent<TQCoDelegator> {
public:
    /// A routine that is given a name can also be stopped by it.
    static engine::RoutineHandle RunRoutine(engine::Routine routine, std::string name = {});
    static void StopRoutine(engine::RoutineHandle routine) { routine.Stop(); }
    /// By the routine itself: the id that it had before it was handed over.
    static void StopRoutine(engine::RoutineId routine) { Instance().mNamed.Stop(routine); }
    /// Stops every routine of that name.
    static void StopRoutine(const std::string& name) { Instance().mNamed.Stop(name); }

private:
    engine::NamedRoutines mNamed;
};

}  // namespace Tequora::Bundles::Internal
