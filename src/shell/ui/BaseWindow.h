#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "framework/EventManager.h"
#include "shell/ui/WindowInfo.h"
#include "shell/ui/WindowMgr.h"

/// A part of a window that follows the window's own steps.
class IUILifecyle : public engine::Tracked {
public:
    virtual void OnPreOpen() {}
    virtual void InitMsg() {}
    virtual void ClearMsg() {}
    virtual void OnPreClose() {}
    virtual void DestroyUI() {}
};

/// A screen or pop-up. Windows derive from `BaseWindowWrapper` and override the steps they need:
///
///     once      InitCtrl
///     opening   OnPreOpen, InitMsg, (shown, animation), OnOpen
///     closing   ClearMsg, OnPreClose, (animation), OnClose
class BaseWindow : public engine::Component {
public:
    /// From the first step of opening to the first step of closing.
    bool HasOpen() const { return hasOpen; }
    const MVArt::WindowInfo& windowInfo();

    virtual void CloseWindow();

    /// Runs `InitCtrl` unless it has run. A set-up that fails is kept, not thrown: `WindowMgr` names the template's
    /// file and puts the half-made window away.
    void CallInit();
    bool IsInited() const { return mIsInited; }
    /// Why `InitCtrl` stopped part-way, or empty.
    const std::string& SetUpFailure() const { return mSetUpFailure; }
    void RegLifecyle(IUILifecyle& subView) { mSubViews.emplace_back(&subView); }
    void UnRegLifecyle(const IUILifecyle& subView) { std::erase(mSubViews, &subView); }
    void OnDestory();
    /// Whether its buttons stay where its layout puts them while it is open; a reward that flies across does not.
    virtual bool HoldsStill() const { return true; }

protected:
    virtual void InitCtrl() {}
    /// Every frame while open.
    virtual void LogicUpdate() {}
    virtual void DestroyUI() {}
    virtual void OnPreOpen() {}
    virtual void OnOpen() {}
    virtual void OnPreClose() {}
    /// Hides the window, so an override calls it.
    virtual void OnClose();
    virtual void InitMsg() {}
    /// Only for what `InitMsg` did outside `mWhileOpen`.
    virtual void ClearMsg() {}
    virtual void InitBtn() {}

    /// Dropped when the window closes.
    engine::Subscriptions mWhileOpen;

private:
    friend class WindowMgr;

    void Awake() final;

    void DoOpen();
    void DoClose(bool playAnim);
    void PlayOpenAnim();
    void PlayCloseAnim();
    engine::SceneObject& AnimTarget();
    void Animate(OpenAnimType type, float shown, engine::Vec3 position, void (BaseWindow::*done)());
    void TellSubViews(void (IUILifecyle::*step)());

    engine::Handle<MVArt::WindowInfo> m_windowInfo;
    engine::Handle<engine::AlphaGroup> canvasGroup;
    std::vector<engine::Tween> mTweens;
    std::vector<engine::Handle<IUILifecyle>> mSubViews;
    std::string mSetUpFailure;
    bool hasOpen = false;
    bool mIsInited = false;
};

/// The base of the window class `T`, whose template is "Win_" and the name of `T`. The holder of its parts lies on
/// the same object, and a template without it does not load:
///
///     void VaultWindow::Describe(engine::Fields<VaultWindow>& fields) {
///         fields.Own("mVaultArtWin", &VaultWindow::mVaultArtWin);
///     }
///
///     void VaultWindow::InitMsg() {
///         CloseOnClick(mVaultArtWin->mBtnClose);
///         OnClick(mVaultArtWin->mBtnMain, &VaultWindow::Buy);
///         Listen<LGDiamondChange>(&VaultWindow::Refresh);
///     }
template <class T>
class BaseWindowWrapper : public BaseWindow {
public:
    /// The window, made if need be but not opened. Throws when its template is missing or its set-up failed.
    static T& Instance() { return dynamic_cast<T&>(WindowMgr::Instance().RequireWindow(engine::kClassOf<T>)); }
    /// The same, but null when there is none. That is logged at the first try only, so what asks in every frame, or at
    /// every tap, treats a missing window as a closed one.
    static T* Find() { return dynamic_cast<T*>(WindowMgr::Instance().GetWindow(engine::kClassOf<T>)); }

    void OpenWindow() { WindowMgr::Instance().OpenWindow<T>(); }

protected:
    // These belong in `InitMsg`, and last until the window closes. A callback is a method of `T` or a lambda, which
    // takes all of the arguments or none.

    template <class Event, class Callback>
    void Listen(Callback callback) {
        mWhileOpen += Veltrix::EventManager::AddListener<Event>(static_cast<T*>(this), std::move(callback));
    }

    template <class... Args, class Callback>
    void Listen(engine::Signal<Args...>& signal, Callback callback) {
        mWhileOpen += signal.Add(static_cast<T*>(this), std::move(callback));
    }

    /// A button that the template leaves out is skipped.
    template <class Callback>
    void OnClick(const engine::Handle<engine::Button>& button, Callback callback) {
        if (button) Listen(button->OnClick, std::move(callback));
    }

    void CloseOnClick(const engine::Handle<engine::Button>& button) { OnClick(button, &BaseWindow::CloseWindow); }
};
