/*
 * Holds the worlds by number and moves the player through them. Init loads the table, brings the
 * stored id and loop price into range, and resumes the current world. The stored id may point past
 * the last row or at a gap; FactoryOfID turns it into a real row, and mCurFacID gives that row's
 * number. UnlockNextAndEnter pays, wipes and steps on, NextFactor browses without wiping, and
 * UnlockCurWorld buys the current world. All three send FactoryChange on success.
 */
#include "world/model/FactoryDataMgr.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "data/ProjectFolder.h"
#include "framework/Send.h"
#include "framework/engine/CameraMgr.h"
#include "shell/ui/MsgTipWindow.h"
#include "world/model/WorldKey.h"

using namespace engine;
using Veltrix::Send;
using Veltrix::SendType;

namespace K417Hospital {
namespace {

/// True of a world beyond the table only when the table has lost its row. The save then keeps its place in that world.
bool WasStarted(int worldID) {
    // Asks whether the key exists, not what it holds.
    return Veltrix::LocalSave::HasKey(WorldKey::Name(worldID, "Unlocked"));
}

}  // namespace

void FactoryDataMgr::Init() {
    // Must come first: LastFacID and CurFactoryInfo both need a filled map.
    LoadFactories();
    mKeyCurFacID.SetVal(std::clamp(mKeyCurFacID.Val(), MinFactoryID, MaxFactoryID));
    // A damaged save must not put the loop's price on an ordinary step.
    if (mKeyIsFirstUnlockWorldE.Val() && mCurFacID() != LastFacID()) LeaveLastWorld();
    // Written as a negated range so that NaN, which fails every comparison, is replaced too.
    if (!(mNewUnlockCost() >= 0 && mNewUnlockCost() <= kLastLoopCost)) mKeyNewUnlockCost.SetVal(kLastLoopCost);
    CurFactoryInfo().Resume();
}

void FactoryDataMgr::LoadFactories() {
    for (const auto& [id, row] : RefFactory::cacheMap()) {
        Log::Info("InitDic item.Key {} ", id);
        if (id >= MinFactoryID && id <= MaxFactoryID) {
            mFactoryDic[id] = std::make_unique<FactoryInfo>(row);
        } else {
            Log::Error("{}: {} is world {}, but worlds are numbered {} to {}, so it is left out", row.Where, row.Name,
                       id, MinFactoryID, MaxFactoryID);
        }
    }
    if (mFactoryDic.empty()) throw std::runtime_error(ProjectFolder::TableFile("Factory") + " lists no world");

    // A gap is told once, at the row after it, where the missing ones belong.
    int expected = MinFactoryID;
    // The map runs in id order, whatever the table's order. With rows 1, 2 and 5, row 5 meets an
    // expected 3 and reports worlds 3 to 4.
    for (const auto& [id, world] : mFactoryDic) {
        if (id == expected + 1) {
            Log::Error("{}: there is no world {} before this row; that world is skipped", world->mRefFactory().Where,
                       expected);
        } else if (id > expected) {
            Log::Error("{}: there are no worlds {} to {} before this row; those worlds are skipped",
                       world->mRefFactory().Where, expected, id - 1);
        }
        expected = id + 1;
    }
}

// Can differ from the stored id, which may stand for another row.
int FactoryDataMgr::mCurFacID() const {
    return CurFactoryInfo().mRefFactoryID();
}

FactoryInfo& FactoryDataMgr::CurFactoryInfo() const {
    return RequireFactory(mKeyCurFacID.Val());
}

FactoryInfo* FactoryDataMgr::FactoryOfID(int id) const {
    if (id < MinFactoryID || id > MaxFactoryID || mFactoryDic.empty()) return nullptr;
    // With 5 as the last row, id 6 becomes (6 - 1) % 5 + 1 = 1. If row 3 is missing, id 3 finds
    // row 4. The wrapped id is never above the last row, so lower_bound always finds one.
    return mFactoryDic.lower_bound((id - 1) % LastFacID() + 1)->second.get();
}

FactoryInfo& FactoryDataMgr::RequireFactory(int id) const {
    FactoryInfo* factory = FactoryOfID(id);
    if (!factory) throw std::out_of_range(fmt::format("There is no world {}", id));
    return *factory;
}

CheckResult FactoryDataMgr::CanEnterNextWorld() const {
    const FactoryInfo* next = NextFactoryInfo();
    if (!next) return CheckResult::BuildFail(CheckStatus::Fail_MAX);
    if (!CurFactoryInfo().mIsCompleted()) return CheckResult::BuildFail(CheckStatus::Fail_InvalidCondition);
    if (!CanShowNext()) return CheckResult::BuildFail(CheckStatus::Fail_InvalidCondition);
    return CoinMgr::Instance().CanAfford(next->mUnlockCost());
}

std::optional<std::string> FactoryDataMgr::WhyNextNotShown() const {
    const FactoryInfo* next = NextFactoryInfo();
    // Until a view has set the callback, nothing counts as a hindrance.
    const auto why = next && mWhyNotShown ? mWhyNotShown(*next) : std::nullopt;
    if (why) {
        Log::ErrorOnce(fmt::format("{}: {} cannot be moved on to, since {}; the player stays in {}",
                                   next->mRefFactory().Where, next->mRefFactory().Name, *why,
                                   CurFactoryInfo().mRefFactory().Name));
    }
    return why;
}

/// A table whose last row is the last world there may be has no loop, so its last world shows the price of no next
/// world, as its check refuses, rather than the loop's.
double FactoryDataMgr::UnlockCostOfNext() const {
    const FactoryInfo* next = NextFactoryInfo();
    if (!next) return BaseMoney::MaxAmount;
    return mKeyIsFirstUnlockWorldE.Val() ? mNewUnlockCost() : next->mUnlockCost();
}

void FactoryDataMgr::UnlockNextAndEnter() {
    if (!CanEnterNextWorld().mSuccess) return;

    // The order matters. Price and next world are both worked out from the stored id, so the id
    // moves last; and the wipe sets this world's coins back, so the payment comes before it.
    CoinMgr::Instance().AddCoin(-UnlockCostOfNext());
    CurFactoryInfo().ClearData();
    NextFactoryInfo()->Init();
    // Counts from the row, not the stored id: if 3 is missing and stands for row 4, the step
    // stores 5, not 4.
    mKeyCurFacID.SetVal(mCurFacID() + 1);
    if (mKeyCurFacID.Val() == LastFacID()) mKeyIsFirstUnlockWorldE.SetVal(true);
    if (mKeyIsFirstUnlockWorldE.Val()) AdjustUnlockCost();
    Send::SendMsg(SendType::FactoryChange);
}

void FactoryDataMgr::AdjustUnlockCost() {
    // Each price is replaced by the one after it. Entering the last world turns 6e12 into 1.3e19,
    // and the step out of it turns that into 800, until LeaveLastWorld puts 6e12 back. The search
    // stops at the first 800, so the closing one is only ever a successor and std::next stays
    // inside the array. A price not listed is left alone.
    constexpr std::array kCycle{800.0, 250e3, 6e9, kFirstLoopCost, kLastLoopCost, 800.0};
    const auto cost = std::ranges::find(kCycle, mNewUnlockCost());
    if (cost != kCycle.end()) mKeyNewUnlockCost.SetVal(*std::next(cost));
}

void FactoryDataMgr::AdjustWorldKey() {
    const int rawID = mKeyCurFacID.Val();
    if (rawID >= kFirstSkinWorld) mKeyIsUnlockSkin.SetVal(true);
    if (rawID >= kFirstVaultWorld) mKeyIsUnlockVault.SetVal(true);

    // NextFactor can reach the last world without setting the flag or the price, so both are set
    // here.
    if (rawID == LastFacID() && !mKeyIsFirstUnlockWorldE.Val()) {
        mKeyIsFirstUnlockWorldE.SetVal(true);
        mKeyNewUnlockCost.SetVal(kLastLoopCost);
    } else if (rawID == LastFacID() + 1 && !WasStarted(rawID)) {
        // The id goes back to 1 only if the world past the table was never started; otherwise it
        // is kept, and FactoryOfID shows the first row meanwhile.
        mKeyCurFacID.SetVal(MinFactoryID);
        LeaveLastWorld();
    }
}

void FactoryDataMgr::LeaveLastWorld() {
    mKeyIsFirstUnlockWorldE.SetVal(false);
    mKeyNewUnlockCost.SetVal(kFirstLoopCost);
}

bool FactoryDataMgr::IsShowNext() const {
    return mKeyCurFacID.Val() != MaxFactoryID && CurFactoryInfo().mIsUnlock();
}

bool FactoryDataMgr::IsShowPre() const {
    return mKeyCurFacID.Val() > MinFactoryID;
}

void FactoryDataMgr::NextFactor(bool isNext) {
    // At either end the id stays put, but the message is still sent and the camera reset.
    mKeyCurFacID.SetVal(std::clamp(mKeyCurFacID.Val() + (isNext ? 1 : -1), MinFactoryID, MaxFactoryID));
    Send::SendMsg(SendType::FactoryChange);
    Veltrix::CameraMgr::Instance().ResetPos();
}

bool FactoryDataMgr::UnlockCurWorld() {
    if (!TryUnlockByGlobal(mCurFacID())) return false;
    Send::SendMsg(SendType::FactoryChange);
    return true;
}

CheckResult FactoryDataMgr::CanUnlockByGlobal(int id) const {
    // A started world is refused, since Init would set its coins back to the start amount.
    if (RequireFactory(id).mIsUnlock()) return CheckResult::DefaultFail();
    return CoinMgr::Instance().CanAfford(UnlockCost(id));
}

bool FactoryDataMgr::TryUnlockByGlobal(int id) {
    if (!CanUnlockByGlobal(id).mSuccess) {
        if (auto* toast = MsgTipWindow::Find()) toast->ShowTip("Msg_CheckFailed");
        return false;
    }
    // Paid before Init, which overwrites that world's coins.
    CoinMgr::Instance().AddCoin(-UnlockCost(id));
    RequireFactory(id).Init();
    return true;
}

double FactoryDataMgr::UnlockCost(int id) const {
    return RequireFactory(id).mUnlockCost();
}

}  // namespace K417Hospital
