/*
 * Starts named routines on the shared instance, and runs deferred actions in batches, with one
 * routine to a batch.
 */
#include "framework/CoDelegator.h"

#include <utility>

using namespace engine;

RoutineHandle CoDelegator::RunRoutine(Routine routine, std::string name) {
    CoDelegator& host = Instance();
    // Read before the move hands the routine over.
    const auto id = routine.Id();
    RoutineHandle handle = host.StartRoutine(std::move(routine));
    host.mNamed.Add(std::move(name), id, handle);
    return handle;
}

void CoDelegator::NextTickCall(Action action) {
    CoDelegator& host = Instance();
    host.Queue(host.mNextTickCalls, std::move(action));
}

void CoDelegator::WaitForEndCall(Action action) {
    CoDelegator& host = Instance();
    host.Queue(host.mWaitForEndCalls, std::move(action));
}

void CoDelegator::Queue(Batch& batch, Action action) {
    batch.actions.push_back(std::move(action));
    // Only the first action starts a routine; later ones join the batch it is waiting to run.
    if (batch.actions.size() == 1) StartRoutine(RunLater(&batch));
}

Routine CoDelegator::RunLater(Batch* batch) {
    co_await batch->wait;
    // The list is emptied before any action runs, so one queued meanwhile starts a new routine.
    for (const Action& action : std::exchange(batch->actions, {})) Guarded("deferred action", action);
}
