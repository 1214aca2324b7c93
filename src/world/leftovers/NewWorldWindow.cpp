/*
 * Shows the price given to OpenWindow and lets the enter button be pressed only while FactoryMgr
 * says the current world can be unlocked, asking again on each LGCoinOptChange.
 */
#include "world/leftovers/NewWorldWindow.h"

#include "shell/FrameworkUtil.h"
#include "shell/events/MoneyEvents.h"
#include "world/model/FactoryMgr.h"

void NewWorldWindow::OpenWindow(double unlockCost) {
    mNewWorldArtWin->mTextCost->SetText(FrameworkUtil::ShortStr(unlockCost));
    OpenWindow();
}

void NewWorldWindow::InitMsg() {
    Listen<LGCoinOptChange>(&NewWorldWindow::Refresh);
    OnClick(mNewWorldArtWin->mBtnEnter, [] { FactoryMgr::Instance().UnlockCurWorld(); });
}

void NewWorldWindow::Refresh() {
    mNewWorldArtWin->mBtnEnter->SetInteractable(FactoryMgr::Instance().mCanUnlock());
}
