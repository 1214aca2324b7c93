/*
 * Implements what both windows share, showing one model and dismissing it, and then the extra
 * price and ad button of the second. Present fills the view before it opens the window, and
 * Dismiss returns the model before it closes it.
 */
#include "world/leftovers/NewFloorWindow.h"

#include "shell/DataMgr.h"
#include "shell/FrameworkUtil.h"
#include "shell/events/WorldEvents.h"

template <class T, class Art>
void NewModelWindow<T, Art>::InitCtrl() {
    mModelShowView.emplace(*mNewFloorArtWin->mModelShowView);
}

template <class T, class Art>
void NewModelWindow<T, Art>::InitMsg() {
    this->OnClick(mNewFloorArtWin->btnOK, [this] {
        if (mShowAD) DataMgr::Instance().ShowIntertitialAd();
        Dismiss();
    });
}

template <class T, class Art>
void NewModelWindow<T, Art>::Present(std::string_view templatePath, bool showAD) {
    mShowAD = showAD;
    mModelShowView.value().SetData(templatePath, 0);
    // SetData clears this mark, so it is set afterwards; it is what makes the model turn.
    mModelShowView.value().SetIsFinalSelected(true);
    this->OpenWindow();
}

template <class T, class Art>
void NewModelWindow<T, Art>::Dismiss() {
    mModelShowView.value().ClearData();
    this->CloseWindow();
}

// The template's bodies are in this file, so they are instantiated here for both windows. A
// further window type needs its own line.
template class NewModelWindow<NewFloorWindow, MVArt::NewFloorArtWin>;
template class NewModelWindow<NewFloorGetMoreWindow, MVArt::NewFloorGetMoreArtWin>;

void NewFloorGetMoreWindow::OpenWindow(int level, std::string_view templatePath, double unitPrice, bool showAD) {
    mHeroLV = level;
    mNewFloorArtWin->mPrice->SetText("+" + FrameworkUtil::ShortStr(unitPrice));
    Present(templatePath, showAD);
}

void NewFloorGetMoreWindow::InitMsg() {
    // This override replaces the shared one, so without this call the OK button would do nothing.
    NewModelWindow::InitMsg();
    OnClick(mNewFloorArtWin->btnMore, &NewFloorGetMoreWindow::OnMore);
}

void NewFloorGetMoreWindow::OnMore() {
    Dismiss();
    // The level is captured by value, so the callback does not depend on the window, which is
    // dismissed by now.
    DataMgr::Instance().ShowRewardAD(CommonAdType::CommonAD_MorePellix, [level = mHeroLV] {
        Veltrix::EventManager::Broadcast(UIEventSummonCurLevelHeroByAD(level));
    });
}
