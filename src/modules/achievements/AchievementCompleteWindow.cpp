/*
 * Fills in and opens the window for a completed goal, and handles its button. `ShowComplete` is
 * the way in, as it sets the text before the window opens.
 */
#include "modules/achievements/AchievementCompleteWindow.h"

#include "engine/locale/Localization.h"
#include "engine/ui/Label.h"
#include "framework/util/Format.h"
#include "framework/util/Numbers.h"
#include "modules/achievements/AchievementData.h"
#include "shell/DataMgr.h"

using namespace engine;
using namespace MVArt;

void AchievementCompleteArtWin::Describe(Fields<AchievementCompleteArtWin>& fields) {
    fields.Required("txtTip", &AchievementCompleteArtWin::txtTip);
    fields.Optional("mTipFormat", &AchievementCompleteArtWin::mTipFormat);
    fields.Required("btnOK", &AchievementCompleteArtWin::btnOK);
}

void AchievementCompleteWindow::ShowComplete(const AchievementData& goal) {
    // Comes before the art is used below.
    CallInit();
    const AchievementCompleteArtWin& art = *mAchievementCompleteArtWin;
    const RefAchievement& row = goal.mRefAchievement;
    // With the default term left untranslated, world 2 and a profit of 0.5 read "Reward: Factory 2
    // profit +50%".
    art.txtTip->SetText(Util::Format(Translate(art.mTipFormat), row.FactoryID, Util::PercentStr(row.Profit)));
    OpenWindow();
}

void AchievementCompleteWindow::InitMsg() {
    OnClick(mAchievementCompleteArtWin->btnOK, &AchievementCompleteWindow::OnOKClick);
}

void AchievementCompleteWindow::OnOKClick() {
    // The window closes before the ad is requested.
    CloseWindow();
    DataMgr::Instance().ShowIntertitialAd();
}
