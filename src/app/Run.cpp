#include "app/Run.h"

#include "economy/Components.h"
#include "engine/Components.h"
#include "engine/core/Device.h"
#include "engine/prefs/SaveFolder.h"
#include "engine/scene/Scene.h"
#include "framework/Components.h"
#include "modules/Components.h"
#include "modules/achievements/AchievementMgr.h"
#include "modules/missions/MissionMgr.h"
#include "modules/report/ReportMgr.h"
#include "modules/research/UpgradeMgr.h"
#include "modules/tips/TipMgr.h"
#include "sdk/Components.h"
#include "services/Components.h"
#include "services/local/LocalServices.h"
#include "shell/Components.h"
#include "shell/launch/GameLaunch.h"
#include "shell/launch/Init.h"
#include "world/Components.h"

namespace app {

using namespace engine;

namespace {

// A module that is not asked for keeps the flag it has, since nothing here switches one off. There
// is no default case, so a new member of `Module` needs its own line or asking for it does
// nothing.
void SwitchOn(Module module) {
    switch (module) {
        case Module::Missions: MissionMgr::IsEnabled() = true; break;
        case Module::Research: UpgradeMgr::IsEnabled() = true; break;
        case Module::Achievements: AchievementMgr::IsEnabled() = true; break;
        case Module::Tips: TipMgr::IsEnabled() = true; break;
        case Module::Report: ReportMgr::IsEnabled() = true; break;
    }
}

/// Without the stand-ins of the outside services every ad, consent and analytics call would fail, so a scene that
/// lacks them is told, and plays on their defaults.
void StandInForMissingServices() {
    // The template is searched and not the live scene, because this runs before the scene is
    // loaded. A LocalServices on an inactive object counts as present.
    const auto scene = Resources::Load<Template>("Scene");
    if (!scene || scene->Root().GetInChildren<services::LocalServices>(Inactive::Include)) return;
    Log::Error("{} has no LocalServices, so the outside services stand in with their defaults", scene->FileName());
    Scene::Current().Root().Add<services::LocalServices>();
}

}  // namespace

std::shared_ptr<const ComponentRegistry> Components() {
    auto registry = std::make_shared<ComponentRegistry>();
    RegisterComponents(*registry);
    RegisterServiceComponents(*registry);
    RegisterSdkComponents(*registry);
    RegisterFrameworkComponents(*registry);
    RegisterShellComponents(*registry);
    RegisterWorldComponents(*registry);
    RegisterEconomyComponents(*registry);
    RegisterModuleComponents(*registry);
    return registry;
}

void CheckContent(const RunOptions& options) {
    std::error_code unreadable;
    // Given an error code, `is_directory` answers false instead of throwing, so a path that cannot
    // be read gets the same message as a missing one.
    if (!std::filesystem::is_directory(options.contentFolder, unreadable)) {
        throw std::runtime_error("there is no content folder " + options.contentFolder.string());
    }
}

std::unique_ptr<Runtime> StartRun(const RunOptions& options) {
    CheckContent(options);
    // The save is opened once the run's log stands, so that what opening it logs is kept there too.
    std::function<std::shared_ptr<PrefsStorage>()> openSave;
    // Held by a shared pointer, since the opener is moved into the Runtime's setup and must not
    // refer to a local of this function.
    const auto refusal = std::make_shared<std::optional<std::string>>();
    if (!options.saveFolder.empty()) {
        // Copies the folder and whether there is a handler, so the opener keeps no reference to
        // `options`.
        openSave = [folder = options.saveFolder, refusal, told = bool(options.saveRefused)] {
            try {
                return std::shared_ptr<PrefsStorage>(std::make_shared<SaveFolder>(folder, Time::UnscaledNow));
            } catch (const std::runtime_error& failure) {
                // With no handler to tell, the failure goes on unchanged. File system errors
                // derive from `std::runtime_error`, so they are caught here too.
                if (!told) throw;
                *refusal = failure.what();
                return std::shared_ptr<PrefsStorage>();
            }
        };
    }
    auto runtime = std::make_unique<Runtime>(RuntimeSetup{
        .contentFolder = options.contentFolder,
        .saveFolder = options.saveFolder,
        .prefsStorage = std::move(openSave),
        .components = Components(),
        .wallClock = options.wallClock,
        .log = options.log,
        .version = Build::Version(),
        .developer = options.developer,
    });
    Device::Current().screen = options.screen;
    Device::Current().utcOffset = options.utcOffset;
    for (const Module module : options.modules) SwitchOn(module);
    Init::BeforeSceneLoad();
    StandInForMissingServices();
    Scene::Current().Load("Scene", options.overrides);
    // A scene cut short can still be read, and then it is a game without its launcher, which would start in silence.
    auto* launch = Scene::Current().Root().GetInChildren<K417Hospital::GameLaunch>(Inactive::Include);
    if (!launch) Log::Error("{} has no GameLaunch, so there is no game to start", Scene::Current().FileName());
    // Filled only when `saveRefused` is set, so the call below never meets an empty function.
    if (*refusal) {
        options.saveRefused(**refusal);
        if (launch) {
            launch->RefuseStart(**refusal);
        } else {
            Log::Error("{}", **refusal);
        }
    }
    return runtime;
}

}  // namespace app
