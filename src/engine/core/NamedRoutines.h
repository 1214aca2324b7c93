#pragma once

#include <map>
#include <string>

#include "engine/core/Routine.h"

namespace engine {

/// Lets a host of routines stop them by name. Several may share one.
class NamedRoutines {
public:
    /// An empty name is not kept.
    void Add(std::string name, RoutineHandle routine);
    void Stop(const std::string& name);

private:
    std::multimap<std::string, RoutineHandle> mRoutines;
};

}  // namespace engine
