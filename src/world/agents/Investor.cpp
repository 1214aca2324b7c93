/*
 * Drives a visitor round a loop of states: it idles for a random time, walks to the factory's
 * target, waits there with its sparkle on, then walks back and idles again. Change2Move is given
 * the state that follows the walk, so one Move state serves both ways. Idle and Wait share
 * mPassTime as their clock, and each resets it on entry.
 */
#include "world/agents/Investor.h"

#include "engine/core/Random.h"
#include "shell/DataMgr.h"
#include "shell/launch/GameLaunch.h"
#include "world/agents/Pose.h"
#include "world/model/FactoryMgr.h"
#include "world/ui/InvestorWindow.h"
#include "world/view/Factory.h"

using namespace engine;

namespace K417Hospital {

void Investor::Describe(Fields<Investor>& fields) {
    fields.Include<Walker>();
    fields.Required("mFlashVfxGo", &Investor::mFlashVfxGo);
}

Investor::Investor() {
    using enum InvestorState;
    Bind(Idle, {.enter = &Investor::Idle_EnterState, .update = &Investor::Idle_SuperUpdate});
    Bind(Move, {.enter = &Investor::Move_EnterState, .update = &Investor::Move_SuperUpdate});
    Bind(Wait, {.enter = &Investor::Wait_EnterState, .update = &Investor::Wait_SuperUpdate});
}

void Investor::SetData(Factory& factory) {
    EnterWorld(factory);
    Success();
}

void Investor::LogicUpdate() {
    StateUpdate();
    SetAnimationSpeed(WorldSpeed());
}

void Investor::GoToTarget() {
    // Only an idle visitor sets off, so a call during a walk or a wait changes nothing.
    if (mInvestorState() == InvestorState::Idle)
        Change2Move(mFactory->mInvestorMoveTarget->Position(), InvestorState::Wait);
}

void Investor::Success() {
    Object().SetLocalPosition(Vec3(0));
    ChangeState(InvestorState::Idle);
}

float Investor::GetMoveSpeed() {
    return GameLaunch::Instance().mCustomerSpeed * WorldSpeed();
}

void Investor::Idle_EnterState() {
    const DataMgr& data = DataMgr::Instance();
    SetPose(Pose::kStand);
    mFlashVfxGo->SetActive(false);
    mShowTime = Random::Game().Range(data.FlyCashRewardMinSeconds, data.FlyCashRewardMaxSeconds);
    mPassTime = 0;
}

void Investor::Idle_SuperUpdate() {
    mPassTime += Time::Delta();
    // The clock runs on past mShowTime while no ad is ready or nothing is earned, so the visit
    // starts in the first tick in which all three conditions hold.
    if (mPassTime >= mShowTime && DataMgr::Instance().IsRewardADReady() &&
        FactoryMgr::Instance().IncomeBasePerSec() > 0)
        GoToTarget();
}

void Investor::Move_EnterState() {
    SetPose(Pose::kWalk);
    mFlashVfxGo->SetActive(false);
}

void Investor::Wait_EnterState() {
    SetPose(Pose::kStand);
    mFlashVfxGo->SetActive(true);
    mPassTime = 0;
}

void Investor::Wait_SuperUpdate() {
    mNav.TurnTowards(mFactory->mDefaultCashierPos(), mRotationTime);
    mPassTime += Time::Delta();
    if (mPassTime < static_cast<float>(DataMgr::Instance().MaxAdBtnSecs)) return;
    // A gift window that cannot be made is one that the player has closed.
    const InvestorWindow* gift = InvestorWindow::Find();
    // An open gift window holds the visitor here however long it stays open. The clock is past its
    // limit by then, so the visitor leaves in the first tick that finds the window closed.
    if (!gift || !gift->mIsOpen()) Change2Move(mFactory->mCustomerBornPos->Position(), InvestorState::Idle);
}

}  // namespace K417Hospital
