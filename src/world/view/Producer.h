#pragma once

#include <vector>

#include "data/Enums.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class Animator;
class ParticleEmitter;
}  // namespace engine

namespace K417Hospital {

class Cashier;
class Door;
class Factory;
class ProducerInfo;

/// A station in the world: the places that its patient and staff member take, its doors, its bed and its tips.
/// A closed station is one too, with no places. It is pooled.
class Producer : public engine::Component {
public:
    static void Describe(engine::Fields<Producer>& fields);

    void SetData(Factory& factory, ProducerInfo& station);
    void LogicUpdate();
    /// Goes back to the pool, as does its tip pile.
    void ClearData();

    ProducerInfo& mProducerInfo() const { return *mInfo; }
    ProducerType Type() const { return mType; }

    /// Opens a closed station, which replaces this view.
    void OnClicked();
    void RefreshFinger();

    /// Open, and nobody is booked on it.
    bool CanUsed() const;
    void RegisterCashier(Cashier& cashier);
    void RemoveCashier(const Cashier& cashier);
    /// The booked staff member is attending.
    bool mIsCashierReady() const;
    /// How long the booked staff member takes over one service. Chance has a part in it, so ask once.
    float DrawServiceSecs() const;
    /// Takes the price of one service, and shows it at that place.
    void Charge(engine::Vec3 position) const;
    void CreateTip();

    void SetBedAni(bool isWork);
    void PlayUnlockVfx();
    void PlayUpgradeVfx();

    std::vector<engine::Handle<engine::SceneObject>> mSignModel;
    engine::Handle<Door> mDoor;
    engine::Handle<Door> mDoor2;
    engine::Handle<engine::Animator> mBedAni;
    engine::Handle<engine::SceneObject> mBedModel;
    engine::Handle<engine::SceneObject> mCustomerWalkPos;
    engine::Handle<engine::SceneObject> mCustomerServePos;
    engine::Handle<engine::SceneObject> mCashierWalkPos;
    engine::Handle<engine::SceneObject> mCashierServePos;
    engine::Handle<engine::SceneObject> mCashierSubmitPos;
    engine::Handle<engine::SceneObject> mCashierFetchPos;
    engine::Handle<engine::SceneObject> mTipContainer;
    float mTransitionTime = 0.5f;  ///< Seconds of the patient's hop onto the station, and off it.
    engine::Handle<engine::ParticleEmitter> mUnlockVfx;
    engine::Handle<engine::ParticleEmitter> mUpgradeVfx;
    engine::Handle<engine::SceneObject> mFinger;

private:
    void StandInForLostSpots();
    engine::SceneObject* TipPile() const;

    engine::Handle<Factory> mBaseFactory;
    engine::Handle<ProducerInfo> mInfo;
    ProducerType mType{};
    engine::Handle<Cashier> mCashier;
};

}  // namespace K417Hospital
