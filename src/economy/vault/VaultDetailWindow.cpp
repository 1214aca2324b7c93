/*
 * Shows one perk in a window and lets its main button unlock or upgrade it. OpenVault stores the
 * perk before it opens the window, because OnPreOpen fills the view from it. A tap only calls the
 * VaultInfo; the view follows when that broadcasts LGEventVaultChange, which InitMsg ties to
 * Refresh.
 */
#include "economy/vault/VaultDetailWindow.h"

#include "economy/vault/VaultInfo.h"
#include "engine/locale/Localization.h"
#include "framework/util/Interface.h"
#include "framework/util/Numbers.h"
#include "shell/events/EconomyEvents.h"

using namespace engine;
using namespace MVArt;

void ZumVaultDetailArtWin::Describe(Fields<ZumVaultDetailArtWin>& fields) {
    fields.Required("mBtnClose", &ZumVaultDetailArtWin::mBtnClose);
    fields.Required("mTxtTitle", &ZumVaultDetailArtWin::mTxtTitle);
    fields.Required("mTxtDesc", &ZumVaultDetailArtWin::mTxtDesc);
    fields.Required("mTxtLevel", &ZumVaultDetailArtWin::mTxtLevel);
    fields.Required("mImgIcon", &ZumVaultDetailArtWin::mImgIcon);
    fields.Required("mTxtEffectDesc", &ZumVaultDetailArtWin::mTxtEffectDesc);
    fields.Required("mTxtEffectVals", &ZumVaultDetailArtWin::mTxtEffectVals);
    fields.Required("mTxtBtnDesc", &ZumVaultDetailArtWin::mTxtBtnDesc);
    fields.Required("mTxtBtnCost", &ZumVaultDetailArtWin::mTxtBtnCost);
    fields.Required("mBtnMain", &ZumVaultDetailArtWin::mBtnMain);
    fields.Required("mGoMax", &ZumVaultDetailArtWin::mGoMax);
}

void VaultDetailWindow::OpenVault(VaultInfo& perk) {
    mVaultInfo = &perk;
    OpenWindow();
}

void VaultDetailWindow::OnPreOpen() {
    // The perk is null if the window is opened before OpenVault has ever run, and Refresh could
    // not read it.
    if (mVaultInfo) {
        Refresh();
    } else {
        CloseWindow();
    }
}

void VaultDetailWindow::InitMsg() {
    CloseOnClick(mArtWin->mBtnClose);
    OnClick(mArtWin->mBtnMain, &VaultDetailWindow::OnBtnMain);
    Listen<LGEventVaultChange>(&VaultDetailWindow::Refresh);
}

void VaultDetailWindow::Refresh() {
    const ZumVaultDetailArtWin& art = *mArtWin;
    const VaultInfo& perk = *mVaultInfo;
    art.mTxtTitle->SetTerm(perk.mRefVault.Title);
    art.mTxtDesc->SetTerm(perk.mRefVault.Desc);
    Util::SetText(art.mTxtLevel, Translate("Lv{0}"), perk.mLevel());
    art.mImgIcon->SetSprite(perk.mRefVault.IconSprite());
    art.mTxtEffectDesc->SetTerm(perk.mRefVault.EffectDesc);
    art.mTxtEffectVals->SetText(perk.mEffectValDesc());

    // One button serves both actions, so its word, cost and check all turn on this flag. An
    // unlocked perk at level 3 shows Upgrade and a cost of 30.
    const bool unlocked = perk.mIsUnlocked();
    art.mTxtBtnDesc->SetTerm(unlocked ? "Upgrade" : "Unlock");
    art.mTxtBtnCost->SetText(Util::GeneralStr(unlocked ? perk.mUpgradeCost() : perk.mUnlockCost()));
    // At the top level mCanUpgrade fails, so the button is also dead beneath mGoMax.
    art.mBtnMain->SetInteractable((unlocked ? perk.mCanUpgrade() : perk.mCanUnlock()).mSuccess);
    art.mGoMax->SetActive(perk.mIsMaxLevel());
}

void VaultDetailWindow::OnBtnMain() {
    // The check is made again inside both calls, so a tap that comes too late changes nothing.
    if (mVaultInfo->mIsUnlocked()) {
        mVaultInfo->Upgrade();
    } else {
        mVaultInfo->Unlock();
    }
}
