/*
 * Builds a run, drives its frames and takes it apart. Frame moves the clock first, then gives
 * posted actions, systems, components and routines their turns in a fixed order. Local finds a
 * service by its slot, while a second list holds ownership in order of creation, which Release
 * walks backwards.
 */
#include "engine/core/Runtime.h"

#include <stdexcept>

#include "engine/core/Scheduler.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Scene.h"

namespace engine {

Runtime::Runtime(RuntimeSetup setup) : mSetup(std::move(setup)) {
    // Thrown before sCurrent is touched, so the run that exists stays current.
    if (sCurrent) throw std::logic_error("a Runtime exists already");
    // Set before the first Local, so that constructors which call RunLocal find this run.
    sCurrent = this;
    try {
        // Made first, so that they outlive whatever uses them.
        Local<Prefs>();
        Local<Scene>();
    } catch (...) {
        // A constructor that throws gets no destructor call, so what was made so far must go here.
        Release();
        throw;
    }
}

Runtime::~Runtime() {
    Release();
}

void Runtime::Release() {
    while (!mOwned.empty()) {
        // The object dies at the end of the pass, when its slot is already null. If its destructor
        // asks for its own type, a new one is made, and this loop destroys that too.
        const Owned newest = std::move(mOwned.back());
        mOwned.pop_back();
        mSlots[newest.slot] = nullptr;
    }
    // Comes last, because destructors in the loop may still call Runtime::Current.
    sCurrent = nullptr;
}

void Runtime::Frame(double realSeconds, const std::function<void()>& draw) {
    Scene& scene = Local<Scene>();
    Scheduler& scheduler = Local<Scheduler>();

    mClock.Advance(realSeconds);
    RunPosted();
    Run(Phase::Services);
    Local<Input>().BeginFrame();
    Run(Phase::Pointer);
    // Systems of the Pointer phase have seen the input unhidden; from here on a shield hides it
    // from starts, updates and routines.
    Local<Input>().EndInterfaceTurn();
    scene.RunStarts();
    scene.RunUpdates();
    scheduler.Resume(Wait::Kind::GameTime);
    Run(Phase::Tweens);
    Run(Phase::Animation);
    Run(Phase::Layout);
    if (draw) Present(draw);
    scheduler.Resume(Wait::Kind::EndOfFrame);
    scene.DestroyDoomed();
}

void Runtime::Present(const std::function<void()>& draw) {
    Run(Phase::Present);
    draw();
}

void Runtime::SetFocus(bool focused) {
    if (std::exchange(mFocused, focused) == focused) return;
    if (!focused) Local<Input>().QueueInterrupt();
    Local<Scene>().NotifyFocus(focused);
}

void Runtime::Quit() {
    // The flag is set before anyone is told, so a component that calls Quit again in answer
    // returns here.
    if (std::exchange(mQuit, true)) return;
    Local<Scene>().NotifyQuit();
    Local<Prefs>().FlushAtQuit();
}

void Runtime::Post(std::function<void()> action) {
    const std::scoped_lock lock(mPostedMutex);
    mPosted.push_back(std::move(action));
}

void Runtime::ThrowNoRuntime() {
    throw std::logic_error("there is no Runtime");
}

std::size_t Runtime::NewSlot() {
    // Shared by successive runs: a type keeps its number for the whole process, while each run has
    // its own mSlots.
    static std::size_t count = 0;
    return count++;
}

void Runtime::Keep(std::size_t slot, std::shared_ptr<void> object) {
    // Slot 5 with three slots present grows the list to six; the new nulls in between read as "not
    // made yet" in Local.
    if (slot >= mSlots.size()) mSlots.resize(slot + 1);
    mSlots[slot] = object.get();
    mOwned.push_back({slot, std::move(object)});
}

void Runtime::AddSystem(System& system) {
    mSystems[static_cast<std::size_t>(system.mPhase)].push_back(&system);
}

void Runtime::Run(Phase phase) {
    // Indexing survives a reallocation by AddSystem, and since the size is read anew, a system
    // added to this phase ticks in the same pass.
    const auto& systems = mSystems[static_cast<std::size_t>(phase)];
    // A system may bring another into being.
    for (std::size_t i = 0; i < systems.size(); ++i) Guarded("an engine system", [&] { systems[i]->Tick(); });
}

void Runtime::RunPosted() {
    std::vector<std::function<void()>> actions;
    {
        const std::scoped_lock lock(mPostedMutex);
        // The actions run outside the lock, so one of them may call Post without a deadlock; what
        // it posts waits for the next frame.
        actions.swap(mPosted);
    }
    for (const auto& action : actions) Guarded("a posted action", action);
}

}  // namespace engine
