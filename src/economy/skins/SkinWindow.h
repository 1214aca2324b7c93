/*
 * Ties the wardrobe window to its layout and to its grid of owned items. SkinWindow reaches the
 * parts of the scene through mArtWin, and SkinGridAdapter shows SkinGridItemVM values in
 * SkinGridItemVH cells. The cells point to items that SkinLogic owns and delete none of them.
 */
#pragma once

#include "data/Enums.h"
#include "economy/skins/SkinCell.h"
#include "engine/render/Sprite.h"
#include "shell/ui/ArtViews.h"
#include "shell/ui/BaseWindow.h"

namespace K417Hospital {
class Cashier;
}

namespace MVArt {

// The parts of the wardrobe's layout, bound by name in Describe. The three sprites stand in for
// the background, hat and cloth of a slot in which nothing is worn.
struct ZumSkinArtWin : engine::Component {
    engine::Handle<engine::Button> mBtnClose;
    engine::Handle<engine::Label> mTxtEffect;
    engine::Handle<engine::SceneObject> mHeroContainer;
    engine::Asset<engine::Sprite> mDefaultBG;
    engine::Asset<engine::Sprite> mDefalutHat;
    engine::Asset<engine::Sprite> mDefalutCloth;
    engine::Handle<ZumSkinGridItemArtView> mEquipHat;
    engine::Handle<ZumSkinGridItemArtView> mEquipCloth;
    engine::Handle<engine::Button> mBtnHat;
    engine::Handle<engine::Button> mBtnCloth;
    engine::Handle<RecycleGridArtView> mRecycleGridArtView;
    engine::Handle<engine::SceneObject> mEmptyGO;
    engine::Handle<engine::Button> mBtnBuffDesc;

    static void Describe(engine::Fields<ZumSkinArtWin>& fields);
};

}  // namespace MVArt

struct SkinGridItemVM {
    // Not owned. It stays valid because the inventory never drops an item during a run.
    SkinInfo* mSkinInfo = nullptr;
};

/// A cell of the wardrobe's grid. A tap opens the item's details.
class SkinGridItemVH : public engine::ItemView {
public:
    explicit SkinGridItemVH(engine::SceneObject& root);

    void SetData(const SkinGridItemVM& item);

private:
    void OnMainClick() const;

    engine::Handle<MVArt::ZumSkinGridItemArtView> mZumSkinGridItemArtView;
    // A copy of what SetData got last, kept for the tap handler.
    SkinGridItemVM mSkinGridItemVM;
};

class SkinGridAdapter : public engine::ListAdapter<SkinGridItemVM, SkinGridItemVH> {};

/// The wardrobe: the player's character in what it wears, above the owned hats or cloths.
class SkinWindow : public BaseWindowWrapper<SkinWindow> {
public:
    static void Describe(engine::Fields<SkinWindow>& fields) { fields.Own("mArtWin", &SkinWindow::mArtWin); }

    /// The choice outlasts closing the window.
    void SelectType(SkinType type);

private:
    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;

    void BuildPreview();
    void OnInitData();
    void ReloadBySkinType(SkinType type);
    void Refresh();
    void RefreshBtns();
    void RefreshCashier();
    // A null item shows the default picture of the given type.
    void SetEquipView(const MVArt::ZumSkinGridItemArtView& slot, const SkinInfo* item, SkinType type) const;

    engine::Handle<MVArt::ZumSkinArtWin> mArtWin;
    // Attached in InitCtrl, but it takes items only once it reports itself initialized.
    engine::Handle<SkinGridAdapter> mSkinGridAdapter;
    // Hats come first until SelectType picks otherwise.
    SkinType mShowSkinType = SkinType::Hat;
    engine::Handle<K417Hospital::Cashier> mCashier;  ///< Empty when the staff template could not be loaded.
};
