#pragma once

#include <memory>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shell/ui/BaseWindow.h"

class VaultInfo;

namespace MVArt {

struct ZumVaultGridItemArtView : engine::Component {
    engine::Handle<engine::Button> mBtnMain;
    engine::Handle<engine::Label> mTxtTitle;
    engine::Handle<engine::SceneObject> mGOLocked;
    engine::Handle<engine::Image> mImgLocked;
    engine::Handle<engine::Label> mTxtCost;
    engine::Handle<engine::SceneObject> mGOUnlocked;
    engine::Handle<engine::Image> mImgUnlocked;
    engine::Handle<engine::Label> mTxtLv;

    static void Describe(engine::Fields<ZumVaultGridItemArtView>& fields);
};

struct ZumVaultListArtWin : engine::Component {
    engine::Handle<engine::Button> mBtnClose;
    engine::Handle<ZumVaultGridItemArtView> mZumVaultGridItemArtView;  ///< Copied beside itself for each perk.

    static void Describe(engine::Fields<ZumVaultListArtWin>& fields);
};

}  // namespace MVArt

/// One perk's cell in the vault. A tap opens its details, once its turn has come.
class VaultItemCtrl : public engine::Tracked {
public:
    explicit VaultItemCtrl(MVArt::ZumVaultGridItemArtView& view);

    void SetData(VaultInfo& perk);

private:
    void SetVaultView() const;
    void OnBtnMain() const;

    engine::Handle<MVArt::ZumVaultGridItemArtView> mArtView;
    VaultInfo* mVaultInfo = nullptr;
};

/// The grid of all perks, in the order in which they unlock.
class VaultListWindow : public BaseWindowWrapper<VaultListWindow> {
public:
    static void Describe(engine::Fields<VaultListWindow>& fields) { fields.Own("mArtWin", &VaultListWindow::mArtWin); }

private:
    void OnPreOpen() override;
    void InitMsg() override;

    void OnInitData();
    void Refresh();

    engine::Handle<MVArt::ZumVaultListArtWin> mArtWin;
    std::vector<std::unique_ptr<VaultItemCtrl>> mViewList;
};
