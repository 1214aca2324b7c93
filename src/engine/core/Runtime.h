#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

class ComponentRegistry;
class PrefsStorage;

/// The points of a frame at which engine systems run, in order.
enum class Phase {
    Services,   ///< First of all: answers of outside services.
    Pointer,    ///< After input is read, before `Start` and `Update`.
    Tweens,     ///< After routines and delayed calls.
    Animation,  ///< After tweens.
    Layout,     ///< The last step before drawing.
    Present,    ///< Only when a picture is drawn: poses that only the eye needs. Must not change the game.
};

/// An engine service with work in every frame. It is made by its first `RunLocal<T>()` and ticked from then on.
class System {
public:
    explicit System(Phase phase) : mPhase(phase) {}
    System(const System&) = delete;
    System& operator=(const System&) = delete;
    virtual ~System() = default;

    virtual void Tick() = 0;

private:
    friend class Runtime;
    Phase mPhase;
};

/// All that a run takes from outside.
struct RuntimeSetup {
    std::filesystem::path contentFolder;
    std::filesystem::path saveFolder;  ///< Empty when nothing is kept on disk.
    /// Opens the store once the run's log is set up, so that what opening it logs is the run's; the run owns it, and
    /// closes it while the log is still set up. Empty for preferences that end with the run.
    std::function<std::shared_ptr<PrefsStorage>()> prefsStorage;
    std::shared_ptr<const ComponentRegistry> components;
    std::function<LocalTime()> wallClock = SystemLocalTime;
    std::function<void(LogLevel, std::string_view)> log;
    std::string version;
    bool developer = false;
};

/// One run of a game. It owns the scene and every singleton, so destroying it is the process ending.
/// Only one exists at a time.
class Runtime {
public:
    explicit Runtime(RuntimeSetup setup);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    static Runtime& Current() {
        if (!sCurrent) ThrowNoRuntime();
        return *sCurrent;
    }

    const RuntimeSetup& Setup() const { return mSetup; }
    FrameClock& Clock() { return mClock; }

    /// Runs one frame that took `realSeconds`, and calls `draw`, when given, at the moment for drawing.
    void Frame(double realSeconds, const std::function<void()>& draw = {});
    /// Poses what only the eye needs, then calls `draw`. It can be called between frames.
    void Present(const std::function<void()>& draw);

    /// Tells the components, unless nothing changed. The host runs no frames while the focus is away.
    void SetFocus(bool focused);
    bool HasFocus() const { return mFocused; }
    /// Tells the components that the run ends, then flushes the preferences.
    void Quit();
    /// From the start of `Quit` on.
    bool HasQuit() const { return mQuit; }

    /// Queues an action for the start of the next frame. The one operation that any thread may call.
    void Post(std::function<void()> action);

    int ErrorCount() const { return mErrorCount; }

    /// The run's own T, made on first use.
    template <class T>
    T& Local() {
        static const std::size_t slot = NewSlot();
        if (slot < mSlots.size() && mSlots[slot]) return *static_cast<T*>(mSlots[slot]);
        const auto made = std::make_shared<T>();
        if constexpr (std::is_base_of_v<System, T>) AddSystem(*made);
        Keep(slot, made);
        return *made;
    }

private:
    friend bool& Log::IsEnabled();
    friend void Log::Write(LogLevel, std::string_view);
    friend class Log::HeldLines;
    friend void Log::ErrorOnce(std::string_view, std::string_view);

    struct Owned {
        std::size_t slot;
        std::shared_ptr<void> object;
    };

    [[noreturn]] static void ThrowNoRuntime();
    /// Destroys what the run owns, newest first, and leaves room for the next run.
    void Release();
    static std::size_t NewSlot();
    void Keep(std::size_t slot, std::shared_ptr<void> object);
    void AddSystem(System& system);
    void Run(Phase phase);
    void RunPosted();

    static inline Runtime* sCurrent = nullptr;

    RuntimeSetup mSetup;
    FrameClock mClock;
    std::vector<void*> mSlots;
    std::vector<Owned> mOwned;
    std::array<std::vector<System*>, static_cast<std::size_t>(Phase::Present) + 1> mSystems;
    std::mutex mPostedMutex;
    std::vector<std::function<void()>> mPosted;
    int mErrorCount = 0;
    Log::HeldLines* mHeldLines = nullptr;
    bool mLogging = true;
    bool mFocused = true;
    bool mQuit = false;
};

/// What would otherwise be a static variable: one T for each run, default-constructed on first use and destroyed
/// with the `Runtime`, newest first.
template <class T>
T& RunLocal() {
    return Runtime::Current().Local<T>();
}

}  // namespace engine
