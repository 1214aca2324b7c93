#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/NamedRoutines.h"
#include "framework/Singleton.h"

/// Runs routines and deferred actions for objects that are not components. Nothing here ends with the caller, so an
/// action that may outlive its object captures a `Handle`.
class CoDelegator : public MVSingletonComponent<CoDelegator> {
public:
    using Action = std::function<void()>;

    /// A routine that is given a name can also be stopped by it.
    static engine::RoutineHandle RunRoutine(engine::Routine routine, std::string name = {});
    static void StopRoutine(engine::RoutineHandle routine) { routine.Stop(); }
    /// By the routine itself: the id that it had before it was handed over.
    static void StopRoutine(engine::RoutineId routine) { Instance().mNamed.Stop(routine); }
    /// Stops every routine of that name.
    static void StopRoutine(const std::string& name) { Instance().mNamed.Stop(name); }

    /// Actions run in the order queued. One queued by a running action waits for the next batch, and one that fails is
    /// logged and stops no other.
    static void NextTickCall(Action action);
    static void WaitForEndCall(Action action);

private:
    struct Batch {
        engine::Wait wait;
        std::vector<Action> actions;
    };

    void Queue(Batch& batch, Action action);
    static engine::Routine RunLater(Batch* batch);

    engine::NamedRoutines mNamed;
    Batch mNextTickCalls{engine::NextFrame()};
    Batch mWaitForEndCalls{engine::EndOfFrame()};
};
