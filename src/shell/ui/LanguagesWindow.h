/*
 * Declares the language picker and the holder of its template parts; a button and its language are
 * matched by position alone.
 */
#pragma once

#include <cstddef>
#include <vector>

#include "shell/ui/BaseWindow.h"

namespace MVArt {

struct LanguagesArtWin : engine::Component {
    engine::Handle<engine::Button> mBtnClose;
    // Searched for buttons by InitCtrl, so a button placed under it is taken for a language slot.
    engine::Handle<engine::SceneObject> mBtnContainer;

    static void Describe(engine::Fields<LanguagesArtWin>& fields) {
        fields.Required("mBtnClose", &LanguagesArtWin::mBtnClose);
        fields.Required("mBtnContainer", &LanguagesArtWin::mBtnContainer);
    }
};

}  // namespace MVArt

/// The language picker: the template's buttons take the languages in order.
class LanguagesWindow : public BaseWindowWrapper<LanguagesWindow> {
public:
    static void Describe(engine::Fields<LanguagesWindow>& fields) {
        fields.Own("mLanguagesArtWin", &LanguagesWindow::mLanguagesArtWin);
    }

private:
    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;

    void Refresh();
    void OnClickLang(std::size_t index);

    engine::Handle<MVArt::LanguagesArtWin> mLanguagesArtWin;
    // The position here is the index into Localization::Languages(); reordering this changes which
    // language a tap selects.
    std::vector<engine::Handle<engine::Button>> mBtns;
};
