/*
 * Swaps the splash's busy part for a failure text and opens the window if needed; progress
 * messages are received but change nothing.
 */
#include "shell/ui/LoadingWindow.h"

#include "framework/Send.h"

using Veltrix::Send;

void LoadingWindow::ShowFailure(std::string_view reason) {
    mLoadingArtWin->mGoBusy->SetActive(false);
    mLoadingArtWin->mGoFailure->SetActive(true);
    mLoadingArtWin->mTxtReason->SetTerm(reason);
    if (!HasOpen()) OpenWindow();
}

void LoadingWindow::InitMsg() {
    mWhileOpen += Send::RegisterMsg(Veltrix::SendType::LoadingProgress, this, &LoadingWindow::OnLoadingProgress);
}
