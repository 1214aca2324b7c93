/*
 * Runs a bare Runtime on folders, a clock and a preferences store that belong to the Sandbox and
 * outlive each run. Start builds the runtime, and Restart quits it and builds another on the same
 * store, which is how committed preferences carry over.
 */
#include "support/Sandbox.h"

#include "engine/Components.h"
#include "engine/prefs/HeldFolder.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Template.h"

using namespace engine;

namespace {

struct MemoryStorage final : PrefsStorage {
    explicit MemoryStorage(const std::filesystem::path& folder) : folder(std::make_shared<HeldFolder>(folder)) {}

    PrefMap Load() override { return stored; }
    void Commit(const PrefMap& values) override { stored = values; }
    std::shared_ptr<const HeldFolder> Folder() const override { return folder; }

    PrefMap stored;
    std::shared_ptr<const HeldFolder> folder;
};

}  // namespace

// Components are registered before Start hands them to the runtime. The store takes its path from
// saveFolder, which is declared earlier and so already exists.
Sandbox::Sandbox()
    : components(std::make_shared<ComponentRegistry>()),
      wallClock(std::chrono::local_days(2030y / 1 / 15) + 12h),
      mStorage(std::make_shared<MemoryStorage>(saveFolder.Path())) {
    RegisterComponents(*components);
    Start();
}

void Sandbox::Frame(double seconds) {
    // The clock moves first, so the frame already sees its new time. A frame of 1/60 s counts as
    // 16667 microseconds.
    wallClock += std::chrono::round<std::chrono::microseconds>(std::chrono::duration<double>(seconds));
    mRuntime->Frame(seconds);
}

void Sandbox::Wait(std::chrono::duration<double> time) {
    // Rounds to the nearest frame: 0.45 s gives 27 frames, and 0.008 s gives none.
    for (auto frames = std::llround(time.count() * 60); frames > 0; --frames) Frame();
}

void Sandbox::Restart() {
    mRuntime->Quit();
    // Without this the old runtime would live on while Start constructs the new one.
    mRuntime.reset();
    Start();
}

SceneObject& Sandbox::Build(std::string_view yaml, SceneObject* parent) {
    return Template::Load({"Test", "Test.yaml", std::string(yaml)})->Instantiate(parent);
}

void Sandbox::Start() {
    // The clock and log callbacks point into this Sandbox, so it must not move while a run lasts.
    mRuntime = std::make_unique<Runtime>(RuntimeSetup{
        .contentFolder = content.Path(),
        .saveFolder = saveFolder.Path(),
        .prefsStorage = [storage = mStorage] { return storage; },
        .components = components,
        .wallClock = [this] { return wallClock; },
        .log = log.Sink(),
        .version = "1.0.0",
        .developer = developer,
    });
}
