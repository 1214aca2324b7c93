#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/SceneObject.h"
#include "support/Fixture.h"

/// A bare run for tests below the game: an empty scene, the engine's components, and preferences that survive
/// `Restart` once flushed. The wall clock starts at 2030-01-15 12:00 and moves with the frames.
class Sandbox {
public:
    Sandbox();

    void Frame(double seconds = 1.0 / 60);
    /// Runs frames of 1/60 s.
    void Wait(std::chrono::duration<double> time);
    /// Quits and starts a new run with an empty scene.
    void Restart();
    /// Instantiates a template written in place.
    engine::SceneObject& Build(std::string_view yaml, engine::SceneObject* parent = nullptr);

    TestContent content;
    engine::TempFolder saveFolder;  ///< For files beside the preferences.
    TestLog log;
    const std::shared_ptr<engine::ComponentRegistry> components;
    engine::LocalTime wallClock;
    bool developer = false;  ///< Counts from the next `Restart`.

private:
    void Start();

    std::shared_ptr<engine::PrefsStorage> mStorage;
    std::unique_ptr<engine::Runtime> mRuntime;
};
