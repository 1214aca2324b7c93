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
#include "shell/Components.h"
#include "shell/launch/GameLaunch.h"
#include "shell/launch/Init.h"
#include "world/Components.h"

namespace app {

using namespace engine;

namespace {

void SwitchOn(Module module) {
    switch (module) {
        case Module::Missions: MissionMgr::IsEnabled() = true; break;
        case Module::Research: UpgradeMgr::IsEnabled() = true; break;
        case Module::Achievements: AchievementMgr::IsEnabled() = true; break;
        case Module::Tips: TipMgr::IsEnabled() = true; break;
        case Module::Report: ReportMgr::IsEnabled() = true; break;
    }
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
    if (!std::filesystem::is_directory(options.contentFolder, unreadable)) {
        throw std::runtime_error("there is no content folder " + options.contentFolder.string());
    }
}

std::unique_ptr<Runtime> StartRun(const RunOptions& options) {
    CheckContent(options);
    std::function<std::shared_ptr<PrefsStorage>()> openSave;
    if (!options.saveFolder.empty()) {
        openSave = [folder = options.saveFolder] { return std::make_shared<SaveFolder>(folder); };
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
    Scene::Current().Load("Scene", options.overrides);
    // A scene cut short can still be read, and then it is a game without its launcher, which would start in silence.
    if (!Scene::Current().Root().GetInChildren<K417Hospital::GameLaunch>(Inactive::Include)) {
        Log::Error("{} has no GameLaunch, so there is no game to start", Scene::Current().FileName());
    }
    return runtime;
}

}  // namespace app
