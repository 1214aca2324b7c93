/*
 * Lists the names from Localization on the template's buttons and hands the tapped one to DataMgr.
 * InitCtrl collects the buttons, InitMsg binds each click to its position, and OnPreOpen rewrites
 * the labels, so InitMsg needs mBtns filled already.
 */
#include "shell/ui/LanguagesWindow.h"

#include "engine/locale/Localization.h"
#include "engine/ui/Label.h"
#include "shell/DataMgr.h"

using namespace engine;

void LanguagesWindow::InitCtrl() {
    for (Button* button : mLanguagesArtWin->mBtnContainer->GetAllInChildren<Button>()) mBtns.emplace_back(button);
}

void LanguagesWindow::OnPreOpen() {
    Log::Info("LanguagesWindow PreOpen");
    Refresh();
}

void LanguagesWindow::InitMsg() {
    CloseOnClick(mLanguagesArtWin->mBtnClose);
    for (std::size_t i = 0; i < mBtns.size(); ++i) OnClick(mBtns[i], [this, i] { OnClickLang(i); });
}

void LanguagesWindow::Refresh() {
    const auto languages = Localization::Languages();
    Log::Info("Refresh langs {}", languages.size());
    for (std::size_t i = 0; i < mBtns.size(); ++i) {
        SceneObject& button = mBtns[i]->Object();
        button.SetActive(i < languages.size());
        auto* label = button.GetInChildren<Label>();
        if (label && i < languages.size()) label->SetText(languages[i]);
    }
}

void LanguagesWindow::OnClickLang(std::size_t index) {
    CloseWindow();
    const auto languages = Localization::Languages();
    // Guards against a button without a language: with 5 buttons and 3 languages, positions 3 and
    // 4 are hidden by Refresh and refused here.
    if (index >= languages.size()) return;
    Log::Info("OnSelectLang {}=>{}", index, languages[index]);
    DataMgr::Instance().SetLaungue(std::string(languages[index]));
}
