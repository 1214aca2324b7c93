/*
 * Shows the wardrobe: a dressed preview model, two slots for what is worn, and a grid of the owned
 * items of one type. OnInitData rebuilds the grid when the window opens, when the type changes and
 * when the adapter reports that it is ready. Refresh redraws the visible cells, the slots, the
 * model and the buttons on opening and on LGEventSkinChange. Both ask SkinLogic anew, so the
 * window keeps no copy of what is worn that could go stale.
 */
#include "economy/skins/SkinWindow.h"

#include "economy/skins/SkinBuffDescWIndow.h"
#include "economy/skins/SkinDetailWindow.h"
#include "economy/skins/SkinLogic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/ObjectPool.h"
#include "framework/util/Objects.h"
#include "shell/events/WorldEvents.h"
#include "shell/launch/GameLaunch.h"
#include "world/agents/Cashier.h"

using namespace K417Hospital;
using namespace engine;
using namespace MVArt;

void ZumSkinArtWin::Describe(Fields<ZumSkinArtWin>& fields) {
    fields.Required("mBtnClose", &ZumSkinArtWin::mBtnClose);
    // The one part that a layout may leave out, so its handle can be empty.
    fields.Optional("mTxtEffect", &ZumSkinArtWin::mTxtEffect);
    fields.Required("mHeroContainer", &ZumSkinArtWin::mHeroContainer);
    fields.Required("mDefaultBG", &ZumSkinArtWin::mDefaultBG);
    fields.Required("mDefalutHat", &ZumSkinArtWin::mDefalutHat);
    fields.Required("mDefalutCloth", &ZumSkinArtWin::mDefalutCloth);
    fields.Required("mEquipHat", &ZumSkinArtWin::mEquipHat);
    fields.Required("mEquipCloth", &ZumSkinArtWin::mEquipCloth);
    fields.Required("mBtnHat", &ZumSkinArtWin::mBtnHat);
    fields.Required("mBtnCloth", &ZumSkinArtWin::mBtnCloth);
    fields.Required("mRecycleGridArtView", &ZumSkinArtWin::mRecycleGridArtView);
    fields.Required("mEmptyGO", &ZumSkinArtWin::mEmptyGO);
    fields.Required("mBtnBuffDesc", &ZumSkinArtWin::mBtnBuffDesc);
}

namespace {

// Does nothing for a null item, which is what an empty slot passes, or when the detail window
// cannot be found.
void OpenDetail(SkinInfo* item) {
    if (SkinDetailWindow* window = item ? SkinDetailWindow::Find() : nullptr) window->OpenWin(*item);
}

}  // namespace

SkinGridItemVH::SkinGridItemVH(SceneObject& root)
    : ItemView(root), mZumSkinGridItemArtView(&root.Require<ZumSkinGridItemArtView>()) {
    // Added once for the life of the cell. The handler reads mSkinGridItemVM at the tap, so
    // SetData can give the cell another item without touching it.
    mZumSkinGridItemArtView->mBtnMain->OnClick.Add(this, &SkinGridItemVH::OnMainClick);
}

void SkinGridItemVH::SetData(const SkinGridItemVM& item) {
    mSkinGridItemVM = item;
    SetItemView(*mZumSkinGridItemArtView, *item.mSkinInfo, item.mSkinInfo->mIsEquiped());
}

void SkinGridItemVH::OnMainClick() const {
    OpenDetail(mSkinGridItemVM.mSkinInfo);
}

void SkinWindow::SelectType(SkinType type) {
    // Has to be set before the two calls below, since both read it.
    mShowSkinType = type;
    OnInitData();
    RefreshBtns();
}

void SkinWindow::InitCtrl() {
    mSkinGridAdapter = mArtWin->mRecycleGridArtView->Attach<SkinGridAdapter>();
    // The adapter may become ready after the window has opened. OnInitData skips the load until
    // then, and this signal makes up for it.
    mSkinGridAdapter->Initialized.Add(this, &SkinWindow::OnInitData);
    BuildPreview();
}

void SkinWindow::OnPreOpen() {
    OnInitData();
    Refresh();
}

void SkinWindow::InitMsg() {
    CloseOnClick(mArtWin->mBtnClose);
    // The worn item is looked up at the tap, not here, so the slot follows later changes of hat or
    // cloth.
    OnClick(mArtWin->mEquipHat->mBtnMain, [] { OpenDetail(SkinLogic::Instance().mCurHat()); });
    OnClick(mArtWin->mEquipCloth->mBtnMain, [] { OpenDetail(SkinLogic::Instance().mCurCloth()); });
    OnClick(mArtWin->mBtnHat, [this] { SelectType(SkinType::Hat); });
    OnClick(mArtWin->mBtnCloth, [this] { SelectType(SkinType::Cloth); });
    OnClick(mArtWin->mBtnBuffDesc, [] { WindowMgr::Instance().OpenWindow<SkinBuffDescWIndow>(); });
    Listen<LGEventSkinChange>(&SkinWindow::Refresh);
}

void SkinWindow::BuildPreview() {
    SceneObject& stand = *mArtWin->mHeroContainer;
    // Removes whatever already stands there, so that the preview shows a single model.
    Util::ClearChildren(stand);
    const GameLaunch& launch = GameLaunch::Instance();
    SceneObject* model =
        ObjectPool::Instance().Get(launch.ProjectResPath("Agent"), launch.mCashiers.at(0), &stand, true);
    // Leaves mCashier empty, and RefreshCashier then skips the preview while the rest of the
    // window works on.
    if (!model) return;
    // The model takes the layer of its stand, children included, so that it is drawn along with
    // the stand.
    Util::SetLayerRecursively(*model, stand.Layer());
    model->SetLocalRotation(kNoRotation);
    model->SetLocalScale(Vec3(1));
    mCashier = &model->Require<Cashier>();
    mCashier->SetShowItemInWorking(nullptr);
}

void SkinWindow::OnInitData() {
    if (mSkinGridAdapter->IsInitialized()) {
        ReloadBySkinType(mShowSkinType);
    } else {
        Log::Info("mSkinGridAdapter.Data  is NULL");
    }
}

void SkinWindow::ReloadBySkinType(SkinType type) {
    std::vector<SkinGridItemVM> cells;
    for (SkinInfo* item : SkinLogic::Instance().SkinInfoOfType(type)) cells.push_back({item});
    Log::Info("ReloadBySkinType skinType:{},skinnum:{}", type, cells.size());
    // Read before the move below, which leaves cells without dependable content.
    mArtWin->mEmptyGO->SetActive(cells.empty());
    mSkinGridAdapter->SetItems(std::move(cells));
    // Back to the top, where the highest grades are; the old scroll position belonged to another
    // list.
    mSkinGridAdapter->ScrollTo(0);
}

void SkinWindow::Refresh() {
    const SkinLogic& skins = SkinLogic::Instance();
    // Redraws cells in place, without a new list or a scroll, so a player who changes a hat
    // halfway down the grid stays there.
    mSkinGridAdapter->RefreshVisible();
    RefreshBtns();
    RefreshCashier();
    SetEquipView(*mArtWin->mEquipHat, skins.mCurHat(), SkinType::Hat);
    SetEquipView(*mArtWin->mEquipCloth, skins.mCurCloth(), SkinType::Cloth);
    // With neither a hat nor a cloth worn there is no buff to describe.
    mArtWin->mBtnBuffDesc->Object().SetActive(skins.mCurHat() || skins.mCurCloth());
}

void SkinWindow::RefreshBtns() {
    // The button of the type on show is disabled: with hats listed, only the cloth button can be
    // pressed.
    mArtWin->mBtnHat->SetInteractable(mShowSkinType != SkinType::Hat);
    mArtWin->mBtnCloth->SetInteractable(mShowSkinType != SkinType::Cloth);
}

void SkinWindow::RefreshCashier() {
    if (!mCashier) return;
    mCashier->HideProgress();
    mCashier->RefreshBySkin();
}

void SkinWindow::SetEquipView(const ZumSkinGridItemArtView& slot, const SkinInfo* item, SkinType type) const {
    // Hidden before the branch, so an emptied slot does not keep the hint or grade of the item
    // that it showed last.
    slot.mGOEquipedHint->SetActive(false);
    slot.mTxtGrade->Object().SetActive(false);
    // Passes false for equipped even though the item is worn: the slot itself says so, and the
    // mark is of use only among the cells of the grid.
    if (item) return SetItemView(slot, *item, false);
    slot.mImgBG->SetSprite(mArtWin->mDefaultBG);
    slot.mImgContent->SetSprite(type == SkinType::Cloth ? mArtWin->mDefalutCloth : mArtWin->mDefalutHat);
}
