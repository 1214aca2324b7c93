#pragma once

#include <string>

#include "data/CfgKey.h"
#include "data/Enums.h"
#include "framework/StateVal.h"
#include "shell/CheckResult.h"

namespace K417Hospital {

class FactoryInfo;
struct RefProducer;

/// A department: the saved state of one station type in one world, and what it costs, earns and takes. It lasts for the
/// run; a wipe resets it in place.
class ProducerBlockInfo : public engine::Tracked {
public:
    static constexpr int MaxStarLevel = 6;
    static constexpr int kStationPlaces = 2;

    struct Stars {
        int star;
        float progress;  ///< Toward the next star, from 0 to 1.
    };
    static Stars Level2Star(int level);

    ProducerBlockInfo(FactoryInfo& factory, const RefProducer& row);

    FactoryInfo& mFactoryInfo() const { return mFactory; }
    const RefProducer& mRefProducer() const { return mRow; }
    ProducerType mProducerType() const { return mType; }
    int mProducerTypeNum() const { return static_cast<int>(mType) + 1; }
    const std::string& mProducterName() const;

    bool mIsUnlocked() const { return mKeyUnlocked.Val(); }
    /// Within the range of the world table. The saved level is left alone, in case it is the table that is wrong.
    int mLevel() const;
    void SetLevel(int level) { mKeyProducerBlockLV.SetVal(level); }
    /// Each one halves the service time.
    int mSpeedMultiLevel() const { return mKeySpeedMultiLV.Val(); }
    void SetSpeedMultiLevel(int level) { mKeySpeedMultiLV.SetVal(level); }
    int mPriceMultiLevel() const { return mKeyPriceMultiLV.Val(); }
    void SetPriceMultiLevel(int level) { mKeyPriceMultiLV.SetVal(level); }
    float mPriceMultiVal() const { return mKeyPriceMultiVal.Val(); }
    void SetPriceMultiVal(float multiplier) { mKeyPriceMultiVal.SetVal(multiplier); }

    /// What one treatment pays, with all buffs and worn items.
    double UnitPrice() const;
    float ProduceSecs() const { return mStateProduceSecs.Val(); }

    int mStarLevel() const { return Level2Star(mLevel()).star; }
    /// The stars of a department at this world's top level.
    int mFacMaxStarLevel() const;
    float mStarProgress() const;

    double UnlockCost() const;
    double UpMainLVCost() const { return mStateUpMainLVCost.Val(); }
    CheckResult CanUnlock() const;
    CheckResult CanUpMainLV() const;

    /// Pays and opens, or shows a toast.
    void Unlock();
    /// Opens for free, and adds the first station, closed.
    void OnUnlock();
    /// Pays and levels up, or shows a toast. True when a new star was reached.
    bool UpMainLV();
    /// Levels up for free, but never past the top level. True when a new star was reached.
    bool OnUpMainLV();

    void ClearData();
    void Dispose();

private:
    void BindCachedValues();
    double BaseUnitPrice() const;
    bool IsAtTopLevel() const;
    void AddStation();

    FactoryInfo& mFactory;
    const RefProducer& mRow;
    ProducerType mType;
    Veltrix::BoolCfgKey mKeyUnlocked;
    Veltrix::IntCfgKey mKeyProducerBlockLV;
    Veltrix::IntCfgKey mKeySpeedMultiLV;
    Veltrix::IntCfgKey mKeyPriceMultiLV;
    Veltrix::FloatCfgKey mKeyPriceMultiVal;
    mutable Veltrix::StateVal<double> mStateUnitPrice;
    mutable Veltrix::StateVal<double> mStateUpMainLVCost;
    mutable Veltrix::StateVal<float> mStateProduceSecs;
};

}  // namespace K417Hospital
