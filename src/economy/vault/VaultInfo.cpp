/*
 * Works out what a perk costs, whether it may be bought and what effect it has, and saves its
 * unlocked flag and level. Effects come from kFormulas, while the unlock cost and the order come
 * from the table row. Unlock and Upgrade share one path: check, take the diamonds, save, then
 * broadcast through SetLevel so that listening windows redraw.
 */
#include "economy/vault/VaultInfo.h"

#include "economy/vault/VaultMgr.h"
#include "engine/core/Random.h"
#include "framework/EventManager.h"
#include "framework/util/Numbers.h"
#include "shell/CoinMgr.h"
#include "shell/events/EconomyEvents.h"

namespace {

// The effect at level n above 0 is base + perLevel * n. At level 0 preview stands in, and neutral
// counts while the perk is locked.
struct Formula {
    VaultType type;
    float base;
    float perLevel;
    float preview;
    float neutral;
    bool shownAsPercent;
};

// clang-format off
constexpr Formula kFormulas[] = {
    // type                        base  level  preview neutral percent
    {VaultType::TipChance,         0.1f, 0.02f, 0,      0,      true},
    {VaultType::BoostMulti,        1,    0.1f,  1.1f,   1,      false},
    {VaultType::GiftDiamondChance, 0.1f, 0.02f, 0.1f,   0,      true},
    {VaultType::OfflineTimeMulti,  1.2f, 0.1f,  1.3f,   1,      false},
    {VaultType::SpeedUpOrderTime,  2.3f, 0.1f,  2.4f,   1,      false},
    {VaultType::ExtendBoostTime,   1,    0.1f,  1.1f,   1,      false},
    {VaultType::TipMulti,          1.1f, 0.1f,  1.2f,   1,      false},
    {VaultType::OfflineValMulti,   1.1f, 0.1f,  1.2f,   1,      false},
    {VaultType::WalkSpeedMulti,    1,    0.05f, 1.05f,  1,      true},
    {VaultType::GiftValueMulti,    1.1f, 0.1f,  1.2f,   1,      false},
    {VaultType::StartingCoinMulti, 90,   10,    100,    1,      false},
};
// clang-format on

const Formula& FormulaOf(VaultType type) {
    // A table may give a number that is no perk.
    static constexpr Formula kNoEffect{{}, 1, 0, 1, 1, false};
    const auto* formula = std::ranges::find(kFormulas, type, &Formula::type);
    return formula == std::end(kFormulas) ? kNoEffect : *formula;
}

bool Affordable(double diamonds) {
    return CoinMgr::Instance().mDiamond() >= diamonds;
}

}  // namespace

// The saved names hold the type and not the Index, so a row can move in the table without losing
// its progress.
VaultInfo::VaultInfo(const RefVault& row)
    : mRefVault(row),
      mKeyUnlocked(fmt::format("Vault_{}_Unlocked", row.VaultType), false),
      mKeyLevel(fmt::format("Vault_{}_Level", row.VaultType), 0) {}

float VaultInfo::NeutralVal(VaultType type) {
    return FormulaOf(type).neutral;
}

int VaultInfo::mLevel() const {
    constexpr int kMostPlayable = 100;  // A damaged save may hold anything.
    // The bound is wider than kMaxLevel: a saved 50 reads as 50 and counts as the top level, while
    // -3 reads as 0.
    return std::clamp(mKeyLevel.Val(), 0, kMostPlayable);
}

bool VaultInfo::mIsUnlockOrder() const {
    // With two perks unlocked, those up to Index 3 have their turn.
    return mRefVault.Index <= VaultMgr::Instance().mUnlockItemCount() + 1;
}

CheckResult VaultInfo::mCanUnlock() const {
    if (mIsUnlocked()) return CheckResult::BuildFail(CheckStatus::Fail_Unlocked);
    // The first failure is the one reported, so a lack of diamonds hides that the turn has not
    // come.
    if (!Affordable(mUnlockCost())) return CheckResult::BuildFail(CheckStatus::Fail_DiamondNotEnough);
    if (!mIsUnlockOrder()) return CheckResult::BuildFail(CheckStatus::Fail_Wait);
    return CheckResult::DefaultSuccess();
}

CheckResult VaultInfo::mCanUpgrade() const {
    if (!mIsUnlocked()) return CheckResult::BuildFail(CheckStatus::Fail_Locked);
    if (mIsMaxLevel()) return CheckResult::BuildFail(CheckStatus::Fail_MAX);
    if (!Affordable(mUpgradeCost())) return CheckResult::BuildFail(CheckStatus::Fail_DiamondNotEnough);
    return CheckResult::DefaultSuccess();
}

float VaultInfo::mEffectShowVal() const {
    const Formula& formula = FormulaOf(mRefVault.VaultType);
    const int level = mLevel();
    // TipChance at level 3 gives 0.1 + 0.02 * 3, about 0.16.
    return level == 0 ? formula.preview : formula.base + formula.perLevel * static_cast<float>(level);
}

std::string VaultInfo::mEffectValDesc() const {
    const float value = mEffectShowVal();
    return FormulaOf(mRefVault.VaultType).shownAsPercent ? Util::GeneralStr(value * 100) + "%"
                                                         : Util::GeneralStr(value);
}

bool VaultInfo::mIsSuccessByChance() const {
    // A locked perk fails before a random number is drawn.
    return mIsUnlocked() && engine::Random::Game().Value() < mEffectVal();
}

void VaultInfo::Unlock() {
    if (!mCanUnlock().mSuccess) return;
    CoinMgr::Instance().AddDiamond(-mUnlockCost());
    mKeyUnlocked.SetVal(true);
    // The flag is saved first, because SetLevel broadcasts and listeners then read both values.
    SetLevel(1);
}

void VaultInfo::Upgrade() {
    if (!mCanUpgrade().mSuccess) return;
    // The cost follows the level, so it is taken before the level rises: 30 to go from 3 to 4.
    CoinMgr::Instance().AddDiamond(-mUpgradeCost());
    SetLevel(mLevel() + 1);
}

void VaultInfo::SetLevel(int level) {
    mKeyLevel.SetVal(level);
    Veltrix::EventManager::Broadcast(LGEventVaultChange(mRefVault.VaultType));
}
