#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Run.h"
#include "desktop/Screenshot.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneObject.h"
#include "playtest/Target.h"

namespace playtest {

using Duration = std::chrono::duration<double>;

struct Options {
    app::RunOptions run;
    engine::LocalTime clock = std::chrono::local_days(std::chrono::year(2030) / 1 / 15) + std::chrono::hours(12);
    int fps = 60;
};

/// What a player sees of a target: the members that apply to it.
struct Appearance {
    bool active = false;
    std::optional<std::string> text;
    std::optional<bool> interactable;
    std::optional<float> fill;
};

/// Frames, seconds and errors count on across restarts.
struct Stats {
    std::int64_t frames = 0;
    double gameSeconds = 0;
    int objects = 0;
    int errors = 0;
    desktop::DrawStats lastShot;
};

/// Plays the real game on a simulated clock, through the pointer alone. docs/playtest.md describes the commands
/// and how a target is written.
class Driver {
public:
    explicit Driver(Options options);
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;
    /// Ends the run with a normal quit.
    ~Driver();

    void Frame();
    void Frame(Duration length);
    void Wait(Duration time);

    void Tap(std::string_view target);
    void Tap(const engine::SceneObject& object);
    void Tap(engine::Vec2 screen);
    void Press(engine::Vec2 screen);
    void Release();
    void Scroll(engine::Vec2 screen, float notches);
    void Resize(engine::IVec2 screen);
    void Drag(engine::Vec2 from, engine::Vec2 to);
    void Away(Duration time);
    /// Throws, once the new run has started, when the old one could not be saved as it quit.
    void Restart(Duration time = {});
    /// Ends the run; throws when what was played could not be saved. Destroying the driver ends it too, and then only
    /// the log tells of that.
    void Quit();
    void Open(std::string_view windowClass);
    void Shot(const std::filesystem::path& file);

    /// Start-up has got as far as the world.
    bool IsPlayable() const;
    bool HasModule(app::Module module) const;
    Appearance Show(std::string_view target) const;
    std::optional<engine::PrefValue> Pref(std::string_view key) const;
    std::vector<std::string> Windows() const;
    Stats Statistics() const;

private:
    void Start();
    std::int64_t FramesIn(Duration time) const;
    void Tap(const engine::SceneObject* object, std::string_view name);

    Options mOptions;
    Duration mElapsed{};  ///< On the wall clock.
    std::unique_ptr<engine::Runtime> mRuntime;
    std::unique_ptr<desktop::Screenshot> mScreenshot;
    Stats mEarlierRuns;
    desktop::DrawStats mLastShot;
};

}  // namespace playtest
