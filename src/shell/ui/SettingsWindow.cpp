/*
 * Draws the settings from DataMgr and sends taps back to it, keeping no copy of its own. A tap on
 * a switch only toggles the value in DataMgr; the pictures follow when an LGEventSettingChange
 * arrives, and they are also read afresh before each opening.
 */
#include "shell/ui/SettingsWindow.h"

#include "shell/DataMgr.h"
#include "shell/ui/LanguagesWindow.h"

using namespace engine;

namespace {

// An empty handle is passed over, since all the art but the close button is optional.
void Show(const Handle<Component>& part, bool shown) {
    if (part) part->Object().SetActive(shown);
}

// The two pictures are always set as opposites: with `on` false, onImage is hidden and offImage
// shown.
void ShowSwitch(const Handle<Image>& onImage, const Handle<Image>& offImage, bool on) {
    Show(onImage, on);
    Show(offImage, !on);
}

}  // namespace

void SettingsWindow::InitCtrl() {
    Show(mSettingsArtWin->mBtnSound, false);
    Show(mSettingsArtWin->mBtnMusic, false);
}

void SettingsWindow::OnPreOpen() {
    Refresh();
}

void SettingsWindow::InitMsg() {
    const MVArt::SettingsArtWin& art = *mSettingsArtWin;
    CloseOnClick(art.mBtnClose);
    Listen<LGEventSettingChange>(&SettingsWindow::OnSettingChange);
    OnClick(art.mBtnSound, [] { DataMgr::Instance().ToggleSound(); });
    OnClick(art.mBtnMusic, [] { DataMgr::Instance().ToggleMusic(); });
    OnClick(art.mBtnVibration, [] { DataMgr::Instance().ToggleVibration(); });
    OnClick(art.mBtnLanguage, &SettingsWindow::OnLanguage);
}

void SettingsWindow::Refresh() {
    const MVArt::SettingsArtWin& art = *mSettingsArtWin;
    const DataMgr& data = DataMgr::Instance();
    ShowSwitch(art.mImgSoundOn, art.mImgSoundOff, data.mSound());
    ShowSwitch(art.mImgMusicOn, art.mImgMusicOff, data.mMusic());
    ShowSwitch(art.mImgVibrationOn, art.mImgVibrationOff, data.mVibration());
    // The label is used directly here, not through Show, so it needs its own check.
    if (art.mTxtLanguage) {
        Log::Info("Refresh Lang Show {}", data.mLaungue());
        art.mTxtLanguage->SetText(data.mLaungue());
    }
}

// The setting's type is only logged: whichever one changed, the whole window is redrawn.
void SettingsWindow::OnSettingChange(const LGEventSettingChange& change) {
    Log::Info("settingChange:{}", change.mSettingType);
    Refresh();
}

void SettingsWindow::OnLanguage() {
    Log::Info("OnLang");
    WindowMgr::Instance().OpenWindow<LanguagesWindow>();
}
