/*
 * Declares the perk window and the view that holds its widgets. The window reaches the widgets
 * through mArtWin and works on a perk that it does not own.
 */
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shell/ui/BaseWindow.h"

// The forward declaration is enough, since this header uses just a reference and a pointer.
class VaultInfo;

namespace MVArt {

struct ZumVaultDetailArtWin : engine::Component {
    engine::Handle<engine::Button> mBtnClose;
    engine::Handle<engine::Label> mTxtTitle;
    engine::Handle<engine::Label> mTxtDesc;
    engine::Handle<engine::Label> mTxtLevel;
    engine::Handle<engine::Image> mImgIcon;
    engine::Handle<engine::Label> mTxtEffectDesc;
    engine::Handle<engine::Label> mTxtEffectVals;
    engine::Handle<engine::Label> mTxtBtnDesc;
    engine::Handle<engine::Label> mTxtBtnCost;
    engine::Handle<engine::Button> mBtnMain;
    engine::Handle<engine::SceneObject> mGoMax;  ///< Covers the button at the top level.

    static void Describe(engine::Fields<ZumVaultDetailArtWin>& fields);
};

}  // namespace MVArt

/// Tells what one perk does, and unlocks or upgrades it.
class VaultDetailWindow : public BaseWindowWrapper<VaultDetailWindow> {
public:
    static void Describe(engine::Fields<VaultDetailWindow>& fields) {
        fields.Own("mArtWin", &VaultDetailWindow::mArtWin);
    }

    void OpenVault(VaultInfo& perk);

private:
    void OnPreOpen() override;
    void InitMsg() override;

    void Refresh();
    void OnBtnMain();

    engine::Handle<MVArt::ZumVaultDetailArtWin> mArtWin;
    // Null until OpenVault sets it. VaultListWindow passes perks from the list that VaultMgr owns,
    // so it must not be deleted here.
    VaultInfo* mVaultInfo = nullptr;
};
