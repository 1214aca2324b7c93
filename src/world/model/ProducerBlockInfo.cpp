/*
 * Works out what a department costs, earns and takes from a few saved numbers, and carries out its
 * unlocking and levelling. The base price, level cost and service time are cached values that
 * observe the saved keys behind them, so the setters are the way to change them. Unlock and
 * UpMainLV check and pay, then hand over to OnUnlock and OnUpMainLV, which can also be called
 * directly for a free grant. Both of those save the new state before they broadcast.
 */
#include "world/model/ProducerBlockInfo.h"

#include <array>
#include <cmath>

#include "economy/buffs/BufferMgr.h"
#include "economy/skins/SkinLogic.h"
#include "economy/vault/VaultMgr.h"
#include "shell/CoinMgr.h"
#include "shell/events/WorldEvents.h"
#include "shell/launch/GameLaunch.h"
#include "shell/ui/MsgTipWindow.h"
#include "world/model/FactoryInfo.h"
#include "world/model/WorldKey.h"

using namespace engine;
using Veltrix::EventManager;

namespace K417Hospital {
namespace {

/// The level at which each number of stars begins.
constexpr std::array<int, ProducerBlockInfo::MaxStarLevel + 1> kStarLevels{0, 10, 25, 50, 75, 100, 150};

std::string KeyName(const FactoryInfo& factory, ProducerType type, std::string_view field) {
    return WorldKey::Name(factory.mRefFactoryID(), "ProducerBlock", type, field);
}

double PerType(double factor, ProducerType type) {
    // Grows by department from a factor of 1: with 50, type A gives 1, B gives 50 and C gives
    // 2500.
    return std::pow(factor, static_cast<int>(type));
}

float ProfitMulti() {
    const float buffs = BufferMgr::Instance().QueryProfitMulti();
    // The vault strengthens a running buff only; without one the multiplier passes through
    // unchanged.
    return buffs > 1 ? buffs * VaultMgr::EffectOf(VaultType::BoostMulti) : buffs;
}

bool TryPay(const CheckResult& check, double cost) {
    if (check.mSuccess) {
        CoinMgr::Instance().AddCoin(-cost);
    } else if (auto* toast = MsgTipWindow::Find()) {
        toast->ShowTip("Msg_NoEnoughtGold");
    }
    return check.mSuccess;
}

}  // namespace

ProducerBlockInfo::Stars ProducerBlockInfo::Level2Star(int level) {
    for (int star = 0; star < MaxStarLevel; ++star) {
        const int from = kStarLevels[star];
        const int to = kStarLevels[star + 1];
        // Level 30 lies between 25 and 50, so it has 2 stars and a progress of 5/25, or 0.2. From
        // level 150 on, the loop finds nothing and the result is 6 stars and a full bar.
        if (level < to) return {star, static_cast<float>(level - from) / static_cast<float>(to - from)};
    }
    return {MaxStarLevel, 1};
}

ProducerBlockInfo::ProducerBlockInfo(FactoryInfo& factory, const RefProducer& row)
    : mFactory(factory),
      mRow(row),
      mType(row.ProducerType),
      mKeyUnlocked(KeyName(factory, mType, "Unlocked"), false),
      mKeyProducerBlockLV(KeyName(factory, mType, "LV"), 1),
      mKeySpeedMultiLV(KeyName(factory, mType, "SpeedLV"), 0),
      mKeyPriceMultiLV(KeyName(factory, mType, "PriceLV"), 0),
      mKeyPriceMultiVal(KeyName(factory, mType, "PriceVal"), 1.f) {
    // The saved upgrades are mended before the cached values that compute from them are bound.
    WorldKey::MendUpgradeLevel(mKeySpeedMultiLV);
    WorldKey::MendUpgradeLevel(mKeyPriceMultiLV);
    WorldKey::MendMultiplier(mKeyPriceMultiVal);
    BindCachedValues();
}

void ProducerBlockInfo::BindCachedValues() {
    // The expressions capture `this`, so the object must stay at its address while they are bound.
    // A formula that starts to read another key needs an Observe for it, or its cached result can
    // go stale.
    mStateUnitPrice.BindExpr([this] { return BaseUnitPrice(); }).BindInted([this] {
        mStateUnitPrice.Observe(mKeyProducerBlockLV.OnChange0)
            .Observe(mKeyPriceMultiLV.OnChange0)
            .Observe(mKeyPriceMultiVal.OnChange0)
            .Observe(BufferMgr::Instance().mProfitSubject);
        mFactory.ObservePriceUpgrades(mStateUnitPrice);
    });
    // For type A the step from level 1 costs 6 and the one from level 2 costs 7.2; for type B the
    // first costs 300.
    mStateUpMainLVCost
        .BindExpr([this] { return BaseMoney::Bounded(std::pow(1.2, mLevel() - 1) * 6 * PerType(50, mType)); })
        .BindInted([this] { mStateUpMainLVCost.Observe(mKeyProducerBlockLV.OnChange0); });
    // Type B starts at 10 seconds, and two speed upgrades bring it to 2.5.
    mStateProduceSecs.BindExpr([this] { return std::ldexp(mProducerTypeNum() * 5.f, -mSpeedMultiLevel()); })
        .BindInted([this] { mStateProduceSecs.Observe(mKeySpeedMultiLV.OnChange0); });
}

int ProducerBlockInfo::mLevel() const {
    // The lower bound is applied last, so the level is at least 1 even if the table's maximum is
    // below that.
    return std::max(1, std::min(mKeyProducerBlockLV.Val(), mFactory.mMaxBlockLV()));
}

const std::string& ProducerBlockInfo::mProducterName() const {
    return mRow.Name;
}

double ProducerBlockInfo::BaseUnitPrice() const {
    // A new star doubles the price on top of the 8% per level: before other multipliers, type A
    // goes from about 18.5 at level 9 to about 40 at level 10.
    return BaseMoney::Bounded(std::pow(1.08, mLevel() - 1) * 10 * std::pow(2, mStarLevel()) * PerType(40, mType) *
                              mPriceMultiVal() * mFactory.mPriceMultiVal() * ProfitMulti());
}

double ProducerBlockInfo::UnitPrice() const {
    const double base = mStateUnitPrice.Val();
    if (!SkinLogic::HasInstance()) return base;

    const SkinLogic& skins = SkinLogic::Instance();
    double price = base;
    for (const SkinInfo* worn : {skins.mCurHat(), skins.mCurCloth()}) {
        // Each bonus is taken from `base` and not from the running price, so hat and cloth add up
        // without compounding. They are added outside the cached value, on each call.
        if (worn) price += SkinLogic::GetGlobalBuffVal(worn->mRefSkin().SkinGrade, base);
    }
    return BaseMoney::Bounded(price);
}

bool ProducerBlockInfo::IsAtTopLevel() const {
    return mLevel() >= mFactory.mMaxBlockLV();
}

int ProducerBlockInfo::mFacMaxStarLevel() const {
    return Level2Star(mFactory.mMaxBlockLV()).star;
}

float ProducerBlockInfo::mStarProgress() const {
    // A top level of 100 is exactly where the fifth star begins, which would show an empty bar; at
    // the top it is shown full.
    return IsAtTopLevel() ? 1 : Level2Star(mLevel()).progress;
}

double ProducerBlockInfo::UnlockCost() const {
    return 5 * PerType(50, mType);
}

CheckResult ProducerBlockInfo::CanUnlock() const {
    if (mIsUnlocked()) return CheckResult::BuildFail(CheckStatus::Fail_Unlocked);
    return CoinMgr::Instance().CanAfford(UnlockCost());
}

CheckResult ProducerBlockInfo::CanUpMainLV() const {
    if (!mIsUnlocked()) return CheckResult::BuildFail(CheckStatus::Fail_Locked);
    if (IsAtTopLevel()) return CheckResult::BuildFail(CheckStatus::Fail_MAX);
    return CoinMgr::Instance().CanAfford(UpMainLVCost());
}

void ProducerBlockInfo::Unlock() {
    if (TryPay(CanUnlock(), UnlockCost())) OnUnlock();
}

void ProducerBlockInfo::OnUnlock() {
    mKeyUnlocked.SetVal(true);
    SetLevel(1);
    EventManager::Broadcast(LGEventUnlockBlock(mFactory.mRefFactoryID(), mType));
    AddStation();
}

bool ProducerBlockInfo::UpMainLV() {
    // False covers both a refused payment and a paid level that brought no star.
    return TryPay(CanUpMainLV(), UpMainLVCost()) && OnUpMainLV();
}

bool ProducerBlockInfo::OnUpMainLV() {
    if (IsAtTopLevel()) return false;

    // Read before SetLevel, since the stars are derived from the level.
    const int oldStars = mStarLevel();
    SetLevel(mLevel() + 1);
    // Levels rise one at a time here, so equality is met once on the way up.
    if (mLevel() == GameLaunch::Instance().mUnlockSecondLv) {
        Log::Info("Up Summon mProducerType {}", mType);
        AddStation();
    }
    mFactory.CountLevelUp();

    const bool isNewStar = mStarLevel() != oldStars;
    if (isNewStar) CoinMgr::Instance().AddDiamond(1);
    EventManager::Broadcast(LGEventUpgradeBlock(mFactory.mRefFactoryID(), mType));
    return isNewStar;
}

void ProducerBlockInfo::AddStation() {
    // Places count from 0, so only 0 and 1 get a station.
    if (mFactory.TakeProducerPos(mType) < kStationPlaces) mFactory.OnSuccessUpSummon(mType, false, true);
}

void ProducerBlockInfo::ClearData() {
    mKeyUnlocked.SetVal(false);
    SetLevel(1);
    SetSpeedMultiLevel(0);
    SetPriceMultiLevel(0);
    // The neutral multiplier is 1, as 0 would make every price zero.
    SetPriceMultiVal(1);
}

void ProducerBlockInfo::Dispose() {
    Log::Info("Dispose ProducerBlockInfo {}", mType);
    mStateUnitPrice.Dispose();
    mStateUpMainLVCost.Dispose();
    mStateProduceSecs.Dispose();
}

}  // namespace K417Hospital
