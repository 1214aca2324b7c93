#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/scene/Template.h"
#include "framework/Singleton.h"
#include "shell/ui/ReachWatch.h"

class BaseWindow;

/// Makes each window from its template on first use, and opens, closes and ticks them. A window is known by the name
/// of its class, and lives until the run ends.
class WindowMgr : public MVSingleton<WindowMgr> {
public:
    /// There is nothing to set up: windows are made on first use.
    void Init() {}

    /// A registered template is preferred to "Win_<name>" in the window folder, and that to the one in "ui".
    void RegTemplate(const std::string& name, engine::Asset<engine::Template> windowTemplate);
    void RegUIPath(std::string folder) { mUIPath = std::move(folder); }

    /// Null when the window's template is missing or faulty, or its set-up failed, which is logged once, at the first
    /// try, with the template's file. Such a window stays missing for the run, and later tries get null quietly.
    BaseWindow* GetWindow(const engine::ComponentClass& windowClass);
    /// The same, but throws with the reason when there is none.
    BaseWindow& RequireWindow(const engine::ComponentClass& windowClass);
    /// Whether the window was asked for and cannot open, which was told then: it could not be made, its template gives
    /// no `WindowInfo`, or its last opening failed.
    bool CannotOpen(std::string_view name) const;

    template <class T>
    void OpenWindow() {
        OpenWindow(engine::kClassOf<T>);
    }
    void OpenWindow(const engine::ComponentClass& windowClass);
    /// False when no window class of that name is among the registered components.
    bool OpenWindow(std::string_view name);

    template <class T>
    void CloseWindow() {
        CloseWindow(engine::TypeName<T>());
    }
    void CloseWindow(std::string_view name);
    void CloseGroupWindow(int group);

    void LogicUpdate();

    /// An open window keeps the player from moving the camera.
    bool IsBlockCtrl() const;
    /// In order of opening. A window counts as closed while its closing animation still plays.
    const std::vector<std::string>& OpenWinNames() const { return mOpenWinNames; }
    int mOpenedWinNum() const { return static_cast<int>(mOpenWinNames.size()); }

    /// The file of the template of the window that holds `object`, or else of the scene: for messages.
    std::string FileOf(const engine::SceneObject& object) const;

    /// Forgets every window; their objects stay in the scene.
    void Clear();

private:
    struct CachedWin {
        std::string_view name;
        engine::Handle<BaseWindow> window;
        std::string fileName;  ///< Of its template.
        std::string failure;   ///< Why there is no window.
        bool toldMissing = false;
        bool shownAsItsTemplateSays = true;  ///< Its template gives its `WindowInfo`.
        bool failedToOpen = false;           ///< At its last opening.
        bool toldUnreachable = false;        ///< That a button of it cannot be pressed.
    };

    void TellMissing(const std::string& name);
    void LookAtButtons();
    /// On screen, each time the player asks for a window that cannot open.
    /// `file` is a copy, since finding the toast may make it, which moves the records that it could refer into.
    void TellPlayer(const std::string& name, std::string file);
    const CachedWin* FindCached(std::string_view name) const;
    CachedWin* FindCached(std::string_view name);
    /// Null when there is none that loads; `fault` is then why the last file that was there did not.
    engine::Asset<engine::Template> FindTemplate(const std::string& name, std::string& fault) const;
    BaseWindow* InstantiateWin(const engine::ComponentClass& windowClass, CachedWin& cached) const;
    /// Runs the set-up of a made window if it has not run. False when it failed: the window is then logged and put
    /// away.
    bool SetUp(std::string_view name);

    engine::OrderedMap<std::string, engine::Asset<engine::Template>> mUITemplates;
    std::string mUIPath;
    std::vector<CachedWin> mCachedWins;
    std::vector<std::string> mOpenWinNames;
    ReachWatch mReach;
    double mNextLook = 0;  ///< Unscaled.
};
