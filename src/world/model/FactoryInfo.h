#pragma once

#include <memory>
#include <vector>

#include "data/Records.h"
#include "shell/BaseMoney.h"
#include "world/model/ProducerBlockInfo.h"
#include "world/model/ProducerInfo.h"
#include "world/model/RobotInfo.h"

namespace K417Hospital {

/// The saved state of one world: its coins, upgrades, departments, stations and agent slots. It lasts for the run.
class FactoryInfo : public engine::Tracked {
public:
    using BlockMap = engine::OrderedMap<ProducerType, std::unique_ptr<ProducerBlockInfo>>;
    using ProducerList = std::vector<std::unique_ptr<ProducerInfo>>;
    using RobotMap = engine::OrderedMap<int, std::unique_ptr<RobotInfo>>;

    explicit FactoryInfo(const RefFactory& row);

    /// Starts the world, with one staff member, two patient slots and the start coins.
    void Init();
    /// Takes up the saved game of the current world. Whatever a damaged save lacks for playing on is put back.
    void Resume();
    /// Wipes the current world as the player leaves it. Its stations and agent slots stay readable until the next wipe,
    /// since their views are torn down only afterwards.
    void ClearData();
    void LogicUpdate() {}

    const RefFactory& mRefFactory() const { return mRow; }
    int mRefFactoryID() const { return mRow.Index; }
    int mMaxBlockLV() const { return mRow.MaxBlockLV; }
    double mUnlockCost() const { return BaseMoney::Bounded(mRow.UnlockCost); }
    CoinBean& mCoinBean() { return mCoins; }
    /// Whether it was ever started.
    bool mIsUnlock() const { return mKeyUnlocked.Val(); }
    /// Every department is at the top level.
    bool mIsCompleted() const;
    bool IsCurrntChooseFactory() const;
    CheckResult mCanADSummonUp() const { return CheckResult::DefaultSuccess(); }

    const BlockMap& mProducerBlocks() const { return mBlocks; }
    bool HasBlock(ProducerType type) const { return mBlocks.Contains(type); }
    /// Throws for a type that the world lacks.
    ProducerBlockInfo& BlockOfType(ProducerType type) const;
    /// A department is offered once all those of a lower type are open.
    bool IsBlockShow(ProducerType type) const;
    /// The coins that must stay unspent so that the player can still open a first department; 0 once one is open.
    double CoinReserve() const;

    /// In the order they were added.
    const ProducerList& mProducers() const { return mStations; }
    /// Null when there is none.
    ProducerInfo* ProducerInfoOfID(int producerID) const;
    ProducerInfo& OnSuccessUpSummon(ProducerType type, bool isUnlocked, bool showRate);
    /// The place of the next station of that type.
    int TakeProducerPos(ProducerType type) const;

    /// By item id, in the order they were added.
    const RobotMap& mRobots() const { return mSlots; }
    /// Null when there is none.
    RobotInfo* RobotInfoOfID(int robotID) const;
    /// Throws when the world has no room (`RoomForAgents`), so that no path goes past its bound.
    RobotInfo& OnSuccessGenRobot(RobotType type, bool isUnlocked);
    /// The people that a world can hold, staff and patients together. Play adds no more, and a save that lists more
    /// is read up to here. The shipped worlds reach 18 at most, and a full last world still plays with this many.
    static constexpr int kMostAgents = 100;
    /// How many more people the world can take on.
    int RoomForAgents() const;

    /// The measure for rewards and offline earnings: a fixed share of what the open stations could earn at most.
    double IncomeBasePerSec() const;
    double IncomePerSec() const { return IncomeBasePerSec(); }
    double mTipVal() const;
    float mCashierQuerySecs() const;
    /// Scales every clock, walk and animation of the world's agents.
    float mSpeedMulti() const;

    int mCashierSpeedLevel() const { return mKeyCashierSpeedLV.Val(); }
    void SetCashierSpeedLevel(int level) { mKeyCashierSpeedLV.SetVal(level); }
    int mPriceMultiLevel() const { return mKeyPriceMultiLV.Val(); }
    void SetPriceMultiLevel(int level) { mKeyPriceMultiLV.SetVal(level); }
    float mPriceMultiVal() const { return mKeyPriceMultiVal.Val(); }
    void SetPriceMultiVal(float multiplier) { mKeyPriceMultiVal.SetVal(multiplier); }
    /// Has `price` computed again whenever a world-wide price upgrade changes.
    void ObservePriceUpgrades(Veltrix::StateVal<double>& price);

    /// The free box was opened. A wipe leaves this as it is.
    bool IsOpenBox() const { return mKeyOpenBox.Val(); }
    void SetIsOpenBox(bool opened) { mKeyOpenBox.SetVal(opened); }

    /// Every 25th level-up in this world within a run asks for an interstitial.
    void CountLevelUp();

private:
    void AddBlock(ProducerType type);
    void CheckTypeGaps() const;
    bool LoadProducer(int producerID);
    RobotInfo& AddRobot(std::unique_ptr<RobotInfo> robot);
    bool HasOpenRobot(RobotType type) const;
    /// Someone whom the world needs for earning.
    void TakeOn(RobotType type);
    /// For a full world: a closed place, else the newest open one of the other kind, which keeps at least one of its
    /// own. So a world full of patients turns its newest into the staff member, the player's own character.
    RobotInfo* PlaceToHandOver(RobotType type) const;
    void Open();
    /// Counts a new station or agent slot, and gives its item id.
    int Summon();

    const RefFactory& mRow;
    CoinBean mCoins;
    Veltrix::BoolCfgKey mKeyUnlocked;
    Veltrix::IntCfgKey mKeySummonLV;  ///< Stations and agent slots added since the last wipe.
    Veltrix::IntListCfgKey mKeyProducerIDList;
    Veltrix::IntCfgKey mKeyCashierSpeedLV;
    Veltrix::IntCfgKey mKeyPriceMultiLV;
    Veltrix::FloatCfgKey mKeyPriceMultiVal;
    Veltrix::BoolCfgKey mKeyOpenBox;
    Veltrix::IntListCfgKey mKeyRobotIDList;
    BlockMap mBlocks;
    ProducerList mStations;
    RobotMap mSlots;
    ProducerList mWipedStations;
    RobotMap mWipedSlots;
    int mBlockUpLvNum = 0;
};

}  // namespace K417Hospital
