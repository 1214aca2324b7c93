/*
 * Ties a saved station to its department: the station stores only its type, place and whether it
 * is open, and gets templates, price and service time from the block of that type. The type is
 * kept as text in the save and parsed into mType by LoadData.
 */
#include "world/model/ProducerInfo.h"

#include "economy/buffs/BufferMgr.h"
#include "shell/events/WorldEvents.h"
#include "world/model/FactoryInfo.h"
#include "world/model/WorldKey.h"

using namespace engine;

namespace K417Hospital {

ProducerInfo::ProducerInfo(FactoryInfo& factory, int producerID)
    : mFactory(factory),
      mID(producerID),
      mKeyUnlocked(WorldKey::Name(factory.mRefFactoryID(), "Producer", mID, "Unlocked"), false),
      mKeyProducerType(WorldKey::Name(factory.mRefFactoryID(), "Producer", mID, "Type"), ""),
      mKeyProducerPos(WorldKey::Name(factory.mRefFactoryID(), "Producer", mID, "Pos"), 0) {
    LoadData();
}

ProducerBlockInfo& ProducerInfo::mProducerBlockInfo() const {
    // Looked up on each call, because ResetData can move the station to another department.
    return mFactory.BlockOfType(mType);
}

const RefProducer& ProducerInfo::mRefProducer() const {
    return mProducerBlockInfo().mRefProducer();
}

const std::string& ProducerInfo::Template() const {
    return mRefProducer().ProducerTemplate;
}

const std::string& ProducerInfo::ProductTemplate() const {
    return mRefProducer().ProductTemplate;
}

double ProducerInfo::UnitPrice() const {
    return mProducerBlockInfo().UnitPrice();
}

float ProducerInfo::ProduceSecs() const {
    return mProducerBlockInfo().ProduceSecs();
}

void ProducerInfo::LoadData() {
    // Letter case is ignored, and an empty or unknown name falls back to A.
    mType = ParseEnum<ProducerType>(mKeyProducerType.Val(), LetterCase::Ignore).value_or(ProducerType::A);
}

void ProducerInfo::ResetData(ProducerType type) {
    // Saved first and then read back, so mType and the save cannot drift apart.
    mKeyProducerType.SetVal(EnumName(type));
    LoadData();
}

void ProducerInfo::Unlock() {
    Log::Info("Unlock mProducerID:{}", mID);
    // Set before the event, so listeners already find the station open.
    SetIsUnlocked(true);
    Veltrix::EventManager::Broadcast(LGEventUnlockProducer(mFactory.mRefFactoryID(), mID));
    BufferMgr::Instance().mIsCanFlyCoin = true;
}

void ProducerInfo::ClearData() {
    mKeyUnlocked.ClearData();
    mKeyProducerType.ClearData();
    mKeyProducerPos.ClearData();
    Dispose();
}

void ProducerInfo::Dispose() {
    Log::Info("Dispose ProducerInfo {}", mID);
}

}  // namespace K417Hospital
