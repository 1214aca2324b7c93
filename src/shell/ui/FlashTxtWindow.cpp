/*
 * Shows a flashed text and hides it once its time has run out; events are heard only while the
 * window is open.
 */
#include "shell/ui/FlashTxtWindow.h"

using namespace engine;

void FlashTxtWindow::Hide() {
    mPassTime = 0;
    mIsFlash = false;
    mFlashTxtArtWin->mTxtParent->SetActive(false);
}

void FlashTxtWindow::InitCtrl() {
    Hide();
}

void FlashTxtWindow::LogicUpdate() {
    if (!mIsFlash) return;
    mPassTime += Time::Delta();
    if (mPassTime >= mDuration) Hide();
}

void FlashTxtWindow::InitMsg() {
    Listen<LGFlashTxt>(&FlashTxtWindow::OnFlash);
}

void FlashTxtWindow::OnFlash(const LGFlashTxt& flash) {
    if (!flash.mIsShow) return Hide();
    mFlashTxtArtWin->mTxtParent->SetActive(true);
    mFlashTxtArtWin->mTxt->SetText(flash.mFlashTxt);
    // A new text restarts the clock, so it gets its full time even when it replaces another.
    mPassTime = 0;
    mIsFlash = true;
    mDuration = flash.mSecs;
}
