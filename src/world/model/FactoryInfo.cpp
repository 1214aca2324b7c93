/*
 * Keeps one world's saved state and repairs it on loading. The constructor binds the save keys,
 * builds the departments, then takes up stations and agents from two saved id lists. Init starts a
 * world afresh and Resume continues one; both can go through Open, which adds what is needed for
 * earning. New stations and agents get their ids from Summon and are in the saved lists before
 * their events go out. ClearData empties the world but keeps the wiped objects alive, and the
 * world still counts as unlocked.
 */
#include "world/model/FactoryInfo.h"

#include <algorithm>
#include <ranges>
#include <stdexcept>

#include "data/ProjectFolder.h"
#include "economy/buffs/BufferMgr.h"
#include "economy/rate/RateMgr.h"
#include "economy/shop/ShopMgr.h"
#include "economy/vault/VaultMgr.h"
#include "shell/DataMgr.h"
#include "shell/events/WorldEvents.h"
#include "shell/launch/GameLaunch.h"
#include "world/model/FactoryDataMgr.h"
#include "world/model/MainTaskMgr.h"
#include "world/model/WorldKey.h"

using namespace engine;
using Veltrix::EventManager;

namespace K417Hospital {
namespace {

constexpr int kFirstWorld = 1;
constexpr int kWelcomeShopItem = 1;
constexpr int kStartPatients = 2;
constexpr double kStartCoins = 5;
constexpr double kIncomeShare = 0.105;
constexpr double kTipSecs = 5;  // A tip is this much of the income.
constexpr int kMaxCashierSpeedLevel = 5;
constexpr float kMaxSpeedMulti = 3;
constexpr int kLevelUpsPerAd = 25;

// The vault effect scales the base of 5, so an effect of 2 gives 10 coins.
double StartCoins() {
    return kStartCoins * VaultMgr::EffectOf(VaultType::StartingCoinMulti);
}

void Append(Veltrix::IntListCfgKey& ids, int id) {
    // The list is changed in place, so it has to be saved explicitly afterwards.
    ids.Edit().push_back(id);
    ids.Save();
}

void Forget(Veltrix::IntListCfgKey& ids) {
    ids.Edit().clear();
    ids.ClearData();
}

/// Has `load` take up each id once, up to `most` of them, and strikes from the list those that it refuses.
template <class Load>
void LoadEach(Veltrix::IntListCfgKey& ids, std::size_t most, Load load) {
    // Gathered apart, so that the saved list is not changed while it is being read. From 7, 7, 9
    // the second 7 is skipped without loading it again, and 7, 9 remains. Once the bound is
    // reached, the rest is dropped without being loaded.
    std::vector<int> kept;
    for (const int id : ids.Val()) {
        if (kept.size() == most) break;
        if (std::ranges::count(kept, id) == 0 && load(id)) kept.push_back(id);
    }
    // An intact list is not written again.
    if (kept == ids.Val()) return;
    Log::Warning("Dropped entries that make no sense from the saved list {}", ids.Key());
    ids.SetVal(std::move(kept));
}

}  // namespace

// The row is held by reference, so it must outlive this object. Its index is part of each key
// name, which keeps the worlds apart in the save.
FactoryInfo::FactoryInfo(const RefFactory& row)
    : mRow(row),
      mCoins(WorldKey::Name(row.Index, "Coin"), 10),
      mKeyUnlocked(WorldKey::Name(row.Index, "Unlocked"), false),
      mKeySummonLV(WorldKey::Name(row.Index, "Summon"), 0),
      mKeyProducerIDList(WorldKey::Name(row.Index, "ProducerIDs"), {}),
      mKeyCashierSpeedLV(WorldKey::Name(row.Index, "CashierSpeedLV"), 0),
      mKeyPriceMultiLV(WorldKey::Name(row.Index, "PriceLV"), 0),
      mKeyPriceMultiVal(WorldKey::Name(row.Index, "PriceVal"), 1.f),
      mKeyOpenBox(WorldKey::Name(row.Index, "OpenBox"), false),
      mKeyRobotIDList(WorldKey::Name(row.Index, "RobotIDs"), {}) {
    WorldKey::KeepWithin(mKeySummonLV, 0, 1'000'000);
    WorldKey::MendUpgradeLevel(mKeyCashierSpeedLV);
    WorldKey::MendUpgradeLevel(mKeyPriceMultiLV);
    WorldKey::MendMultiplier(mKeyPriceMultiVal);

    // Departments come before stations: LoadProducer asks HasBlock, and without any departments it
    // would keep the ids but load no station.
    for (const ProducerType type : row.ProducerTypes) AddBlock(type);
    CheckTypeGaps();
    // Each type has its places, and a station of a type that this world lacks is kept as well.
    LoadEach(mKeyProducerIDList, EnumValues<ProducerType>().size() * ProducerBlockInfo::kStationPlaces,
             [this](int id) { return LoadProducer(id); });
    // The callback refuses nobody, so only repeated ids and those beyond the bound are struck from
    // this list.
    LoadEach(mKeyRobotIDList, static_cast<std::size_t>(kMostAgents), [this](int id) {
        AddRobot(std::make_unique<RobotInfo>(*this, id));
        return true;
    });
}

void FactoryInfo::AddBlock(ProducerType type) {
    const RefProducer* row = RefProducer::GetRef(type);
    if (!row) {
        Log::Error("{}: {} lists the station type {}, which {} lacks", mRow.Where, mRow.Name, type,
                   ProjectFolder::TableFile("Producer"));
    } else if (!HasBlock(type)) {
        // A type listed twice still gets one department.
        mBlocks[type] = std::make_unique<ProducerBlockInfo>(*this, *row);
    }
}

/// Departments are offered in type order, so a type left out below a listed one is a slip in the table. The world
/// still plays: the missing department is passed over.
void FactoryInfo::CheckTypeGaps() const {
    const auto& listed = mRow.ProducerTypes;
    if (listed.empty()) return;
    const ProducerType highest = std::ranges::max(listed);
    // If the first, second and fourth types are listed, the third is reported; a fifth is not,
    // being above the highest listed.
    for (const ProducerType type : EnumValues<ProducerType>()) {
        if (type < highest && std::ranges::count(listed, type) == 0)
            Log::Error("{}: {} leaves out the station type {}, below others that it lists", mRow.Where, mRow.Name,
                       type);
    }
}

/// A station needs a place in its department, and moves to a free one when its own is taken or not there. One whose
/// department is missing stays in the save unused, since it may be the table that is at fault.
bool FactoryInfo::LoadProducer(int producerID) {
    auto station = std::make_unique<ProducerInfo>(*this, producerID);
    const ProducerType type = station->mProducerType();
    // True keeps the id in the saved list although no station is added to the world.
    if (!HasBlock(type)) return true;

    // The station being loaded is not in mStations yet, so it cannot block its own place.
    const auto isFree = [&](int pos) {
        return pos >= 0 && pos < ProducerBlockInfo::kStationPlaces &&
               std::ranges::none_of(mStations, [&](const auto& other) {
                   return other->mProducerType() == type && other->mProducerPos() == pos;
               });
    };
    // Tries the places from 0 upwards. If a station's saved place 0 is taken and 1 is free, it is
    // first set to 0, found taken again, then set to 1, where the loop stops.
    for (int pos = 0; pos < ProducerBlockInfo::kStationPlaces && !isFree(station->mProducerPos()); ++pos) {
        station->SetProducerPos(pos);
    }

    // The loop can end just after setting the last place, without having tested it, so the test is
    // needed once more. A station without a place has its data cleared, and false strikes its id
    // from the list.
    if (!isFree(station->mProducerPos())) {
        station->ClearData();
        return false;
    }
    mStations.push_back(std::move(station));
    return true;
}

RobotInfo& FactoryInfo::AddRobot(std::unique_ptr<RobotInfo> robot) {
    // Worked out before the robot goes into mSlots, or an open cashier would find itself there and
    // never be the first.
    robot->mIsFirstCashier = robot->mRobotType() == RobotType::Cashier && !HasOpenRobot(RobotType::Cashier);
    const int id = robot->mRobotID();
    return *(mSlots[id] = std::move(robot));
}

// Closed slots do not count, so a world with only a closed cashier still lacks one.
bool FactoryInfo::HasOpenRobot(RobotType type) const {
    return std::ranges::any_of(
        mSlots, [&](const auto& slot) { return slot.second->mRobotType() == type && slot.second->mIsUnlocked(); });
}

void FactoryInfo::Init() {
    Log::Info("工厂数据类Init，工厂ID：{}", mRefFactoryID());
    Open();
    DataMgr::Instance().ReportFactoryUnlock(mRefFactoryID());
    // Sets the amount instead of adding to it, so coins left from before do not carry over.
    mCoins.ForceSetMoney(StartCoins());
    if (mRefFactoryID() != kFirstWorld) return;
    // The count is set, not raised, so starting the first world again on a later round leaves one
    // free item, not two.
    if (ShopItemInfo* item = ShopMgr::Instance().ShopInfoOfID(kWelcomeShopItem)) item->SetFreeNum(1);
}

void FactoryInfo::Resume() {
    // All three conditions together mean a new game. A save that lost its unlocked flag but still
    // lists agents goes on to Open, which keeps its coins.
    if (mRefFactoryID() == kFirstWorld && !mIsUnlock() && mSlots.empty()) {
        Log::Info("Init Fac Data");
        Init();
        return;
    }
    Open();
    // A world with nothing open that cannot pay for its first department would never earn. Unreadable coins count as
    // the default, which may not; and a save edited by hand may hold fewer coins than the price.
    const double reserve = CoinReserve();
    // Only the shortfall is added: with 10 coins and a first department at 50, the player gets 40.
    // Once a department is open the reserve is 0, and nothing is topped up.
    if (IncomeBasePerSec() <= 0 && mCoins.mNum() < reserve) mCoins.AddMoney(reserve - mCoins.mNum());
}

/// Adds whatever is missing for earning: staff, patients, the departments before an open one, and a station in each.
void FactoryInfo::Open() {
    mKeyUnlocked.SetVal(true);
    // Each kind is checked on its own, so a world that has its people gets no more on later
    // starts.
    if (!HasOpenRobot(RobotType::Cashier)) TakeOn(RobotType::Cashier);
    if (!HasOpenRobot(RobotType::Customer)) {
        for (int i = 0; i < kStartPatients; ++i) TakeOn(RobotType::Customer);
    }
    for (const auto& [type, block] : mBlocks) {
        const auto hidesOpenOne = [own = type](const auto& other) {
            return other.first > own && other.second->mIsUnlocked();
        };
        // If only the third department is open, the first and second are opened too, since
        // IsBlockShow offers a department only after the lower ones.
        if (!block->mIsUnlocked() && std::ranges::any_of(mBlocks, hidesOpenOne)) block->OnUnlock();
        // Position 0 means that the type has no station yet. The check follows OnUnlock, so a
        // station that exists by then is not doubled. The new one is added closed and earns
        // nothing until it is opened.
        if (block->mIsUnlocked() && TakeProducerPos(type) == 0) OnSuccessUpSummon(type, false, false);
    }
}

// mKeyUnlocked is left alone, so mIsUnlock still tells that the world was once started.
void FactoryInfo::ClearData() {
    Log::Info("工厂数据类ClearData");
    for (const auto& [type, block] : mBlocks) block->ClearData();

    for (const auto& station : mStations) station->ClearData();
    // The exchange empties the live list and destroys the stations of the previous wipe; those
    // wiped now live on here. Pointers to them stay good until the next wipe.
    mWipedStations = std::exchange(mStations, {});
    Forget(mKeyProducerIDList);

    for (const auto& [id, robot] : mSlots) robot->ClearData();
    mWipedSlots = std::exchange(mSlots, {});
    Forget(mKeyRobotIDList);

    mKeySummonLV.SetVal(0);
    // Taking away the whole amount first leaves exactly the start coins after the next line.
    mCoins.AddMoney(-mCoins.mNum());
    mCoins.AddMoney(StartCoins());
    SetCashierSpeedLevel(0);
    SetPriceMultiVal(1);
    SetPriceMultiLevel(0);
    MainTaskMgr::Instance().Clear();
}

bool FactoryInfo::mIsCompleted() const {
    // A world without departments counts as completed, as all_of is true of an empty map.
    return std::ranges::all_of(mBlocks, [&](const auto& block) { return block.second->mLevel() >= mMaxBlockLV(); });
}

bool FactoryInfo::IsCurrntChooseFactory() const {
    return FactoryDataMgr::Instance().mKeyCurFacID.Val() == mRefFactoryID();
}

ProducerBlockInfo& FactoryInfo::BlockOfType(ProducerType type) const {
    const auto* block = mBlocks.Find(type);
    // Callers that cannot be sure of the type should ask HasBlock first.
    if (!block) throw std::out_of_range(fmt::format("{} has no department of type {}", mRow.Name, type));
    return **block;
}

bool FactoryInfo::IsBlockShow(ProducerType type) const {
    // The lowest type has none below it and is therefore always offered. The third needs both the
    // first and the second open.
    return std::ranges::all_of(mBlocks,
                               [&](const auto& block) { return block.first >= type || block.second->mIsUnlocked(); });
}

double FactoryInfo::CoinReserve() const {
    double reserve = 0;
    for (const auto& [type, block] : mBlocks) {
        if (block->mIsUnlocked()) return 0;
        // While none is open, only the lowest type passes this test, so the reserve is its price
        // whatever order the map is in.
        if (IsBlockShow(type)) reserve = block->UnlockCost();
    }
    return reserve;
}

ProducerInfo* FactoryInfo::ProducerInfoOfID(int producerID) const {
    const auto station = std::ranges::find(mStations, producerID, &ProducerInfo::mProducerID);
    return station == mStations.end() ? nullptr : station->get();
}

RobotInfo* FactoryInfo::RobotInfoOfID(int robotID) const {
    const auto* robot = mSlots.Find(robotID);
    return robot ? robot->get() : nullptr;
}

int FactoryInfo::TakeProducerPos(ProducerType type) const {
    int pos = 0;
    for (const auto& station : mStations) {
        // One past the highest place in use, not the first gap: stations at 0 and 2 give 3.
        if (station->mProducerType() == type) pos = std::max(pos, station->mProducerPos() + 1);
    }
    return pos;
}

/// A save that has lost its id counter would hand out ids that are in use.
int FactoryInfo::Summon() {
    mKeySummonLV.SetVal(mKeySummonLV.Val() + 1);
    while (true) {
        const int id = DataMgr::Instance().NewItemID();
        // The saved list is searched, not mStations, because it also holds stations whose
        // department is missing; their ids must not be handed out again.
        if (std::ranges::count(mKeyProducerIDList.Val(), id) == 0 && !RobotInfoOfID(id)) return id;
    }
}

ProducerInfo& FactoryInfo::OnSuccessUpSummon(ProducerType type, bool isUnlocked, bool showRate) {
    // Taken before the station joins mStations, so that it does not count itself.
    const int pos = TakeProducerPos(type);
    const int id = Summon();
    ProducerInfo& station = *mStations.emplace_back(std::make_unique<ProducerInfo>(*this, id));
    station.ResetData(type);
    station.SetProducerPos(pos);
    station.SetIsUnlocked(isUnlocked);
    Append(mKeyProducerIDList, id);

    Log::Info("OnSuccessUpSummon ProducerType {} mProducerID:{}, mProducerPos:{}", type, id, pos);
    // Sent last, when the station is set up and can be found by its id.
    EventManager::Broadcast(LGEventAddProducer(mRefFactoryID(), id));
    // Position 1 is the second station of its type, and only the first world asks for a rating.
    if (showRate && mRefFactoryID() == kFirstWorld && pos == 1) RateMgr::Instance().TryShowRateWindow(true);
    return station;
}

void FactoryInfo::TakeOn(RobotType type) {
    // A full world reuses a slot. Should there be none to hand over, OnSuccessGenRobot throws.
    RobotInfo* place = RoomForAgents() > 0 ? nullptr : PlaceToHandOver(type);
    if (!place) {
        OnSuccessGenRobot(type, true);
        return;
    }
    // Has to precede the two setters, or the slot could count itself as the open cashier. The slot
    // keeps its id, so the saved list needs no change.
    place->mIsFirstCashier = type == RobotType::Cashier && !HasOpenRobot(RobotType::Cashier);
    place->SetRobotType(type);
    place->SetIsUnlocked(true);
}

/// Only a damaged save leaves a world full when it lacks someone. Handing over a place that it has keeps it within its
/// bound, and its save reads back the same at every start.
RobotInfo* FactoryInfo::PlaceToHandOver(RobotType type) const {
    static_assert(kMostAgents > kStartPatients, "a full world has places for a staff member and its patients");
    // Closed slots go first, since giving one away costs the world nobody who is at work.
    const auto closed = std::ranges::find_if(mSlots, [](const auto& slot) { return !slot.second->mIsUnlocked(); });
    if (closed != mSlots.end()) return closed->second.get();

    const auto open = [&](RobotType kind) {
        return std::ranges::count_if(
            mSlots, [&](const auto& slot) { return slot.second->mRobotType() == kind && slot.second->mIsUnlocked(); });
    };
    // Needs more than one open slot of the other kind, so that filling one gap does not open
    // another. With 100 open patients and no cashier, the patient added last is changed.
    const auto spare = [&](const auto& slot) {
        return slot.second->mRobotType() != type && open(slot.second->mRobotType()) > 1;
    };
    const auto newest = std::ranges::find_if(std::views::reverse(mSlots), spare);
    return newest == std::views::reverse(mSlots).end() ? nullptr : newest->second.get();
}

int FactoryInfo::RoomForAgents() const {
    // The size is cast to int before subtracting, so an excess would give a negative number, which
    // becomes 0, and not a huge unsigned one.
    return std::max(0, kMostAgents - static_cast<int>(mSlots.size()));
}

RobotInfo& FactoryInfo::OnSuccessGenRobot(RobotType type, bool isUnlocked) {
    if (RoomForAgents() == 0) throw std::logic_error(fmt::format("{} holds as many people as it can", mRow.Name));
    const int id = Summon();
    auto created = std::make_unique<RobotInfo>(*this, id);
    // Type and state are set before AddRobot, which reads the type to decide on the first cashier.
    created->SetRobotType(type);
    created->SetIsUnlocked(isUnlocked);
    RobotInfo& robot = AddRobot(std::move(created));
    Append(mKeyRobotIDList, id);

    Log::Info("OnSuccessGenRobot robotType {} robotInfo {}", type, id);
    EventManager::Broadcast(LGEventAddRobot(mRefFactoryID(), id));
    return robot;
}

double FactoryInfo::IncomeBasePerSec() const {
    double income = 0;
    for (const auto& station : mStations) {
        // A price of 20 every 4 seconds adds 20 / 4 * 0.105 = 0.525 a second. Closed stations add
        // nothing.
        if (station->mIsUnlocked()) income += station->UnitPrice() / station->ProduceSecs() * kIncomeShare;
    }
    return BaseMoney::Bounded(income);
}

double FactoryInfo::mTipVal() const {
    const VaultInfo* perk = VaultMgr::Instance().TipMulti.Val();
    // An income of 10 a second gives a tip of 50, times the perk's effect if there is a perk.
    return BaseMoney::Bounded(IncomePerSec() * kTipSecs * (perk ? perk->mEffectVal() : 1));
}

float FactoryInfo::mCashierQuerySecs() const {
    const GameLaunch& launch = GameLaunch::Instance();
    // Levels above 5 bring no further gain: level 7 is reckoned as 5.
    return launch.mQuerySecs - launch.mQuerySecsByLV * std::min(kMaxCashierSpeedLevel, mCashierSpeedLevel());
}

float FactoryInfo::mSpeedMulti() const {
    // The two multipliers are added and the shared 1 taken off, so two neutral values give 1, and
    // 2 with 1.5 gives 2.5. The result is capped at 3.
    return std::min(kMaxSpeedMulti, BufferMgr::Instance().GetBoostSpeedMul() + DataMgr::Instance().mTouchSpeed - 1);
}

void FactoryInfo::ObservePriceUpgrades(Veltrix::StateVal<double>& price) {
    // Level and multiplier are stored and set separately, so both have to be watched.
    price.Observe(mKeyPriceMultiLV.OnChange0).Observe(mKeyPriceMultiVal.OnChange0);
}

void FactoryInfo::CountLevelUp() {
    // The count is not saved and ClearData leaves it alone, so it runs on across a wipe but begins
    // at 0 after a restart.
    if (++mBlockUpLvNum < kLevelUpsPerAd) return;
    mBlockUpLvNum = 0;
    DataMgr::Instance().ShowIntertitialAd();
}

}  // namespace K417Hospital
