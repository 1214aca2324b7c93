/*
 * Drives the state machine, the countdown, the heap and the event simulation by hand. Where time
 * matters, a Sandbox comes first; its Frame call moves the clock, and nothing reacts until the
 * test calls StateUpdate or Tick. The time steps are quarters, which binary floats hold exactly,
 * so the step at which something fires is certain.
 */
#include "framework/CountDown.h"
#include "framework/HeapQueue.h"
#include "framework/Simulation.h"
#include "framework/StateMachine.h"
#include "support/Sandbox.h"

using namespace engine;
using namespace Veltrix;
using testing::ElementsAre;

namespace {

enum class Errand { Rest, Walk, Knock };

// Records the Walk handlers and the global updates in mCalls, which Take returns and empties. Rest
// has no handlers bound, so entering it leaves no trace and its updates show just the two global
// calls.
class Porter : public MVPureStateMachine<Errand> {
public:
    Porter() {
        Bind(Errand::Walk,
             {.enter = &Porter::Walk_EnterState, .update = &Porter::Walk_SuperUpdate, .exit = &Porter::Walk_ExitState});
        Bind(Errand::Knock, {.enter = &Porter::Knock_EnterState});
    }
    std::string Take() { return std::exchange(mCalls, {}); }

private:
    void Walk_EnterState() { mCalls += "enter "; }
    void Walk_SuperUpdate() { mCalls += "step "; }
    // currentState() is already the new state when the exit handler runs, so Walk here means that
    // Walk is being entered anew.
    void Walk_ExitState() { mCalls += currentState() == Errand::Walk ? "again " : "exit "; }
    void Knock_EnterState() { SetCurrentState(Errand::Walk); }
    void EarlyGlobalSuperUpdate() override { mCalls += "early "; }
    void LateGlobalSuperUpdate() override { mCalls += "late "; }

    std::string mCalls;
};

TEST(StateMachine, EveryAssignmentIsATransition) {
    Sandbox box;
    Porter porter;
    porter.SetCurrentState(Errand::Walk);
    porter.StateUpdate();
    EXPECT_EQ(porter.Take(), "enter early step late ");
    EXPECT_EQ(porter.lastState(), std::nullopt);

    box.Frame(0.25);
    porter.SetCurrentState(Errand::Walk);
    EXPECT_EQ(porter.Take(), "again enter ");
    EXPECT_EQ(porter.timeEnteredState(), 0.25);

    porter.SetCurrentState(Errand::Rest);
    porter.StateUpdate();
    EXPECT_EQ(porter.Take(), "exit early late ");
    EXPECT_EQ(porter.lastState(), Errand::Walk);
}

TEST(StateMachine, AnEnterHandlerMayMoveOn) {
    Sandbox box;
    Porter porter;
    porter.SetCurrentState(Errand::Knock);
    porter.StateUpdate();
    EXPECT_EQ(porter.Take(), "enter early step late ");
    EXPECT_EQ(porter.lastState(), Errand::Knock);
}

TEST(CountDown, DropsTheExcessAndObeysItsOwner) {
    Sandbox box;
    bool fired = false;
    CountDown timer(0.625f, [&] { fired = true; });
    const auto ticks = [&](int count) {
        std::string pattern;
        while (count-- > 0) {
            box.Frame(0.25);
            timer.Tick();
            pattern += std::exchange(fired, false) ? 'X' : '.';
        }
        return pattern;
    };
    // Steps of 0.25 s pass 0.625 at the third, with 0.75. Carrying the excess 0.125 over would
    // fire again at the fifth step; dropping it makes it the sixth.
    EXPECT_EQ(ticks(8), "..X..X..");

    timer.Pause();
    EXPECT_EQ(ticks(3), "...");
    timer.Resume();
    // TryStart on a running timer must not reset it: the 0.5 s gathered before the pause remain,
    // so the next tick fires.
    timer.TryStart();
    EXPECT_EQ(ticks(3), "X..");

    timer.Stop();
    EXPECT_EQ(ticks(3), "...");
    timer.TryStart();
    EXPECT_EQ(ticks(5), "..X..");

    Time::SetScale(0);
    EXPECT_EQ(ticks(3), "...");
    // The 0.5 s gathered so far already exceed the new target, so the timer fires though the clock
    // stands still.
    timer.mTargetTime = 0.3f;
    EXPECT_EQ(ticks(2), "X.");
}

TEST(HeapQueue, StaysSortedThroughRemovals) {
    HeapQueue<int> heap;
    for (const int item : {1, 20, 2, 21, 22, 3, 4, 23, 24, 25, 26, 5}) heap.Push(item);
    // In a binary heap these pushes need no swap, so 5 is the last item and fills the gap of 21.
    // Its new parent is 20, so it has to move up, not just down. 99 was not pushed and is ignored.
    for (const int item : {21, 1, 99, 26}) heap.Remove(item);
    EXPECT_FALSE(heap.Contains(21));
    std::vector<int> popped;
    while (!heap.IsEmpty()) popped.push_back(heap.Pop());
    EXPECT_THAT(popped, ElementsAre(2, 3, 4, 5, 20, 22, 23, 24, 25));
    EXPECT_THROW(heap.Pop(), std::out_of_range);
}

TEST(Simulation, CallsRunAtTheFirstStepAtOrAfterTheirTime) {
    Sandbox box;
    std::string ran;
    const auto late = Simulation::ScheduleCall(0.5f);
    late->Action = [&] { Simulation::ScheduleCall(0, [&] { ran += "nested"; }); };
    const auto canceled = Simulation::ScheduleCall(0.4f, [&] { ran += "canceled"; });
    canceled->Cancel();

    box.Frame(0.25);
    // Tick returns how many events still wait, and a canceled one counts until its time has come.
    EXPECT_EQ(Simulation::Tick(), 2);
    EXPECT_FALSE(late->IsTriggered);
    box.Frame(0.25);
    EXPECT_EQ(Simulation::Tick(), 0);
    EXPECT_EQ(ran, "nested");
    EXPECT_TRUE(late->IsTriggered);
    EXPECT_FALSE(canceled->IsTriggered);
}

TEST(Simulation, TiesComeOutTheSameEverywhere) {
    Sandbox box;
    std::string ran;
    for (const char name : {'A', 'B', 'C', 'D'}) Simulation::ScheduleCall(0, [&ran, name] { ran += name; });
    Simulation::Tick();
    // Events with equal times do not run in the order of scheduling, which would be ABCD, so
    // callers cannot rely on it.
    EXPECT_EQ(ran, "ACBD");
}

struct Round : Simulation::EventOf<Round> {
    void Execute() override {
        if (++*Simulation::GetModel<int>() < 3) Simulation::Reschedule(*this, 0.25f);
    }
    void Cleanup() override { ++cleanups; }
    int cleanups = 0;
};

TEST(Simulation, AnEventThatReschedulesItselfIsPooledOnlyAtTheEnd) {
    Sandbox box;
    int heard = 0;
    Round::OnExecute() = [&](Round&) { ++heard; };
    const auto round = Simulation::Schedule<Round>(0);
    round->ShouldCache = true;
    for (int step = 0; step < 5; ++step) {
        box.Frame(0.25);
        Simulation::Tick();
    }
    EXPECT_EQ(heard, 3);
    EXPECT_EQ(round->cleanups, 1);
    EXPECT_EQ(Simulation::New<Round>(), round);
    // The pool held one event, and the line before took it.
    EXPECT_NE(Simulation::New<Round>(), round);
}

TEST(Simulation, ACallCanCarryArguments) {
    Sandbox box;
    std::string ran;
    const auto call = Simulation::Schedule<Simulation::CallWithArgs<int, char>>(0);
    call->Action = [&](int count, char letter) { ran.append(count, letter); };
    call->args = {3, 'z'};
    Simulation::Tick();
    EXPECT_EQ(ran, "zzz");
}

}  // namespace
