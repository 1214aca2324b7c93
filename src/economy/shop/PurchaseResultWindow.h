/*
 * Declares the window for a purchase's result, which keeps the last result given to it and
 * rebuilds its cells from that.
 */
#pragma once

#include <vector>

#include "economy/skins/SkinCell.h"
#include "shell/ui/BaseWindow.h"

namespace MVArt {

struct ZumPurchaseResultArtWin : engine::Component {
    engine::Handle<engine::Button> mBtnClose;
    engine::Handle<engine::Label> mTxtDiamondNum;
    engine::Handle<engine::SceneObject> mEquipContainer;
    engine::Handle<engine::Button> mBtnEquip;
    // Copied once for each skin; the copies become children of mEquipContainer.
    engine::Handle<ZumSkinGridItemArtView> mZumSkinGridItemArtViewTemplate;

    static void Describe(engine::Fields<ZumPurchaseResultArtWin>& fields);
};

}  // namespace MVArt

/// Shows what came out of a box, which the player owns by then, and leads on to the wardrobe.
class PurchaseResultWindow : public BaseWindowWrapper<PurchaseResultWindow> {
public:
    static void Describe(engine::Fields<PurchaseResultWindow>& fields) {
        fields.Own("mZumPurchaseResultArtWin", &PurchaseResultWindow::mZumPurchaseResultArtWin);
    }

    // Replaces the previous result instead of adding to it. A diamondNum of 0 means that there is
    // no diamond line.
    void OpenWin(int diamondNum, std::vector<SkinInfo*> items);

private:
    void OnPreOpen() override;
    void InitMsg() override;

    void Refresh();
    void OnBtnEquip();

    int mDiamonNum = 0;
    // Plain pointers, which the window never deletes: the skins must live until the next OpenWin,
    // as any Refresh reads them.
    std::vector<SkinInfo*> mSkinInfos;
    engine::Handle<MVArt::ZumPurchaseResultArtWin> mZumPurchaseResultArtWin;
};
