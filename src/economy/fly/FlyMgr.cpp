/*
 * Times the flying reward and the buttons that offer one kind of reward for a limited time. FlyMgr
 * ticks one FlyBtnLogic for each kind, and each closes itself when its time is up or its kind is
 * no longer enabled. Changes are broadcast as events, so the views need not ask each frame. Init
 * must come before OpenFlyBtn, which expects an entry for the kind.
 */
#include "economy/fly/FlyMgr.h"

#include "economy/buffs/BufferMgr.h"
#include "framework/EventManager.h"
#include "framework/Send.h"
#include "framework/util/Time.h"
#include "shell/DataMgr.h"
#include "shell/events/EconomyEvents.h"

using namespace engine;
using namespace Veltrix;

namespace {

bool IsRunning(FlyRewardType type) {
    // AddHero matches none of these, so it never counts as running.
    BufferMgr& buffs = BufferMgr::Instance();
    return (type == FlyRewardType::Boost && buffs.BoostOpen()) ||
           (type == FlyRewardType::Profit && buffs.ProfitOpen()) ||
           (type == FlyRewardType::AutoCollect && buffs.AutoCollectOpen());
}

}  // namespace

float FlyBtnLogic::mFlyBtnLeftTime() const {
    return mShown ? static_cast<float>(DataMgr::Instance().MaxAdBtnSecs) - mFlyBtnPassTime : 0;
}

std::string FlyBtnLogic::mLeftTimeStr() const {
    return Util::GetTimeDesc(mFlyBtnLeftTime(), true);
}

void FlyBtnLogic::OpenFlyBtn() {
    // A button already on show keeps its remaining time; opening it again does not extend it.
    if (!mShown) Show(true);
}

void FlyBtnLogic::LogicUpdate() {
    if (!mShown) return;
    mFlyBtnPassTime += Time::Delta();
    if (mFlyBtnLeftTime() <= 0 || !FlyMgr::Instance().IsFlyTypeEnable(mFlyRewardType)) CloseFlyBtn();
}

void FlyBtnLogic::Show(bool shown) {
    mShown = shown;
    // Cleared both ways, so the next showing starts with its full time.
    mFlyBtnPassTime = 0;
    EventManager::Broadcast(LGEventShowFlyBtn(mFlyRewardType, shown));
}

void FlyMgr::Init() {
    for (const FlyRewardType type : EnumValues<FlyRewardType>()) mFlyBtnLogics.try_emplace(type, type);
    Send::RegisterMsg(SendType::FactoryChange, this, [this] { CloseFlyBtn(FlyRewardType::AddHero); });
    IsEnabled() = true;
}

void FlyMgr::LogicUpdate() {
    const DataMgr& data = DataMgr::Instance();
    // The wait pauses, and is not lost, while no rewarded ad is ready: 40 seconds gathered before
    // the gap still count after it.
    if (!IsShowFly && data.IsRewardADReady()) {
        curShowFlyTime += Time::Delta();
        if (curShowFlyTime >= static_cast<float>(data.MaxShowFlyTime)) OpenFly();
    }
    for (auto& [type, button] : mFlyBtnLogics) button.LogicUpdate();
}

void FlyMgr::OpenFly() {
    curShowFlyTime = 0;
    IsShowFly = true;
    EventManager::Broadcast(LGEventShowFlyReward());
}

void FlyMgr::OpenFlyBtn(FlyRewardType type) {
    if (IsFlyTypeEnable(type)) {
        mFlyBtnLogics.at(type).OpenFlyBtn();
    } else {
        Log::Info("FlyMgr IsFlyTypeEnable false {}", type);
    }
}

bool FlyMgr::IsFlyTypeEnable(FlyRewardType type) const {
    // Only AddHero can be disabled, and only when a check is set and answers false.
    return type != FlyRewardType::AddHero || !mFuncCheckAddHero || mFuncCheckAddHero();
}

std::vector<FlyRewardType> FlyMgr::KindsOnOffer() const {
    // Works on a copy, so the configured list keeps the kinds that are left out for now. The
    // result may be empty.
    std::vector<FlyRewardType> kinds = DataMgr::Instance().FlyRewardTypes;
    std::erase_if(kinds, [this](FlyRewardType type) { return !IsFlyTypeEnable(type) || IsRunning(type); });
    return kinds;
}
