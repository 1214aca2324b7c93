/*
 * Runs the steps of a window's life and the animations between them. DoOpen and DoClose take the
 * window, then its sub views, through each step, and Animate ends in OnOpen or OnClose. The
 * hasOpen flag changes before the first step in either direction, so a step can tell which way the
 * window is going.
 */
#include "shell/ui/BaseWindow.h"

#include "engine/ui/AlphaGroup.h"

using namespace engine;

namespace {

bool Scales(OpenAnimType type) {
    return type == OpenAnimType::Scale || type == OpenAnimType::ScaleAndAlpha;
}

bool Fades(OpenAnimType type) {
    return type == OpenAnimType::Alpha || type == OpenAnimType::ScaleAndAlpha;
}

}  // namespace

const MVArt::WindowInfo& BaseWindow::windowInfo() {
    if (!m_windowInfo) m_windowInfo = &Object().GetOrAdd<MVArt::WindowInfo>();
    return *m_windowInfo;
}

void BaseWindow::CloseWindow() {
    WindowMgr::Instance().CloseWindow(Class().name);
}

void BaseWindow::CallInit() {
    // The flag is set before InitCtrl runs, so a set-up that failed is not tried again and a
    // nested call returns at once.
    if (std::exchange(mIsInited, true)) return;
    try {
        InitCtrl();
    } catch (const std::exception& failure) {
        mSetUpFailure = failure.what();
        // An empty text means success to readers of SetUpFailure, so a failure without a message
        // is given one.
        if (mSetUpFailure.empty()) mSetUpFailure = "its set-up failed";
    }
}

void BaseWindow::OnDestory() {
    DestroyUI();
    TellSubViews(&IUILifecyle::DestroyUI);
    mSubViews.clear();
}

void BaseWindow::OnClose() {
    Object().SetActive(false);
}

void BaseWindow::Awake() {
    canvasGroup = &Object().GetOrAdd<AlphaGroup>();
    CallInit();
}

void BaseWindow::DoOpen() {
    hasOpen = true;
    CallInit();
    OnPreOpen();
    TellSubViews(&IUILifecyle::OnPreOpen);
    if (!hasOpen) return;  // It found nothing to show, and closed itself.
    InitMsg();
    TellSubViews(&IUILifecyle::InitMsg);
    Object().SetActive(true);
    PlayOpenAnim();
}

void BaseWindow::DoClose(bool playAnim) {
    hasOpen = false;
    // These listeners go first, so their events no longer reach the window while its closing
    // animation plays.
    mWhileOpen.Clear();
    ClearMsg();
    TellSubViews(&IUILifecyle::ClearMsg);
    OnPreClose();
    TellSubViews(&IUILifecyle::OnPreClose);
    if (playAnim && Object().ActiveSelf()) {
        PlayCloseAnim();
    } else {
        OnClose();
    }
}

void BaseWindow::PlayOpenAnim() {
    const MVArt::WindowInfo& info = windowInfo();
    // Whatever closing took away and opening does not bring back would leave the window invisible.
    if (Scales(info.closeAnimType)) AnimTarget().SetLocalScale(Vec3(1));
    if (Fades(info.closeAnimType)) canvasGroup->SetAlpha(1);
    if (info.closeAnimType == OpenAnimType::Position) AnimTarget().SetLocalPosition(info.openPos);

    if (Scales(info.openAnimType)) AnimTarget().SetLocalScale(Vec3(0));
    if (Fades(info.openAnimType)) canvasGroup->SetAlpha(0);
    if (info.openAnimType == OpenAnimType::Position) AnimTarget().SetLocalPosition(info.defaultPos);
    Animate(info.openAnimType, 1, info.openPos, &BaseWindow::OnOpen);
}

void BaseWindow::PlayCloseAnim() {
    const MVArt::WindowInfo& info = windowInfo();
    // Closing may start while the opening move is under way; the window then jumps to its open
    // place first.
    if (info.closeAnimType == OpenAnimType::Position) AnimTarget().SetLocalPosition(info.openPos);
    Animate(info.closeAnimType, 0, info.defaultPos, &BaseWindow::OnClose);
}

SceneObject& BaseWindow::AnimTarget() {
    const auto& target = windowInfo().animTarget;
    return target ? *target : Object();
}

/// Takes scale and alpha to `shown`, or the window to `position`, as `type` says.
void BaseWindow::Animate(OpenAnimType type, float shown, Vec3 position, void (BaseWindow::*done)()) {
    // Opening can interrupt closing, and two sets of tweens would pull the same scale or alpha
    // both ways.
    for (const Tween& tween : mTweens) tween.Kill();
    mTweens.clear();

    const float seconds = windowInfo().animTime;
    if (Scales(type)) mTweens.push_back(Tween::Scale(AnimTarget(), Vec3(shown), seconds));
    if (Fades(type)) mTweens.push_back(Tween::Fade(*canvasGroup, shown, seconds));
    if (type == OpenAnimType::Position) mTweens.push_back(Tween::MoveLocal(AnimTarget(), position, seconds));
    for (const Tween& tween : mTweens) tween.SetUnscaled();

    // A type that makes no tween ends at once, so that closing still reaches OnClose and hides the
    // window.
    if (mTweens.empty()) {
        (this->*done)();
    } else {
        // The tweens all last the same time, so for ScaleAndAlpha the end of the fade stands for
        // both.
        mTweens.back().OnComplete(this, done);
    }
    if (type == OpenAnimType::Custom) Log::Error("未实现");
}

void BaseWindow::TellSubViews(void (IUILifecyle::*step)()) {
    // The loop runs over a copy, so a sub view may register or unregister during its step without
    // upsetting it.
    for (const auto& subView : std::vector(mSubViews)) {
        if (subView) (*subView.*step)();
    }
}
