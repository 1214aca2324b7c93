/*
 * Pairs the parts that a template supplies with the window that drives them. SettingsArtWin holds
 * only handles and their names, while SettingsWindow has the behaviour and reaches each part
 * through its one handle to that component.
 */
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shell/events/ShellEvents.h"
#include "shell/ui/BaseWindow.h"

namespace MVArt {

// Only the close button is required. Any other handle may be empty, so a template can leave out a
// switch or the language row, and code that uses such a part must allow for that.
struct SettingsArtWin : engine::Component {
    engine::Handle<engine::Button> mBtnClose;
    engine::Handle<engine::Button> mBtnSound;
    engine::Handle<engine::Image> mImgSoundOn;
    engine::Handle<engine::Image> mImgSoundOff;
    engine::Handle<engine::Button> mBtnMusic;
    engine::Handle<engine::Image> mImgMusicOn;
    engine::Handle<engine::Image> mImgMusicOff;
    engine::Handle<engine::Button> mBtnVibration;
    engine::Handle<engine::Image> mImgVibrationOn;
    engine::Handle<engine::Image> mImgVibrationOff;
    engine::Handle<engine::Button> mBtnLanguage;
    engine::Handle<engine::Label> mTxtLanguage;

    // Ties each handle to the name it is given by. A new part needs a line here as well as its
    // field.
    static void Describe(engine::Fields<SettingsArtWin>& fields) {
        fields.Required("mBtnClose", &SettingsArtWin::mBtnClose);
        fields.Optional("mBtnSound", &SettingsArtWin::mBtnSound);
        fields.Optional("mImgSoundOn", &SettingsArtWin::mImgSoundOn);
        fields.Optional("mImgSoundOff", &SettingsArtWin::mImgSoundOff);
        fields.Optional("mBtnMusic", &SettingsArtWin::mBtnMusic);
        fields.Optional("mImgMusicOn", &SettingsArtWin::mImgMusicOn);
        fields.Optional("mImgMusicOff", &SettingsArtWin::mImgMusicOff);
        fields.Optional("mBtnVibration", &SettingsArtWin::mBtnVibration);
        fields.Optional("mImgVibrationOn", &SettingsArtWin::mImgVibrationOn);
        fields.Optional("mImgVibrationOff", &SettingsArtWin::mImgVibrationOff);
        fields.Optional("mBtnLanguage", &SettingsArtWin::mBtnLanguage);
        fields.Optional("mTxtLanguage", &SettingsArtWin::mTxtLanguage);
    }
};

}  // namespace MVArt

/// The player's switches and the way to the language picker. The game makes no sound, so those two switches are hidden.
class SettingsWindow : public BaseWindowWrapper<SettingsWindow> {
public:
    static void Describe(engine::Fields<SettingsWindow>& fields) {
        fields.Own("mSettingsArtWin", &SettingsWindow::mSettingsArtWin);
    }

private:
    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;

    // Sets every picture and the language text from the current values, so it may be called at any
    // time and any number of times.
    void Refresh();
    void OnSettingChange(const LGEventSettingChange& change);
    void OnLanguage();

    // InitCtrl, InitMsg and Refresh dereference this unchecked, so it must be filled before the
    // first of them runs.
    engine::Handle<MVArt::SettingsArtWin> mSettingsArtWin;
};
