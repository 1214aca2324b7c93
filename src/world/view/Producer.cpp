/*
 * Ties one station of the model to its objects in the scene and remembers which staff member is
 * booked on it. SetData has to come first, since the other methods reach the model through `mInfo`
 * and the world through `mBaseFactory`. RegisterCashier and RemoveCashier change the booking,
 * which CanUsed, mIsCashierReady and DrawServiceSecs read. ClearData drops these links before the
 * object goes back to the pool.
 */
#include "world/view/Producer.h"

#include "data/ProjectFolder.h"
#include "engine/anim/ParticleEmitter.h"
#include "framework/ObjectPool.h"
#include "shell/CoinMgr.h"
#include "world/agents/Cashier.h"
#include "world/agents/Outfit.h"
#include "world/model/FactoryInfo.h"
#include "world/model/GuideMgr.h"
#include "world/view/Door.h"
#include "world/view/Factory.h"
#include "world/view/SeatTip.h"
#include "world/view/Signs.h"
#include "world/view/WorldStyle.h"

using namespace engine;

namespace K417Hospital {

void Producer::Describe(Fields<Producer>& fields) {
    fields.Optional("mSignModel", &Producer::mSignModel);
    fields.Optional("mDoor", &Producer::mDoor);
    fields.Optional("mDoor2", &Producer::mDoor2);
    fields.Optional("mBedAni", &Producer::mBedAni);
    fields.Optional("mBedModel", &Producer::mBedModel);
    fields.Optional("mCustomerWalkPos", &Producer::mCustomerWalkPos);
    fields.Optional("mCustomerServePos", &Producer::mCustomerServePos);
    fields.Optional("mCashierWalkPos", &Producer::mCashierWalkPos);
    fields.Optional("mCashierServePos", &Producer::mCashierServePos);
    fields.Optional("mCashierSubmitPos", &Producer::mCashierSubmitPos);
    fields.Optional("mCashierFetchPos", &Producer::mCashierFetchPos);
    fields.Optional("mTipContainer", &Producer::mTipContainer);
    fields.Optional("mTransitionTime", &Producer::mTransitionTime, AtLeast(0));
    fields.Optional("mUnlockVfx", &Producer::mUnlockVfx);
    fields.Optional("mUpgradeVfx", &Producer::mUpgradeVfx);
    fields.Optional("mFinger", &Producer::mFinger);
}

void Producer::SetData(Factory& factory, ProducerInfo& station) {
    mBaseFactory = &factory;
    mInfo = &station;
    // Copied, so that Type() still answers after ClearData has emptied `mInfo`.
    mType = station.mProducerType();
    StandInForLostSpots();
    ShowOnly(mSignModel, factory.Style().sign);
    if (mDoor) mDoor->SetData(factory.mFacInfo());
    if (mDoor2) mDoor2->SetData(factory.mFacInfo());
    RefreshFinger();
}

/// A spot that the template lost, and named as it was read, is stood in for by the nearest one that it kept, so that
/// the station still serves, if a step off its mark.
void Producer::StandInForLostSpots() {
    const auto standIn = [](Handle<SceneObject>& spot, SceneObject& instead) {
        if (!spot) spot = &instead;
    };
    // The order matters, as later lines dereference spots that earlier ones have filled. If the
    // walk and serve spots of the staff are both lost, walk becomes the station itself, serve
    // becomes walk, and lost fetch and submit spots end up there too.
    standIn(mCustomerWalkPos, Object());
    standIn(mCustomerServePos, *mCustomerWalkPos);
    standIn(mCashierWalkPos, Object());
    standIn(mCashierServePos, *mCashierWalkPos);
    standIn(mCashierFetchPos, *mCashierServePos);
    standIn(mCashierSubmitPos, *mCashierServePos);
}

void Producer::LogicUpdate() {
    if (mDoor) mDoor->LogicUpdate();
    if (mDoor2) mDoor2->LogicUpdate();
}

void Producer::ClearData() {
    // The pile goes back by itself first. Left in its container, it would go to the pool with the
    // station, and the next CreateTip would add to an old pile.
    if (SceneObject* pile = TipPile()) ObjectPool::Instance().Recycle(*pile);
    mBaseFactory = nullptr;
    mInfo = nullptr;
    mCashier = nullptr;
    ObjectPool::Instance().Recycle(Object());
}

void Producer::OnClicked() {
    GuideMgr::Instance().TriggerGuide(GuideType::ClickBox);
    // Unlocking replaces this view, so it comes last and nothing here is touched after it. A tap
    // on an open station only tells the guide.
    if (!mInfo->mIsUnlocked()) mInfo->Unlock();
}

void Producer::RefreshFinger() {
    ShowFacingCamera(mFinger.Get(), GuideMgr::Instance().IsAt(GuideType::ClickBox));
}

bool Producer::CanUsed() const {
    return !mCashier && mInfo->mIsUnlocked();
}

void Producer::RegisterCashier(Cashier& cashier) {
    mCashier = &cashier;
}

void Producer::RemoveCashier(const Cashier& cashier) {
    // Only the one who is booked can end the booking, so a late call from a former staff member
    // does not free a station that another has taken since.
    if (mCashier == &cashier) mCashier = nullptr;
}

bool Producer::mIsCashierReady() const {
    return mCashier && mCashier->mCashierState() == CashierState::Serve;
}

float Producer::DrawServiceSecs() const {
    // With nobody booked, the time is drawn as for a staff member who is not `mIsFirst`.
    return Outfit::ServiceSecs(mInfo->ProduceSecs(), mCashier && mCashier->mIsFirst());
}

void Producer::Charge(Vec3 position) const {
    // Read once, so that the sum added and the sum shown agree.
    const double price = mInfo->UnitPrice();
    CoinMgr::Instance().AddCoin(price);
    mBaseFactory->ShowEarn(position, price);
}

void Producer::CreateTip() {
    if (!mTipContainer) return;
    const double tip = mBaseFactory->mFacInfo().mTipVal();
    // A container holds one pile at most. With a tip of 5 each time, the first call sets a new
    // pile to 5 and the second adds 5 to that same pile.
    if (SceneObject* pile = TipPile()) return pile->Require<SeatTip>().IncTip(tip);
    SceneObject* pile = ObjectPool::Instance().Get(ProjectFolder::ResPath("Other/SeatTip"), mTipContainer.Get(), true);
    if (pile) pile->Require<SeatTip>().SetTip(tip);
}

SceneObject* Producer::TipPile() const {
    // The first child is taken to be the pile, so nothing else may be put under the tip container.
    return mTipContainer && mTipContainer->ChildCount() > 0 ? &mTipContainer->Child(0) : nullptr;
}

void Producer::SetBedAni(bool isWork) {
    if (mBedAni) mBedAni->SetBool("work", isWork);
}

void Producer::PlayUnlockVfx() {
    if (mUnlockVfx) mUnlockVfx->Play();
}

void Producer::PlayUpgradeVfx() {
    if (mUpgradeVfx) mUpgradeVfx->Play();
}

}  // namespace K417Hospital
