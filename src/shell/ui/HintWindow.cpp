/*
 * Shows a text bubble that is shifted sideways to stay on the screen, and closes it on request.
 */
#include "shell/ui/HintWindow.h"

#include <algorithm>

#include "engine/ui/Canvas.h"

using namespace engine;

void HintWindow::ShowHint(std::string_view text, Vec2 position) {
    constexpr float kMargin = 10;
    mArtWin->mTxtContent->SetText(text);
    const float width = mArtWin->mTxtContent->Transform().Width() + kMargin;
    Log::Info("ShowHint pos:{}, uiWidth:{}", position, width);

    // Not std::clamp: the reach of a bubble wider than the screen is negative.
    const float reach = (Canvas::kScreenWidth - width) / 2;
    // With a reach of 400, an x of 450 becomes 400; with a reach of -50, any x becomes -50.
    mArtWin->mContent->SetAnchoredPosition({std::min(std::max(position.x, -reach), reach), position.y});
    OpenWindow();
}

void HintWindow::CloseHint(std::string_view text) {
    // The text is compared so that a late call for an older hint leaves a newer one open.
    if (HasOpen() && mArtWin->mTxtContent->Text() == text) CloseWindow();
}

void HintWindow::InitMsg() {
    CloseOnClick(mArtWin->mBtnClose);
}
