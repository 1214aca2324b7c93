/*
 * Fills the vault's grid with one cell for each perk and keeps the cells up to date. On opening,
 * OnInitData makes the cells that are lacking, and Refresh gives each its perk by position in
 * VaultMgr's list. An LGEventVaultChange runs Refresh again, and a tap on a cell hands its perk to
 * the VaultDetailWindow.
 */
#include "economy/vault/VaultListWindow.h"

#include "economy/vault/VaultDetailWindow.h"
#include "economy/vault/VaultMgr.h"
#include "engine/locale/Localization.h"
#include "framework/util/Interface.h"
#include "shell/FrameworkUtil.h"
#include "shell/events/EconomyEvents.h"

using namespace engine;
using namespace MVArt;

void ZumVaultGridItemArtView::Describe(Fields<ZumVaultGridItemArtView>& fields) {
    fields.Required("mBtnMain", &ZumVaultGridItemArtView::mBtnMain);
    fields.Required("mTxtTitle", &ZumVaultGridItemArtView::mTxtTitle);
    fields.Required("mGOLocked", &ZumVaultGridItemArtView::mGOLocked);
    fields.Required("mImgLocked", &ZumVaultGridItemArtView::mImgLocked);
    fields.Required("mTxtCost", &ZumVaultGridItemArtView::mTxtCost);
    fields.Required("mGOUnlocked", &ZumVaultGridItemArtView::mGOUnlocked);
    fields.Required("mImgUnlocked", &ZumVaultGridItemArtView::mImgUnlocked);
    fields.Required("mTxtLv", &ZumVaultGridItemArtView::mTxtLv);
}

void ZumVaultListArtWin::Describe(Fields<ZumVaultListArtWin>& fields) {
    fields.Required("mBtnClose", &ZumVaultListArtWin::mBtnClose);
    fields.Required("mZumVaultGridItemArtView", &ZumVaultListArtWin::mZumVaultGridItemArtView);
}

VaultItemCtrl::VaultItemCtrl(ZumVaultGridItemArtView& view) : mArtView(&view) {
    view.mBtnMain->OnClick.Add(this, &VaultItemCtrl::OnBtnMain);
}

void VaultItemCtrl::SetData(VaultInfo& perk) {
    mVaultInfo = &perk;
    SetVaultView();
}

void VaultItemCtrl::SetVaultView() const {
    const ZumVaultGridItemArtView& art = *mArtView;
    const RefVault& row = mVaultInfo->mRefVault;
    const bool unlocked = mVaultInfo->mIsUnlocked();
    Log::Info("SetVaultView mVaultInfo:{}", row.Index);

    art.mTxtTitle->SetTerm(row.Title);
    // With no perk unlocked, only perks up to Index 1 show their button; unlocking one brings out
    // the next.
    art.mBtnMain->Object().SetActive(unlocked || mVaultInfo->mIsUnlockOrder());
    art.mGOLocked->SetActive(!unlocked);
    art.mGOUnlocked->SetActive(unlocked);
    if (unlocked) {
        art.mImgUnlocked->SetSprite(row.IconSprite());
        Util::SetText(art.mTxtLv, Translate("Lv{0}"), mVaultInfo->mLevel());
    } else {
        art.mImgLocked->SetSprite(row.IconSprite());
        const double cost = mVaultInfo->mUnlockCost();
        art.mTxtCost->SetText(cost == 0 ? Translate("FREE") : FrameworkUtil::ShortStr(cost));
    }
}

void VaultItemCtrl::OnBtnMain() const {
    // Where no detail window is found, the tap does nothing.
    if (auto* window = VaultDetailWindow::Find()) window->OpenVault(*mVaultInfo);
}

void VaultListWindow::OnPreOpen() {
    OnInitData();
    Refresh();
}

void VaultListWindow::InitMsg() {
    CloseOnClick(mArtWin->mBtnClose);
    Listen<LGEventVaultChange>(&VaultListWindow::Refresh);
}

void VaultListWindow::OnInitData() {
    SceneObject& pattern = mArtWin->mZumVaultGridItemArtView->Object();
    // Only missing cells are added, so opening the window again makes none while the number of
    // perks stays the same.
    while (std::ssize(mViewList) < VaultMgr::Instance().mItemCount()) {
        SceneObject& cell = SceneObject::Instantiate(pattern, pattern.Parent());
        mViewList.push_back(std::make_unique<VaultItemCtrl>(cell.Require<ZumVaultGridItemArtView>()));
    }
    // The pattern is a source for copies and shows no perk. It is hidden after the loop, so that
    // the first copies are not taken from an object just switched off.
    pattern.SetActive(false);
}

void VaultListWindow::Refresh() {
    const auto& perks = VaultMgr::Instance().mInfoList();
    // Every cell is set anew, since unlocking one perk also changes whose turn it is. Cells are
    // made only up to mItemCount, the size of this same list, so the index stays in range.
    for (std::size_t i = 0; i < mViewList.size(); ++i) mViewList[i]->SetData(*perks[i]);
}
