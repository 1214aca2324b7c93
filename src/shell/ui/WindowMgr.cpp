#include "shell/ui/WindowMgr.h"

#include <algorithm>
#include <utility>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/locale/Localization.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "framework/util/Format.h"
#include "shell/events/ShellEvents.h"
#include "shell/ui/BaseWindow.h"
#include "shell/ui/MsgTipWindow.h"
#include "shell/ui/UIRootTwoD.h"

using namespace engine;
using Veltrix::EventManager;

namespace {

std::string CannotSetUp(std::string_view fileName, std::string_view name, std::string_view reason) {
    return fmt::format("{}: the window {} cannot be set up: {}", fileName, name, reason);
}

}  // namespace

void WindowMgr::RegTemplate(const std::string& name, Asset<Template> windowTemplate) {
    mUITemplates[name] = std::move(windowTemplate);
}

BaseWindow* WindowMgr::GetWindow(const ComponentClass& windowClass) {
    if (const CachedWin* cached = FindCached(windowClass.name)) return cached->window.Get();

    // Listed before it is made, so that a set-up which asks for its own window cannot make it again.
    const std::size_t place = mCachedWins.size();
    mCachedWins.push_back({windowClass.name, nullptr, {}, {}});
    CachedWin made{windowClass.name, nullptr, {}, {}};
    made.window = InstantiateWin(windowClass, made);
    BaseWindow* window = (mCachedWins[place] = std::move(made)).window.Get();
    if (window && window->IsInited() && !SetUp(windowClass.name)) return nullptr;
    return window;
}

BaseWindow& WindowMgr::RequireWindow(const ComponentClass& windowClass) {
    BaseWindow* window = GetWindow(windowClass);
    if (window) return *window;
    const std::string& failure = FindCached(windowClass.name)->failure;
    throw std::runtime_error(failure.empty() ? fmt::format("the window {} is gone", windowClass.name) : failure);
}

bool WindowMgr::CannotOpen(std::string_view name) const {
    const CachedWin* cached = FindCached(name);
    return cached && (!cached->window || !cached->shownAsItsTemplateSays || cached->failedToOpen);
}

std::string WindowMgr::FileOf(const SceneObject& object) const {
    for (const SceneObject* at = &object; at; at = at->Parent()) {
        for (const CachedWin& cached : mCachedWins) {
            if (cached.window && &cached.window->Object() == at) return cached.fileName;
        }
    }
    return Scene::Current().FileName();
}

void WindowMgr::OpenWindow(const ComponentClass& windowClass) {
    const std::string name(windowClass.name);
    BaseWindow* window = GetWindow(windowClass);
    if (!window) return TellMissing(name);
    if (window->HasOpen()) return Log::Info("open window is open {}", name);
    // A template that starts inactive is set up at the first open.
    if (!SetUp(name)) return TellMissing(name);
    // Left to the defaults, every window would hold the camera and lie on the lowest layer: an always-open one would
    // freeze the world for good. The toast alone still opens so, since it is what tells the player.
    if (CachedWin& cached = *FindCached(name); !cached.shownAsItsTemplateSays && name != TypeName<MsgTipWindow>()) {
        if (!std::exchange(cached.toldMissing, true)) {
            Log::Error(
                "{}: the window {} cannot open, since it has no WindowInfo to say its layer and whether it holds "
                "the camera",
                cached.fileName, name);
        }
        return TellPlayer(name, cached.fileName);
    }

    if (const int group = window->windowInfo().group; group != 0) CloseGroupWindow(group);
    mOpenWinNames.push_back(name);
    window->Object().SetAsLastSibling();
    // Opening may make other windows, which moves the records, so each is looked up again after it.
    try {
        window->DoOpen();
        FindCached(name)->failedToOpen = false;
    } catch (const std::exception&) {
        // Left half open, it would block the camera unseen and could never be opened again. The fault is logged once
        // where it is caught, so the player, who pressed for it, is told each time here.
        CloseWindow(name);
        FindCached(name)->failedToOpen = true;
        TellPlayer(name, FindCached(name)->fileName);
        throw;
    }
    EventManager::Broadcast(LGEventOpenWindow(name));
}

/// In the log once a run, however often a button asks for it: why the window is missing was told as it was first
/// made. The player, who pressed for it, is told each time.
void WindowMgr::TellMissing(const std::string& name) {
    CachedWin* cached = FindCached(name);
    if (!cached) return;
    const std::string file = !cached->fileName.empty() ? cached->fileName
                                                       : fmt::format("{}/Win_{}{}", mUIPath.empty() ? "ui" : mUIPath,
                                                                     name, Template::kExtension);
    if (!std::exchange(cached->toldMissing, true)) Log::Error("open window fail window is null {}: {}", name, file);
    TellPlayer(name, file);
}

void WindowMgr::TellPlayer(const std::string& name, std::string file) {
    // Without a toast of its own, or with the toast at fault, the game has nothing to say it with.
    const std::string toastName(TypeName<MsgTipWindow>());
    std::string fault;
    if (name == toastName || (!FindCached(toastName) && !FindTemplate(toastName, fault))) return;
    if (auto* toast = MsgTipWindow::Find()) {
        toast->ShowTip(Util::Format(Translate("This cannot open, since {0} is at fault."), file));
    }
}

bool WindowMgr::OpenWindow(std::string_view name) {
    const ComponentClass* windowClass = Runtime::Current().Setup().components->Find(name);
    if (!windowClass || !dynamic_cast<BaseWindow*>(windowClass->create().get())) return false;
    OpenWindow(*windowClass);
    return true;
}

void WindowMgr::CloseWindow(std::string_view name) {
    const CachedWin* cached = FindCached(name);
    if (!cached || !cached->window) return;
    if (!cached->window->HasOpen()) return Log::Info("close win while not open: {}", name);

    const LGEventCloseWindow closed{std::string(name)};
    std::erase(mOpenWinNames, closed.mName);
    cached->window->DoClose(true);
    EventManager::Broadcast(closed);
}

void WindowMgr::CloseGroupWindow(int group) {
    for (const std::string& name : std::vector(mOpenWinNames)) {
        BaseWindow& window = *FindCached(name)->window;
        if (window.windowInfo().group == group) window.CloseWindow();
    }
}

void WindowMgr::LogicUpdate() {
    // By index: a window's tick may make another window.
    for (std::size_t i = 0; i < mCachedWins.size(); ++i) {
        BaseWindow* window = mCachedWins[i].window.Get();
        if (window && window->HasOpen()) Guarded(window->Class().name, [window] { window->LogicUpdate(); });
    }
    if (Time::UnscaledNow() >= mNextLook) LookAtButtons();
}

/// Once a second, at the buttons of each window that stands open and still.
void WindowMgr::LookAtButtons() {
    constexpr double kEvery = 1;
    mNextLook = Time::UnscaledNow() + kEvery;
    for (std::size_t i = 0; i < mCachedWins.size(); ++i) {
        const BaseWindow* window = mCachedWins[i].window.Get();
        if (!window || !window->HasOpen() || !window->HoldsStill() ||
            std::ranges::any_of(window->mTweens, &Tween::Running)) {
            continue;
        }
        if (mReach.Look(*window, mCachedWins[i].fileName) && !std::exchange(mCachedWins[i].toldUnreachable, true)) {
            if (MsgTipWindow* toast = MsgTipWindow::Find(); toast && window != toast) {
                toast->ShowTip(Util::Format(Translate("A button here cannot be pressed, since {0} is at fault."),
                                            std::string(mCachedWins[i].fileName)));
            }
        }
    }
}

bool WindowMgr::IsBlockCtrl() const {
    return std::ranges::any_of(mCachedWins, [](const CachedWin& cached) {
        return cached.window && cached.window->HasOpen() && cached.window->windowInfo().mBlockCtrl;
    });
}

void WindowMgr::Clear() {
    mCachedWins.clear();
    mOpenWinNames.clear();
}

const WindowMgr::CachedWin* WindowMgr::FindCached(std::string_view name) const {
    const auto cached = std::ranges::find(mCachedWins, name, &CachedWin::name);
    return cached == mCachedWins.end() ? nullptr : &*cached;
}

WindowMgr::CachedWin* WindowMgr::FindCached(std::string_view name) {
    return const_cast<CachedWin*>(std::as_const(*this).FindCached(name));
}

Asset<Template> WindowMgr::FindTemplate(const std::string& name, std::string& fault) const {
    if (const auto* registered = mUITemplates.Find(name)) return *registered;
    std::vector<std::string> paths{"ui/Win_" + name};
    if (!mUIPath.empty()) paths.insert(paths.begin(), mUIPath + "/Win_" + name);
    for (const std::string& path : paths) {
        try {
            if (auto found = Resources::Load<Template>(path)) return found;
        } catch (const ContentError& error) {
            // A faulty file that the next folder stands in for is still named.
            if (!fault.empty()) Log::Error("{}", fault);
            fault = error.what();
        }
    }
    return nullptr;
}

bool WindowMgr::SetUp(std::string_view name) {
    BaseWindow& window = *FindCached(name)->window;
    window.CallInit();
    if (window.SetUpFailure().empty()) return true;

    // Found again, since the set-up may have made other windows.
    CachedWin& cached = *FindCached(name);
    cached.failure = CannotSetUp(cached.fileName, cached.name, window.SetUpFailure());
    Log::Error("{}", cached.failure);
    window.Object().Destroy();
    cached.window = nullptr;
    return false;
}

BaseWindow* WindowMgr::InstantiateWin(const ComponentClass& windowClass, CachedWin& cached) const {
    const std::string name(windowClass.name);
    std::string fault;
    const Asset<Template> windowTemplate = FindTemplate(name, fault);
    if (!windowTemplate) {
        cached.failure = fmt::format("无法获得窗口{}资源！", name);
        if (!fault.empty()) cached.failure += " " + fault;
        Log::Error("{}", cached.failure);
        return nullptr;
    }
    if (!fault.empty()) Log::Error("{}", fault);
    cached.fileName = windowTemplate->FileName();
    cached.shownAsItsTemplateSays = windowTemplate->Root().Get<MVArt::WindowInfo>() != nullptr;

    // Made on a canvas, so that its set-up already finds the sizes it will have.
    UIRootTwoD& root = UIRootTwoD::Instance();
    SceneObject& object = windowTemplate->Instantiate(&root.normalCanvas->Object());
    object.SetName("Win_" + name);
    object.SetActive(false);

    auto* window = object.Get<BaseWindow>();
    if (!window) {
        try {
            window = &dynamic_cast<BaseWindow&>(object.Add(windowClass));
        } catch (const ContentError& error) {
            cached.failure = CannotSetUp(cached.fileName, name, error.what());
            Log::Error("{}", cached.failure);
            object.Destroy();
            return nullptr;
        }
        window->CallInit();
    }
    root.SortWindow(object, window->windowInfo().windowType);
    return window;
}
