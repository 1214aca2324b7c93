/*
 * Shows one department of the model as closed, open or absent, and answers taps with its panels.
 * SetData binds the model and both panels and leaves the panels hidden; OnClicked then opens or
 * closes the one that fits. Whether the department is offered, open or ready to level up is asked
 * of the model each time and not stored here, so RefreshViews has to run after an unlock before
 * the change is seen.
 */
#include "world/view/ProducerBlock.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/anim/ParticleEmitter.h"
#include "framework/util/Clips.h"
#include "world/model/FactoryInfo.h"
#include "world/model/GuideMgr.h"
#include "world/view/BlockPanels.h"
#include "world/view/Factory.h"
#include "world/view/Producer.h"
#include "world/view/Signs.h"

using namespace engine;

namespace K417Hospital {

void ProducerBlock::Describe(Fields<ProducerBlock>& fields) {
    // The handles marked as required are used below without a null test, so making one optional
    // means adding tests where it is used.
    fields.Required("mProducerType", &ProducerBlock::mProducerType);
    fields.Required("mLocked", &ProducerBlock::mLocked);
    // The signs over the floor only draw the eye: a department that lost them opens and levels up all the same.
    fields.Optional("mUnlockedHint", &ProducerBlock::mUnlockedHint);
    fields.Optional("mUnlockedHintAni", &ProducerBlock::mUnlockedHintAni);
    fields.Required("mZumBlockLockArtView", &ProducerBlock::mZumBlockLockArtView);
    fields.Required("mUnlocked", &ProducerBlock::mUnlocked);
    fields.Optional("mUpgradeHint", &ProducerBlock::mUpgradeHint);
    fields.Required("mProducers", &ProducerBlock::mProducers);
    fields.Required("mZumBlockUnlockArtView", &ProducerBlock::mZumBlockUnlockArtView);
    fields.Optional("mParticleSystem", &ProducerBlock::mParticleSystem);
    fields.Optional("mFinger", &ProducerBlock::mFinger);
}

// Defined here because the header only declares the panel classes, and a unique_ptr needs the full
// type to destroy what it holds.
ProducerBlock::ProducerBlock() = default;
ProducerBlock::~ProducerBlock() = default;

void ProducerBlock::OnInit() {
    mLockedUI = std::make_unique<LockedUI>(*mZumBlockLockArtView);
    mUnlockedUI = std::make_unique<UnlockedUI>(*mZumBlockUnlockArtView);
}

void ProducerBlock::SetData(Factory& factory) {
    // Comes first, because the panels used below are created in OnInit.
    CallInit();
    mBaseFactory = &factory;
    mInfo = &factory.mFacInfo().BlockOfType(mProducerType);
    mLockedUI->SetData(*this);
    mUnlockedUI->SetData(*this);
    ShowFacingCamera(mUnlockedHint.Get());
    RefreshViews();
    HideUI();
    RefreshFinger(false);
}

void ProducerBlock::LogicUpdate() {
    GuideMgr& guide = GuideMgr::Instance();
    // Asked every frame during this step, so the finger appears as soon as the level can be
    // raised. If a panel is already open by then, the step counts as done and no finger is needed.
    if (!guide.IsAt(GuideType::ClickProducer) || !mInfo->CanUpMainLV().mSuccess) return;
    if (mIsUIShow()) {
        guide.TriggerGuide(GuideType::ClickProducer);
    } else {
        ShowFacingCamera(mFinger.Get());
    }
}

SceneObject* ProducerBlock::ProducerParent(const ProducerInfo& station) const {
    const int slot = station.mProducerPos();
    // With four slots, positions 0 to 3 have a place, while -1 and 4 give null.
    return slot >= 0 && slot < mProducers->ChildCount() ? &mProducers->Child(slot) : nullptr;
}

void ProducerBlock::OnClicked() {
    GuideMgr& guide = GuideMgr::Instance();
    guide.TriggerGuide(GuideType::ClickBlock);
    if (mFinger && mFinger->ActiveSelf() && mInfo->CanUpMainLV().mSuccess) guide.TriggerGuide(GuideType::ClickProducer);
    // The guide has heard of the tap by now, even if the department is not offered and no panel
    // opens.
    if (!IsOffered()) return;

    // This department is left out so that the test below still sees its panel as it was before the
    // tap. Were it closed here as well, a second tap would open the panel again and not close it.
    mBaseFactory->HideAllUI(this);
    if (mIsUIShow()) {
        HideUI();
        RefreshHint();
    } else {
        ShowUI();
    }
    // Comes last, since where the fingers show depends on which panels are open now.
    mBaseFactory->RefreshFingers();
}

void ProducerBlock::OnUpgradeBlock() {
    RefreshShowedUI();
    for (Producer* station : mProducers->GetAllInChildren<Producer>()) station->PlayUpgradeVfx();
}

/// Besides asking for the first tap, the finger leads back to a panel that was closed, or not opened again after a
/// restart, before its step was done; the panel's own finger shows only while it is open. At the step of the first
/// level the frame update shows it.
void ProducerBlock::RefreshFinger(bool isAnyUIShow) {
    const GuideMgr& guide = GuideMgr::Instance();
    const bool isOpen = mInfo->mIsUnlocked();
    // At ClickBlock an open panel makes no difference. At UnlockBlock and UpgradeProducer any open
    // panel hides the finger, and the first wants a closed department, the second an open one. At
    // other steps the result is false.
    const bool shown = guide.IsAt(GuideType::ClickBlock) ? IsOffered()
                       : guide.IsAt(GuideType::UnlockBlock)
                           ? !isAnyUIShow && IsOffered() && !isOpen
                           : !isAnyUIShow && isOpen && guide.IsAt(GuideType::UpgradeProducer);
    ShowFacingCamera(mFinger.Get(), shown);
}

void ProducerBlock::RefreshViews() {
    const bool offered = IsOffered();
    // At most one of the two objects is active. A department that is not offered has both off, and
    // its hints are left alone.
    mLocked->SetActive(offered && !mInfo->mIsUnlocked());
    mUnlocked->SetActive(offered && mInfo->mIsUnlocked());
    if (offered) RefreshHint();
}

void ProducerBlock::RefreshHint() {
    if (mInfo->mIsUnlocked()) {
        ShowFacingCamera(mUpgradeHint.Get(), mInfo->CanUpMainLV().mSuccess);
    } else if (!mInfo->CanUnlock().mSuccess) {
        // A closed department that cannot be unlocked yet has its hint put at position 0; one that
        // can plays it.
        Util::SeekPos(mUnlockedHintAni, 0);
    } else if (mUnlockedHintAni) {
        mUnlockedHintAni->Play();
    }
}

void ProducerBlock::RefreshShowedUI() {
    if (mLockedUI->mIsShow()) mLockedUI->Refresh();
    if (mUnlockedUI->mIsShow()) mUnlockedUI->Refresh();
}

void ProducerBlock::HideUI() {
    // Both are hidden whatever the model says, because a department may have been unlocked while
    // its locked panel was still open.
    mLockedUI->Hide();
    mUnlockedUI->Hide();
}

void ProducerBlock::PlayUnlockEffect() {
    if (mParticleSystem) mParticleSystem->Play();
}

bool ProducerBlock::IsOffered() const {
    return mInfo->mFactoryInfo().IsBlockShow(mProducerType);
}

bool ProducerBlock::mIsUIShow() const {
    return mLockedUI->mIsShow() || mUnlockedUI->mIsShow();
}

void ProducerBlock::ShowUI() {
    if (mInfo->mIsUnlocked()) {
        mUnlockedUI->Show();
        // The hint gives way to the open panel. Closing it with a tap brings the hint back through
        // RefreshHint, if the level can still be raised.
        ShowFacingCamera(mUpgradeHint.Get(), false);
    } else {
        mLockedUI->Show();
        ShowFacingCamera(mUnlockedHint.Get(), false);
    }
}

}  // namespace K417Hospital
