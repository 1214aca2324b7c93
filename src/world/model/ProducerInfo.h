#pragma once

#include <string>

#include "data/CfgKey.h"
#include "data/Enums.h"

namespace K417Hospital {

class FactoryInfo;
class ProducerBlockInfo;
struct RefProducer;

/// A station: one bed or seat, which takes its price and service time from its department.
class ProducerInfo : public engine::Tracked {
public:
    ProducerInfo(FactoryInfo& factory, int producerID);

    FactoryInfo& mFactoryInfo() const { return mFactory; }
    ProducerBlockInfo& mProducerBlockInfo() const;
    const RefProducer& mRefProducer() const;
    int mProducerID() const { return mID; }
    /// `A` when the save names no type.
    ProducerType mProducerType() const { return mType; }

    bool mIsUnlocked() const { return mKeyUnlocked.Val(); }
    void SetIsUnlocked(bool unlocked) { mKeyUnlocked.SetVal(unlocked); }
    /// Which of its department's places it stands on, from 0.
    int mProducerPos() const { return mKeyProducerPos.Val(); }
    void SetProducerPos(int pos) { mKeyProducerPos.SetVal(pos); }

    const std::string& Template() const;
    const std::string& ProductTemplate() const;
    static std::string LockedTemplate() { return "LockedProducer"; }

    double UnitPrice() const;
    float ProduceSecs() const;

    void LoadData();
    void ResetData(ProducerType type);
    /// Opening a station costs nothing.
    void Unlock();

    /// Deletes its saved entries.
    void ClearData();
    void Dispose();

private:
    FactoryInfo& mFactory;
    int mID;
    ProducerType mType = ProducerType::A;
    Veltrix::BoolCfgKey mKeyUnlocked;
    Veltrix::StringCfgKey mKeyProducerType;
    Veltrix::IntCfgKey mKeyProducerPos;
};

}  // namespace K417Hospital
