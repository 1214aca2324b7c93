/*
 * Takes the game from its first object to a running frame loop. `Start` launches the `RunClient`
 * routine, which registers window templates, opens the loading window, awaits the tables and then
 * builds the managers in `InitLogic`. The derived launcher joins in through hooks between these
 * steps. The flag `inited` is set near the end of that work, and until then `Update` ticks only
 * the simulation. Losing focus and quitting both tell the offline manager first and then ask for a
 * save.
 */
#include "shell/launch/Launch.h"

#include "data/BaseRefDataMgr.h"
#include "data/CfgKey.h"
#include "data/ProjectFolder.h"
#include "data/Records.h"
#include "economy/ads/AdTriggerMgr.h"
#include "economy/ads/NoAdMgr.h"
#include "economy/buffs/BufferMgr.h"
#include "economy/fly/FlyMgr.h"
#include "economy/fly/FlyWrapperWindow.h"
#include "economy/rate/RateMgr.h"
#include "economy/spin/SpinMgr.h"
#include "economy/time/AutoMgr.h"
#include "economy/time/OfflineMgr.h"
#include "economy/time/PlayTimeMgr.h"
#include "engine/core/Device.h"
#include "engine/core/Strings.h"
#include "engine/locale/Localization.h"
#include "engine/prefs/Prefs.h"
#include "framework/CoDelegator.h"
#include "framework/ObjectPool.h"
#include "framework/Simulation.h"
#include "framework/engine/CameraMgr.h"
#include "framework/engine/DebugMgr.h"
#include "framework/util/Format.h"
#include "modules/achievements/AchievementMgr.h"
#include "modules/missions/MissionMgr.h"
#include "modules/report/ReportMgr.h"
#include "modules/research/UpgradeMgr.h"
#include "modules/tips/TipMgr.h"
#include "shell/CoinMgr.h"
#include "shell/DataMgr.h"
#include "shell/events/ShellEvents.h"
#include "shell/launch/GameLaunch.h"
#include "shell/launch/ResUsed.h"
#include "shell/ui/HintWindow.h"
#include "shell/ui/LoadingWindow.h"
#include "world/model/FactoryMgr.h"
#include "world/model/GuideMgr.h"

using namespace engine;
using namespace Veltrix;
using BaseRefDataMgr::Co_LoadGeneric;

namespace {

// Reads the module flags, so it must run after `OnPreInit`. `CreateManagers` tests the same flags,
// which keeps a module's table and its manager together.
std::vector<Routine> SharedTableLoaders() {
    std::vector<Routine> loaders;
    loaders.push_back(Co_LoadGeneric(RefIcon::cacheMap()));
    if (UpgradeMgr::IsEnabled()) loaders.push_back(Co_LoadGeneric(RefUpgrade::cacheMap()));
    if (TipMgr::IsEnabled()) {
        loaders.push_back(Co_LoadGeneric(RefTipGift::cacheMap()));
        loaders.push_back(Co_LoadGeneric(RefTipGuide::cacheMap()));
        loaders.push_back(Co_LoadGeneric(RefTipNew::cacheMap()));
    }
    if (MissionMgr::IsEnabled()) loaders.push_back(Co_LoadGeneric(RefMission::cacheMap()));
    if (AchievementMgr::IsEnabled()) loaders.push_back(Co_LoadGeneric(RefAchievement::cacheMap()));
    if (SpinMgr::IsEnabled()) loaders.push_back(Co_LoadGeneric(RefSpin::cacheMap()));
    return loaders;
}

/// Each may use those before it.
void CreateManagers() {
    // Reporting needs a debug run as well as its own flag.
    if (DebugMgr::IsDebug() && ReportMgr::IsEnabled()) ReportMgr::Create();
    GuideMgr::Create();
    AutoMgr::Create();
    PlayTimeMgr::Create();
    NoAdMgr::Create();
    RateMgr::Create();
    BufferMgr::Create();
    CoinMgr::Create();
    if (UpgradeMgr::IsEnabled()) UpgradeMgr::Create();
    if (TipMgr::IsEnabled()) TipMgr::Create();
    if (MissionMgr::IsEnabled()) MissionMgr::Create();
    if (AchievementMgr::IsEnabled()) AchievementMgr::Create();
    if (SpinMgr::IsEnabled()) SpinMgr::Create();
    if (OfflineMgr::IsEnabled()) OfflineMgr::Create();
    if (FlyMgr::IsEnabled()) {
        // The manager is created before its window opens, so the window can find it.
        FlyMgr::Create();
        WindowMgr::Instance().OpenWindow<FlyWrapperWindow>();
    }
    if (AdTriggerMgr::IsEnabled()) AdTriggerMgr::Create();
}

// Ticks only the managers that have work in each frame. The optional ones are tested again, since
// a disabled one was never created. Windows come last and so see what the managers did in this
// frame.
void UpdateManagers() {
    TickManager<AutoMgr>();
    TickManager<PlayTimeMgr>();
    TickManager<BufferMgr>();
    TickManager<CoinMgr>();
    if (TipMgr::IsEnabled()) TickManager<TipMgr>();
    if (FlyMgr::IsEnabled()) TickManager<FlyMgr>();
    if (AdTriggerMgr::IsEnabled()) TickManager<AdTriggerMgr>();
    WindowMgr::Instance().LogicUpdate();
}

void AddDebugCommands() {
    DebugMgr& debug = DebugMgr::Instance();
    debug.DebugForever([] { return fmt::format("X{}", Time::Scale()); }, true);
    debug.AddDebugMenu("清除", [] { DataMgr::Instance().ClearData(); });
    // 7200 seconds are two hours, so a base income of 5 a second pays 36000 coins.
    debug.AddDebugMenu("二小时", [] { CoinMgr::Instance().AddCoin(7200 * FactoryMgr::Instance().IncomeBasePerSec()); });
    debug.AddDebugMenu("加钱-Q", KeyCode{'q'}, [] { CoinMgr::Instance().AddCoin(1e96); });
    debug.AddDebugMenu("加钻石-D", KeyCode{'d'}, [] { CoinMgr::Instance().AddDiamond(1e30f); });
    debug.AddDebugMenu("飞行-T", KeyCode{'t'}, [] {
        // The command is listed even when the module is off, hence the check at the time of use.
        if (FlyMgr::IsEnabled()) FlyMgr::Instance().OpenFly();
    });
    debug.AddDebugMenu("飞行加速-S", KeyCode{'s'}, [] { BufferMgr::Instance().OpenBoost(); });
    debug.AddDebugMenu("Pause-Space", KeyCode::Space, [] {});
}

void RegisterWindows(const std::vector<Asset<Template>>& templates) {
    for (const Asset<Template>& window : templates) {
        // Empty slots in the designer's list are skipped.
        if (!window) continue;
        // Cutting the name at "Win_" and joining the pieces removes the prefix: "Win_Main" is
        // registered as "Main". A name without it stays as it is.
        const std::string name = fmt::format("{}", fmt::join(Split(window->Name(), "Win_"), ""));
        WindowMgr::Instance().RegTemplate(name, window);
    }
}

void RegisterResUsed() {
    const auto used = Resources::Find<ResUsed>("ResUsed");
    // The asset may be absent; the launcher's own `mUITemplates` are registered separately.
    if (!used) return;
    RegisterWindows(used->mUITemplates);
    for (const Asset<Template>& effect : used->mParticles) {
        if (effect) ObjectPool::Instance().RegTemplate(effect);
    }
}

/// What the start found in the save folder, in a bubble that waits for a tap: a toast would be gone before it is read.
/// The run tells it once, as each is found only at the start.
void TellWhatTheStartFound() {
    std::vector<std::string> told;
    const SaveRecovery recovery = Prefs::Current().Recovery();
    if (recovery != SaveRecovery::NotNeeded) {
        // Every state other than `NotNeeded` and `FromSpare` is told as a lost save.
        told.push_back(Translate(recovery == SaveRecovery::FromSpare ? "Msg_SaveRestored" : "Msg_SaveLost"));
    }
    // Independent of the recovery above, so both messages can appear in the same bubble, parted by
    // a blank line.
    if (const auto kept = Prefs::Current().KeptUnapplied(); !kept.empty()) {
        told.push_back(Util::Format(Translate("Msg_SaveKeptUnapplied"), kept.string()));
    }
    if (told.empty()) return;
    if (auto* hint = HintWindow::Find()) hint->ShowHint(fmt::format("{}", fmt::join(told, "\n\n")), Vec2(0));
}

}  // namespace

template <class T>
void Launch<T>::Describe(Fields<Launch>& fields) {
    // The only required field here. It is stored with its place in the data, which `RunClient`
    // quotes when the folder does not exist.
    fields.Required("mProjectShortName", &Launch::mProjectShortName);
    fields.Optional("mUITemplates", &Launch::mUITemplates);
    fields.Optional("mIsUpdateDataMgr", &Launch::mIsUpdateDataMgr);
    fields.Optional("mIsUpdateOtherMgr", &Launch::mIsUpdateOtherMgr);
    fields.Optional("mIsUpdateCameraMgr", &Launch::mIsUpdateCameraMgr);
    fields.Optional("mIsUpdateGameLogic", &Launch::mIsUpdateGameLogic);
    fields.Optional("mIsUpdateFactoryDataMgr", &Launch::mIsUpdateFactoryDataMgr);
    fields.Optional("mIsUpdateFactoryViewMgr", &Launch::mIsUpdateFactoryViewMgr);
}

template <class T>
std::string Launch<T>::ProjectResPath(std::string_view path) const {
    return ProjectFolder::ResPath(path);
}

template <class T>
Asset<Sprite> Launch<T>::ProjectRefTexture(std::string_view icon) const {
    return ProjectFolder::RefTexture(icon);
}

template <class T>
void Launch<T>::SaveData() const {
    // Writes nothing itself; the saving is left to whoever listens for the event.
    EventManager::Broadcast(LGEventGameSave());
}

template <class T>
void Launch<T>::InitSingleton() {
    Log::Info("Launch Awake");
    // Must come before any table, sprite or window path is asked for, as `ProjectFolder` builds
    // them from this name.
    ProjectFolder::Set(mProjectShortName.name);
    Device::Current().keepAwake = true;
}

template <class T>
void Launch<T>::Start() {
    // Created before the routine starts, because `CheckVersion` at its end dereferences it.
    mGameVersion.emplace("Game_Version", "");
    CoDelegator::RunRoutine(RunClient());
}

template <class T>
Routine Launch<T>::RunClient() {
    // Cleared again after the catch block, so a start that fails does not leave the flag set.
    Device::Current().loading = true;
    try {
        // Comes first, since the module flags it sets decide which tables and managers follow.
        OnPreInit();
        RegisterResUsed();
        RegisterWindows(mUITemplates);
        // Needs the templates registered just above, and has to be open before the checks below,
        // whose failures are shown in it.
        WindowMgr::Instance().OpenWindow<LoadingWindow>();
        // A refusal noted earlier is raised only now, when there is a window to show its text.
        if (mRefusal) throw std::runtime_error(*mRefusal);
        // Without it every table, window and world would be missing, each told apart, and none the cause.
        if (!Resources::HasFolder(mProjectShortName.name)) {
            throw std::runtime_error(fmt::format("{}: mProjectShortName is {}, but the content has no folder {}",
                                                 mProjectShortName.where, mProjectShortName.name,
                                                 mProjectShortName.name));
        }
        co_await LoadTables();
        InitLogic();
    } catch (const std::exception& failure) {
        // A table that fails to load ends up here too. `inited` is then still false, so no manager
        // is ticked and the loading window stays open with the reason.
        Log::Error("The game cannot start: {}", failure.what());
        if (auto* loading = LoadingWindow::Find()) loading->ShowFailure(failure.what());
    }
    Device::Current().loading = false;
    // After a failed start the stored version is left alone, so the next successful start still
    // notices the change. An unplayable save does get past this point, because `InitLogic` sets
    // `inited` before it checks for one.
    if (!inited) co_return;
    CheckVersion();
    TellWhatTheStartFound();
}

template <class T>
Routine Launch<T>::LoadTables() {
    Log::Info("RefDataMgr Init Start!!!");
    Loaders loaders = SharedTableLoaders();
    // The game's own tables join the end of the list, after the shared ones.
    OnProcessRefDatas(loaders);
    // Loaders are awaited one after another, and an exception from one skips the rest. Each is
    // moved because awaiting it uses it up.
    for (Routine& loader : loaders) co_await std::move(loader);
    Log::Info("RefDataMgr Init End!!!");
    // Lets a frame pass between the loading and the work of `InitLogic`.
    co_await NextFrame();
}

template <class T>
void Launch<T>::InitLogic() {
    WindowMgr::Instance().RegUIPath(ProjectResPath("UI"));
    ObjectPool::Instance().Init();
    CameraMgr::Instance().Init();
    // The camera asks this again whenever it needs to know, so a window that opens later can block
    // it too.
    CameraMgr::Instance().SetCanCtrl([] { return !WindowMgr::Instance().IsBlockCtrl(); });
    // Comes before the managers, which may rely on the shared data and the saved values.
    DataMgr::Instance().Init(mProjectShortName.name);
    CreateManagers();
    // The shared managers exist by now, so the hook may use them and open windows. It also needs
    // the tables loaded.
    OnInitLogic();
    AddDebugCommands();
    // Treats the start like a return from the background, with the same call that `OnFocus` makes
    // when focus comes back.
    if (OfflineMgr::IsEnabled()) OfflineMgr::Instance().OnPause(false);
    DataMgr::Instance().ChangeStatus(GameSubStatus::Ready);
    // From here on `Update` ticks the managers, and focus changes and quitting reach the offline
    // manager.
    inited = true;
    if (const auto unplayable = OnCheckPlayable()) {
        Log::Error("{}", *unplayable);
        if (auto* loading = LoadingWindow::Find()) loading->ShowFailure(*unplayable);
        // Leaves the loading window open over the game, since it holds the explanation.
        return;
    }
    WindowMgr::Instance().CloseWindow<LoadingWindow>();
}

template <class T>
void Launch<T>::CheckVersion() {
    // A copy, because `SetVal` below replaces the stored value while the upgrade hook still needs
    // the old one.
    const std::string saved = mGameVersion->Val();
    const std::string& current = Runtime::Current().Setup().version;
    // Any difference counts, so going back to an older version also ends in `OnVersionUpgrade`.
    if (saved == current) return;

    mGameVersion->SetVal(current);
    if (saved.empty()) {
        OnVersionInit(current);
    } else {
        OnVersionUpgrade(saved, current);
    }
}

template <class T>
void Launch<T>::Update() {
    // Runs before the `inited` test, so the simulation also advances while the tables load. The
    // same flag switches the shared managers further down.
    if (mIsUpdateOtherMgr) Simulation::Tick();
    if (!inited) return;
    // Shared data goes first, then the managers and windows, the camera and last the game's own
    // logic; each step can be switched off by its field.
    if (mIsUpdateDataMgr) TickManager<DataMgr>();
    if (mIsUpdateOtherMgr) UpdateManagers();
    if (mIsUpdateCameraMgr) TickManager<CameraMgr>();
    if (mIsUpdateGameLogic) OnLogicUpdate();
}

template <class T>
void Launch<T>::OnFocus(bool focused) {
    Log::Info("Launch OnFocus {}", focused ? "True" : "False");
    // Losing focus counts as a pause. This comes before the save, so that what the offline manager
    // records can be part of it.
    if (inited && OfflineMgr::IsEnabled()) OfflineMgr::Instance().OnPause(!focused);
    // Gaining focus has nothing to save.
    if (focused) return;
    if (NoAdMgr::IsEnabled()) NoAdMgr::Instance().ClearNoUsedData();
    SaveData();
}

template <class T>
void Launch<T>::OnQuit() {
    Log::Info("Launch OnQuit");
    // The same order as on losing focus: pause first, then save. The save request goes out even if
    // the start never finished.
    if (inited && OfflineMgr::IsEnabled()) OfflineMgr::Instance().OnPause(true);
    SaveData();
}

// The template's bodies live in this source file and other users see only an `extern template`
// declaration, so this line provides the code they link to. A launcher for another game would need
// a line of its own.
template class Launch<K417Hospital::GameLaunch>;
