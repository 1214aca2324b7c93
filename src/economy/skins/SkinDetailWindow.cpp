/*
 * Shows one skin with its bonuses and lets the player put it on or take it off. OpenWin stores the
 * item and opens the window, and OnPreOpen draws it. The buttons call Wear or Unwear on the item,
 * which broadcast LGEventSkinChange, and that event leads back to Refresh, so the click handlers
 * redraw nothing themselves.
 */
#include "economy/skins/SkinDetailWindow.h"

#include "economy/skins/SkinInfo.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shell/events/WorldEvents.h"

using namespace engine;
using namespace MVArt;

void ZumSkinDetailArtWin::Describe(Fields<ZumSkinDetailArtWin>& fields) {
    fields.Required("mBtnClose", &ZumSkinDetailArtWin::mBtnClose);
    fields.Required("mTxtName", &ZumSkinDetailArtWin::mTxtName);
    fields.Required("mTxtGrade", &ZumSkinDetailArtWin::mTxtGrade);
    fields.Required("mImgBG", &ZumSkinDetailArtWin::mImgBG);
    fields.Required("mImgContent", &ZumSkinDetailArtWin::mImgContent);
    fields.Required("mTxtProfit", &ZumSkinDetailArtWin::mTxtProfit);
    fields.Required("mTxtSpeed", &ZumSkinDetailArtWin::mTxtSpeed);
    fields.Required("mBtnWear", &ZumSkinDetailArtWin::mBtnWear);
    fields.Required("mBtnRemove", &ZumSkinDetailArtWin::mBtnRemove);
}

void SkinDetailWindow::OpenWin(SkinInfo& item) {
    // Set before opening, because OnPreOpen reads it and closes the window when there is none. The
    // pointer does not own the item.
    mSkinInfo = &item;
    OpenWindow();
}

void SkinDetailWindow::OnPreOpen() {
    if (mSkinInfo) {
        Refresh();
    } else {
        CloseWindow();
    }
}

void SkinDetailWindow::InitMsg() {
    CloseOnClick(mArtWin->mBtnClose);
    // Reads mSkinInfo at click time, so one subscription serves whichever item is shown.
    OnClick(mArtWin->mBtnWear, [this] { mSkinInfo->Wear(); });
    OnClick(mArtWin->mBtnRemove, [this] { mSkinInfo->Unwear(); });
    Listen<K417Hospital::LGEventSkinChange>(&SkinDetailWindow::Refresh);
}

void SkinDetailWindow::Refresh() {
    const ZumSkinDetailArtWin& art = *mArtWin;
    const K417Hospital::RefSkin& row = mSkinInfo->mRefSkin();
    // Exactly one of the two buttons is switched on.
    art.mBtnRemove->Object().SetActive(mSkinInfo->mIsEquiped());
    art.mBtnWear->Object().SetActive(!mSkinInfo->mIsEquiped());
    art.mTxtName->SetTerm(row.Name);
    art.mTxtGrade->SetTerm(EnumName(row.SkinGrade));
    art.mImgBG->SetSprite(row.BGSprite());
    art.mImgContent->SetSprite(row.IconSprite());
    art.mTxtProfit->SetText(mSkinInfo->mSkinGlobalBuffDesc());
    art.mTxtSpeed->SetText(mSkinInfo->mSkinBuffDesc());
}
