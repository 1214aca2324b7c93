/*
 * Lists the diamonds and skins of a purchase. OpenWin stores them and brings the window up to
 * date, whether it is closed or already open; the equip button leads to the skin window.
 */
#include "economy/shop/PurchaseResultWindow.h"

#include "economy/skins/SkinWindow.h"
#include "engine/ui/Label.h"
#include "framework/util/Objects.h"

using namespace engine;
using namespace MVArt;

void ZumPurchaseResultArtWin::Describe(Fields<ZumPurchaseResultArtWin>& fields) {
    fields.Required("mBtnClose", &ZumPurchaseResultArtWin::mBtnClose);
    fields.Required("mTxtDiamondNum", &ZumPurchaseResultArtWin::mTxtDiamondNum);
    fields.Required("mEquipContainer", &ZumPurchaseResultArtWin::mEquipContainer);
    fields.Required("mBtnEquip", &ZumPurchaseResultArtWin::mBtnEquip);
    fields.Required("mZumSkinGridItemArtViewTemplate", &ZumPurchaseResultArtWin::mZumSkinGridItemArtViewTemplate);
}

void PurchaseResultWindow::OpenWin(int diamondNum, std::vector<SkinInfo*> items) {
    mDiamonNum = diamondNum;
    mSkinInfos = std::move(items);
    // An open window has to be refreshed here; a closed one is refreshed by OnPreOpen, so the data
    // must be stored before either.
    if (HasOpen()) {
        Refresh();
    } else {
        OpenWindow();
    }
}

void PurchaseResultWindow::OnPreOpen() {
    Refresh();
}

void PurchaseResultWindow::InitMsg() {
    CloseOnClick(mZumPurchaseResultArtWin->mBtnClose);
    OnClick(mZumPurchaseResultArtWin->mBtnEquip, &PurchaseResultWindow::OnBtnEquip);
}

void PurchaseResultWindow::Refresh() {
    const ZumPurchaseResultArtWin& art = *mZumPurchaseResultArtWin;
    // Without diamonds the label is hidden rather than showing 0.
    art.mTxtDiamondNum->Object().SetActive(mDiamonNum != 0);
    art.mTxtDiamondNum->SetText(std::to_string(mDiamonNum));

    // Removes the cells of the previous result, which would otherwise stay in front of the new
    // ones.
    Util::ClearChildren(*art.mEquipContainer, true);
    // Every entry is dereferenced, so the list must hold no null pointers; an empty list leaves
    // the container empty.
    for (const SkinInfo* item : mSkinInfos) {
        SceneObject& cell =
            SceneObject::Instantiate(art.mZumSkinGridItemArtViewTemplate->Object(), art.mEquipContainer.Get());
        SetItemView(cell.Require<ZumSkinGridItemArtView>(), *item, false);
        cell.SetActive(true);
    }
}

void PurchaseResultWindow::OnBtnEquip() {
    CloseWindow();
    WindowMgr::Instance().OpenWindow<SkinWindow>();
}
