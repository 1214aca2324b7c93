#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {

/// Resumes the run's routines when their waits are over, in the order they were started.
class Scheduler {
public:
    /// Runs the first step at once. `ownerName` is for the log and must outlive the routine. The routine joins `group`
    /// before that step, so that the step can stop it.
    RoutineHandle Start(Routine routine, Lifeline owner, std::string_view ownerName,
                        std::vector<RoutineHandle>* group = nullptr);
    void Resume(Wait::Kind kind);

private:
    std::vector<std::shared_ptr<Fiber>> mFibers;
};

}  // namespace engine
