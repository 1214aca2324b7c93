/*
 * Drives the two panels of a department, one that offers to unlock it and one that shows its
 * figures and levels it up. Each controller wraps an art view whose handles are bound by name in
 * Describe, and the active state of that view's object is the sole record of whether the panel
 * shows. SetData must come before Show or Refresh, since both read the block. The figures are read
 * from ProducerBlockInfo at each refresh, so neither panel keeps a copy that could go stale. A
 * press goes to the model and to the guide, and the handlers do not refresh the panel themselves.
 */
#include "world/view/BlockPanels.h"

#include "economy/buttons/FreeBtn.h"
#include "engine/locale/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/EventManager.h"
#include "framework/util/Format.h"
#include "framework/util/Numbers.h"
#include "shell/FrameworkUtil.h"
#include "shell/events/MoneyEvents.h"
#include "shell/ui/UIRootTwoD.h"
#include "world/model/GuideMgr.h"
#include "world/model/ProducerBlockInfo.h"
#include "world/view/ProducerBlock.h"
#include "world/view/Signs.h"

using namespace engine;

namespace MVArt {

void ZumBlockLockArtView::Describe(Fields<ZumBlockLockArtView>& fields) {
    // A panel's texts may be missing, as when their template lost them, which was told as it loaded: the panel works
    // without them. Only its buttons are needed.
    fields.Required("mUnlockedBtn", &ZumBlockLockArtView::mUnlockedBtn);
    fields.Optional("mTxtUnlockedCost", &ZumBlockLockArtView::mTxtUnlockedCost);
    fields.Optional("mTxtName", &ZumBlockLockArtView::mTxtName);
    fields.Optional("mFinger", &ZumBlockLockArtView::mFinger);
}

void ZumBlockUnlockArtView::Describe(Fields<ZumBlockUnlockArtView>& fields) {
    fields.Optional("mTxtLevel", &ZumBlockUnlockArtView::mTxtLevel);
    fields.Optional("mTxtName", &ZumBlockUnlockArtView::mTxtName);
    fields.Optional("mTxtUnitPrice", &ZumBlockUnlockArtView::mTxtUnitPrice);
    fields.Optional("mTxtTime", &ZumBlockUnlockArtView::mTxtTime);
    fields.Optional("mImgStarProgress", &ZumBlockUnlockArtView::mImgStarProgress);
    fields.Optional("mStarLevel", &ZumBlockUnlockArtView::mStarLevel);
    fields.Required("mFreeUpgrade", &ZumBlockUnlockArtView::mFreeUpgrade);
    fields.Optional("mFinger", &ZumBlockUnlockArtView::mFinger);
}

}  // namespace MVArt

namespace K417Hospital {
namespace {

// The finger is optional in both art views, so a null one is passed over. Otherwise it shows
// exactly while the guide stands at the given step.
void RefreshFinger(const Handle<SceneObject>& finger, GuideType step) {
    if (finger) finger->SetActive(GuideMgr::Instance().IsAt(step));
}

}  // namespace

LockedUI::LockedUI(MVArt::ZumBlockLockArtView& artView) : mZumBlockLockArtView(&artView) {
    artView.mUnlockedBtn->OnClick.Add(this, &LockedUI::OnUnlock);
    // Whatever state the template left it in, the panel starts hidden, so the first Show gets past
    // its check of mIsShow.
    Hide();
}

void LockedUI::SetData(ProducerBlock& block) {
    mProducerBlock = &block;
}

void LockedUI::Show() {
    // A second Show leaves the panel as it is, without a refresh. To update a panel that already
    // shows, call Refresh.
    if (mIsShow()) return Log::Warning("LockedUI Show Again");
    ShowFacingCamera(&mZumBlockLockArtView->Object());
    Refresh();
}

void LockedUI::Refresh() {
    const MVArt::ZumBlockLockArtView& art = *mZumBlockLockArtView;
    const ProducerBlockInfo& info = mProducerBlock->mProducerBlockInfo();
    if (art.mTxtName) art.mTxtName->SetTerm(info.mProducterName());
    if (art.mTxtUnlockedCost) art.mTxtUnlockedCost->SetText(FrameworkUtil::ShortStr(info.UnlockCost()));
    // The price stays in view when the block cannot be unlocked yet; just the button stops taking
    // presses. It needs no null check, being the one required field.
    art.mUnlockedBtn->SetInteractable(info.CanUnlock().mSuccess);
    RefreshFinger(art.mFinger, GuideType::UnlockBlock);
}

void LockedUI::OnUnlock() {
    // The guide is told first, so whatever Unlock sets off already finds this step reported.
    GuideMgr::Instance().TriggerGuide(GuideType::UnlockBlock);
    mProducerBlock->mProducerBlockInfo().Unlock();
}

UnlockedUI::UnlockedUI(MVArt::ZumBlockUnlockArtView& artView)
    : mZumBlockUnlockArtView(&artView), mBtnUpgrade(std::make_unique<FreeBtn>(*artView.mFreeUpgrade)) {
    // The event hands OnUpgrade a flag that tells an ad press from a paid one.
    mBtnUpgrade->mCommonEvent.Add(this, &UnlockedUI::OnUpgrade);
}

// Defined here because the header only declares FreeBtn, and the unique_ptr needs the complete
// type to delete it.
UnlockedUI::~UnlockedUI() = default;

void UnlockedUI::SetData(ProducerBlock& block) {
    mProducerBlock = &block;
}

void UnlockedUI::Show() {
    if (mIsShow()) return;
    ShowFacingCamera(&mZumBlockUnlockArtView->Object());
    Refresh();
}

void UnlockedUI::Refresh() {
    RefreshViews();
    RefreshCanUpMainLV();
    RefreshFinger(mZumBlockUnlockArtView->mFinger, GuideType::UpgradeProducer);
}

void UnlockedUI::RefreshViews() {
    const MVArt::ZumBlockUnlockArtView& art = *mZumBlockUnlockArtView;
    const ProducerBlockInfo& info = mProducerBlock->mProducerBlockInfo();
    if (art.mTxtLevel) art.mTxtLevel->SetText(Util::Format(Translate("Level {0}"), info.mLevel()));
    if (art.mTxtName) art.mTxtName->SetTerm(info.mProducterName());
    if (art.mTxtUnitPrice) art.mTxtUnitPrice->SetText(Util::ShortStr(info.UnitPrice(), false, false));
    if (art.mTxtTime) art.mTxtTime->SetText(Util::ShortStr(info.ProduceSecs(), false, false) + "s");
    if (!art.mImgStarProgress) return;
    art.mImgStarProgress->SetFillAmount(info.mStarProgress());
    SetStarLevel(info.mStarLevel(), info.mFacMaxStarLevel());
}

void UnlockedUI::RefreshCanUpMainLV() {
    const ProducerBlockInfo& info = mProducerBlock->mProducerBlockInfo();
    const AdPlacement placement = CommonAdType::CommonAD_UpgradeAttr;
    // The button gets both ways to pay at once: whether the level can be bought and its cost, and
    // whether the ads of this placement have reached their daily cap.
    mBtnUpgrade->RefreshAD(info.CanUpMainLV(), info.UpMainLVCost(), AdButton::IsAtDailyCap(placement), placement);
}

// Shows maxLevel stars and fills the first level of them. With five children, level 2 and maxLevel
// 3, children 0 to 2 show, 0 and 1 are filled, and 3 and 4 are hidden.
void UnlockedUI::SetStarLevel(int level, int maxLevel) {
    if (!mZumBlockUnlockArtView->mStarLevel) return;
    const SceneObject& stars = *mZumBlockUnlockArtView->mStarLevel;
    for (int i = 0; i < stars.ChildCount(); ++i) {
        // A star without its fill, as one whose include was left out, shows only its outline.
        stars.Child(i).SetActive(i < maxLevel);
        if (stars.Child(i).ChildCount() > 0) stars.Child(i).Child(0).SetActive(i < level);
    }
}

void UnlockedUI::OnUpgrade(bool isAD) {
    ProducerBlockInfo& info = mProducerBlock->mProducerBlockInfo();
    // The model has one call for a level that an ad paid for and another for a bought one. A true
    // result from either counts as a new star and sends a diamond flying.
    const bool newStar = isAD ? info.OnUpMainLV() : info.UpMainLV();
    if (newStar) FlyDiamond();
    GuideMgr::Instance().TriggerGuide(GuideType::UpgradeProducer);
}

void UnlockedUI::FlyDiamond() const {
    const UIRootTwoD& ui = UIRootTwoD::Instance();
    // The button stands in the world while the diamond flies in the UI, so its position is
    // converted first.
    const Vec3 start = ui.World2UIWorld(mBtnUpgrade->Object().Position());
    Log::Info("outVec {}, worldPos {}", Vec2(ui.normalCanvas->Object().InverseTransformPoint(start)), start);
    Veltrix::EventManager::Broadcast(LGCoinFly(CurrencyType::Diamond, start, 1));
}

}  // namespace K417Hospital
