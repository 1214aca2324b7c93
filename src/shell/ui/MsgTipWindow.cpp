/*
 * Counts an open toast's time in Update, triggers the closing animation after closeTime and closes
 * the window half a second later, about 2 seconds in all. A tap only moves the count to its end,
 * so both ways of closing run through Update.
 */
#include "shell/ui/MsgTipWindow.h"

#include <utility>

#include "engine/anim/Animator.h"

using namespace engine;

void MVArt::MsgTipArtWin::Describe(Fields<MsgTipArtWin>& fields) {
    fields.Required("txtTitle", &MsgTipArtWin::txtTitle);
    fields.Optional("m_anim", &MsgTipArtWin::m_anim);
    fields.Required("btnClose", &MsgTipArtWin::btnClose);
}

void MsgTipWindow::ShowTip(std::string_view text) {
    mMsgTipArtWin->txtTitle->SetTerm(text);
    OpenWindow();
}

void MsgTipWindow::OnPreOpen() {
    curTime = 0;
    mTappedThisFrame = false;
}

void MsgTipWindow::OnOpen() {
    if (mMsgTipArtWin->m_anim) mMsgTipArtWin->m_anim->Reset();
    // A closing left over from the previous showing would otherwise shut this one early.
    coDelay.Stop();
}

void MsgTipWindow::InitMsg() {
    OnClick(mMsgTipArtWin->btnClose, &MsgTipWindow::OnCloseClick);
}

void MsgTipWindow::Update() {
    // The exchange clears the flag as it reads it, so a tap holds back one Update only.
    if (coDelay.Running() || std::exchange(mTappedThisFrame, false)) return;
    curTime += Time::Delta();
    if (curTime < closeTime) return;
    curTime = 0;
    if (mMsgTipArtWin->m_anim) mMsgTipArtWin->m_anim->SetTrigger("Close");
    coDelay = StartRoutine(CloseSoon());
}

void MsgTipWindow::OnCloseClick() {
    if (coDelay.Running()) return;
    curTime = closeTime;
    mTappedThisFrame = true;
}

Routine MsgTipWindow::CloseSoon() {
    co_await Seconds(0.5f);
    CloseWindow();
}
