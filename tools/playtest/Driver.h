#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/Run.h"
#include "desktop/Screenshot.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneObject.h"

namespace playtest {

using Duration = std::chrono::duration<double>;

/// A command that cannot be carried out.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Options {
    app::RunOptions run;
    engine::LocalTime clock =
        std::chrono::local_days(std::chrono::year(2030) / 1 / 15) + std::chrono::hours(12);
    int fps = 60;
};

/// What a player sees of a target: the members that apply to it.
struct Appearance {
    bool active = false;
    std::optional<std::string> text;
    std::optional<bool> interactable;
    std::optional<float> fill;
};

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
    void Drag(engine::Vec2 from, engine::Vec2 to);
    void Away(Duration time);
    void Restart(Duration time = {});
    void Open(std::string_view windowClass);
    void Shot(const std::filesystem::path& file);

    Appearance Show(std::string_view target) const;
    std::optional<engine::PrefValue> Pref(std::string_view key) const;
    std::vector<std::string> Windows() const;
    Stats Statistics() const;

private:
    void Start();
    void Quit();

    Options mOptions;
    engine::LocalTime mNow;
    std::unique_ptr<engine::Runtime> mRuntime;
    std::unique_ptr<desktop::Screenshot> mScreenshot;
    Stats mEarlierRuns;
};

}  // namespace playtest
