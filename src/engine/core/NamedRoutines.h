#pragma once

#include <string>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

/// Lets a host of routines stop them by name, or by the routine itself. Several may share one name.
class NamedRoutines {
public:
    /// A routine without a name can still be stopped by its id.
    void Add(std::string name, RoutineId id, RoutineHandle routine);
    void Stop(const std::string& name);
    void Stop(RoutineId id);

private:
    struct Entry {
        std::string name;
        RoutineId id;
        RoutineHandle routine;
    };

    std::vector<Entry> mRoutines;
};

}  // namespace engine
