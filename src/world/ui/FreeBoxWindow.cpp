/*
 * Plays out the free box: a click locks the button and triggers the opening animation, and a
 * second later the window closes, the small box is given and the world is marked as having used
 * its box.
 */
#include "world/ui/FreeBoxWindow.h"

#include "engine/anim/Animator.h"
#include "shell/launch/GameLaunch.h"
#include "world/model/FactoryDataMgr.h"

using namespace engine;
using namespace MVArt;

void ZumFreeBoxArtWin::Describe(Fields<ZumFreeBoxArtWin>& fields) {
    fields.Required("mFreeBoxGo", &ZumFreeBoxArtWin::mFreeBoxGo);
    fields.Required("mBtnOk", &ZumFreeBoxArtWin::mBtnOk);
}

namespace K417Hospital {

void FreeBox::Describe(Fields<FreeBox>& fields) {
    fields.Required("mAnimator", &FreeBox::mAnimator);
}

void FreeBox::OpenBox() {
    mAnimator->SetTrigger("open");
    CallAfter(1, [this] { GetReward(); });
}

void FreeBox::GetReward() {
    WindowMgr::Instance().CloseWindow<FreeBoxWindow>();
    GameLaunch::SmallBox();
    FactoryDataMgr::Instance().CurFactoryInfo().SetIsOpenBox(true);
}

void FreeBoxWindow::InitCtrl() {
    mFreeBox = &mArtWin->mFreeBoxGo->Require<FreeBox>();
}

void FreeBoxWindow::InitMsg() {
    // Undoes the lock that OnBtnOk leaves behind.
    mArtWin->mBtnOk->SetInteractable(true);
    OnClick(mArtWin->mBtnOk, &FreeBoxWindow::OnBtnOk);
}

void FreeBoxWindow::OnBtnOk() {
    // Locked before the box opens, because a second click during the delay would schedule a second
    // reward.
    mArtWin->mBtnOk->SetInteractable(false);
    mFreeBox->OpenBox();
}

}  // namespace K417Hospital
