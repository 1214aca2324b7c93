#pragma once

#include <optional>
#include <vector>

#include "data/Enums.h"
#include "engine/render/Sprite.h"
#include "framework/CountDown.h"
#include "world/view/FxEarnProxy.h"
#include "world/view/StreetLane.h"

namespace engine {
class ParticleEmitter;
}

namespace K417Hospital {

class Cashier;
class Counter;
class Customer;
class Door;
class FactoryInfo;
class Investor;
class Producer;
class ProducerBlock;
class ProducerInfo;
class RobotInfo;
struct WorldStyle;

/// One world in the scene. It puts its model's stations and people in place, ticks them in a fixed order, and makes the
/// random choices that they ask for. Nothing of it is saved.
class Factory : public engine::Component, public IFlyTxtParent {
public:
    static void Describe(engine::Fields<Factory>& fields);

    /// Binding the live view again keeps the stations, staff and patients that it has.
    void SetData(FactoryInfo& info);
    void LogicUpdate();
    /// Reads no record of the model, which has been wiped by then.
    void ClearData();
    /// Hides the objects of `mTempHide` and stops the world for good.
    void TempHide();

    FactoryInfo& mFacInfo() const { return *mInfo; }
    const WorldStyle& Style() const { return *mStyle; }
    /// The model's speed multiplier, read once a frame.
    float SpeedMulti() const { return mSpeedMulti; }

    /// Null when the world has no such department.
    ProducerBlock* BlockOfType(ProducerType type) const;
    /// Its departments, in the order of their types.
    const engine::OrderedMap<ProducerType, engine::Handle<ProducerBlock>>& Blocks() const { return mProducerBlocks; }
    void OnUnlockBlock(ProducerType type);
    void OnUpgradeBlock(ProducerType type);
    void OnCoinOptChange();
    void OnGuideChange();
    void HideAllUI(const ProducerBlock* ignore = nullptr);
    void RefreshFingers();

    /// The new view of an open station; otherwise null.
    Producer* GenProducer(ProducerInfo& station);
    void AddProducer(int producerID);
    void ReloadProducer(int producerID);
    engine::SceneObject* ProducerParent(const ProducerInfo& station) const;

    void GenCashier(const RobotInfo& slot, bool isNew);
    void AddCashier(const RobotInfo& slot) { GenCashier(slot, true); }
    void OnSkinChange();
    /// Reserves a free idle spot; null when all are taken.
    engine::SceneObject* GetCashierIdlePos();
    void SetIdlePosUsage(const engine::SceneObject* point, bool isUsed);

    /// Lets at most one patient in; it runs once a second.
    void FixedLogicUpdate();
    /// Frees the slot of a patient who is on the way out.
    void MoveToOther(int robotID);
    void OnClearCustomer(const Customer& customer);

    /// The type of some open station; `A` while there is none.
    ProducerType RandomCustomerNeed() const;
    // Each of these picks at random among those that fit, and gives null when none does.
    Producer* RandomUnusedProducer(std::optional<ProducerType> type = {}) const;
    Counter* TakeCounterByCustomer() const;
    Counter* TakeCounterByCashier() const;

    /// The two sides of the first counter: what those with nothing to do look at.
    engine::Vec3 mDefaultCustomerPos() const;
    engine::Vec3 mDefaultCashierPos() const;

    float mCarIntervalTime() const { return mCar.IntervalTime(); }
    float mPasserbyIntervalTime() const { return mPasserby.IntervalTime(); }

    void ShowEarn(engine::Vec3 position, double gain);
    /// The earn texts on screen.
    std::size_t EarnTextCount() const { return mEarnProxyList.size(); }
    void HideEarn(IFlyTxtChild& text) override;
    void PlayUnlockEffect();

    bool mEnableRecylce = false;  ///< It came from the pool, and was not placed in the scene.
    engine::Handle<engine::SceneObject> mCustomerBornPos;
    engine::Handle<engine::SceneObject> mCustomerLeavePos;
    engine::Handle<engine::SceneObject> mCashierBornPos;
    engine::Handle<engine::SceneObject> mCashierWaitPoint;
    engine::Handle<engine::SceneObject> mChairPoint;
    engine::Handle<engine::SceneObject> mGatePos;
    engine::Handle<Door> mDoor;
    engine::Handle<Investor> mInvestor;
    engine::Handle<engine::SceneObject> mInvestorMoveTarget;
    engine::Handle<engine::SceneObject> mCarRoadPosA;
    engine::Handle<engine::SceneObject> mCarRoadPosB;
    engine::Handle<engine::SceneObject> mPasserbyPosA;
    engine::Handle<engine::SceneObject> mPasserbyPosB;
    std::vector<engine::Handle<engine::SceneObject>> mTempHide;
    engine::Asset<engine::Sprite> mBackGroundTex;
    engine::Handle<engine::ParticleEmitter> mParticleSystem;

    /// The world's template, or the scene that holds it in its slot, for messages: "Hospital/Factory/World-A.yaml".
    std::string TemplateFile() const;

    /// Why nobody can be served, and the file at fault when it is not the world's own.
    struct Unservable {
        std::string cause;
        std::string file;
    };

private:
    void CollectIdleSpots();
    void CheckServable() const;
    std::optional<Unservable> WhyUnservable() const;
    /// "Scenery/Counters/Counter", for an object below the world's root.
    std::string PathWithin(const engine::SceneObject& object) const;
    void BindBlocks();
    void CreateProducers();
    void CreateCashiers();
    void CreateCustomers();
    void GenCustomer(const RobotInfo& slot);
    void SetUpCamera() const;
    void ClearOccupants();

    engine::Handle<FactoryInfo> mInfo;
    const WorldStyle* mStyle = nullptr;
    float mSpeedMulti = 1;
    bool mIsTempHide = false;
    Veltrix::CountDown mCountDown{1, [this] { FixedLogicUpdate(); }};

    engine::OrderedMap<ProducerType, engine::Handle<ProducerBlock>> mProducerBlocks;
    engine::OrderedMap<int, engine::Handle<Producer>> mProducers;  ///< By station id.
    std::vector<engine::Handle<Counter>> mCounters;
    engine::OrderedMap<int, engine::Handle<Customer>> mCustomers;  ///< By slot id.
    std::vector<engine::Handle<Customer>> mOtherCustomers;         ///< On their way out.
    std::vector<engine::Handle<Cashier>> mCashiers;
    engine::OrderedMap<engine::Handle<engine::SceneObject>, bool> mCashierWaitDic;  ///< Which idle spots are reserved.
    std::vector<engine::Handle<FxEarnProxy>> mEarnProxyList;
    StreetLane mCar{StreetLane::kRoad};
    StreetLane mPasserby{StreetLane::kPavement};
};

}  // namespace K417Hospital
