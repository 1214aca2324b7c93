/*
 * Keeps the queue of timed events and a pool of finished ones for each event class, both held for
 * the current run. Scheduling takes an idle event or makes one, stamps its due time and queues it.
 * Tick pops what is due, executes it and passes it to Retire, which cleans it up and may pool it.
 */
#include "framework/Simulation.h"

#include <map>
#include <vector>

#include "framework/HeapQueue.h"

using namespace engine;

namespace Veltrix::Simulation {
namespace {

struct DueEarlier {
    bool operator()(const std::shared_ptr<Event>& a, const std::shared_ptr<Event>& b) const {
        return a->CompareTo(*b) < 0;
    }
};

struct Scheduler {
    HeapQueue<std::shared_ptr<Event>, DueEarlier> queue;
    std::map<std::type_index, std::vector<std::shared_ptr<Event>>> pools;
};

// Cleanup comes first, so a pooled event holds nothing from its last use. The pool is looked up by
// the dynamic class and exists only once TakeIdle has been asked for that class.
void Retire(const std::shared_ptr<Event>& event) {
    Event& finished = *event;
    finished.Cleanup();
    if (!finished.ShouldCache) return;
    auto& pools = RunLocal<Scheduler>().pools;
    if (const auto pool = pools.find(typeid(finished)); pool != pools.end()) {
        pool->second.push_back(event);
    } else {
        Log::Error("No Pool for: {}", finished.ClassName());
    }
}

}  // namespace

void Call::Execute() {
    // A copy, since the action may replace itself.
    if (const auto action = Action) action();
    IsTriggered = true;
}

void Call::Cleanup() {
    Action = nullptr;
    // Without this a reused call would still count as cancelled and never run.
    IsCanceled = false;
}

std::shared_ptr<Event> detail::TakeIdle(std::type_index eventClass) {
    auto& idle = RunLocal<Scheduler>().pools[eventClass];
    if (idle.empty()) return nullptr;
    auto event = std::move(idle.back());
    idle.pop_back();
    return event;
}

void Reschedule(Event& event, float delay) {
    event.tick = Time::Now() + delay;
    RunLocal<Scheduler>().queue.Push(event.shared_from_this());
}

std::shared_ptr<Call> ScheduleCall(float delay, std::function<void()> action) {
    auto call = Schedule<Call>(delay);
    call->IsTriggered = false;
    call->Action = std::move(action);
    return call;
}

int Tick() {
    auto& queue = RunLocal<Scheduler>().queue;
    const double now = Time::Now();
    while (!queue.IsEmpty() && queue.Peek()->tick <= now) {
        const auto event = queue.Pop();
        const double due = event->tick;
        event->ExecuteEvent();
        // An event that rescheduled itself is queued again and must not be pooled: due at 5.0 and
        // run at 5.02 with a delay of 1, its tick is 6.02.
        if (event->tick <= due) Retire(event);
    }
    return queue.Count();
}

void Clear() {
    RunLocal<Scheduler>().queue.Clear();
}

}  // namespace Veltrix::Simulation
