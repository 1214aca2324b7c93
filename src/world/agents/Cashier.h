#pragma once

#include <vector>

#include "world/agents/Agent.h"

namespace engine {
class Image;
}

namespace K417Hospital {

class Counter;
class Customer;
class Producer;
class RobotInfo;

NAMED_ENUM(CashierState, None, Idle, Move, Query, ReadyServe, Serve, Fetch, Submit);

/// A staff member, who questions a waiting patient, books a station and serves the patient there. A world's first is
/// the player's own character, and wears the player's hat and cloth.
class Cashier : public Agent<CashierState> {
public:
    static void Describe(engine::Fields<Cashier>& fields);

    Cashier();

    /// A new hire walks in; anyone else starts at an idle spot.
    void SetData(Factory& factory, const RobotInfo& slot, bool isNew);
    void LogicUpdate();
    /// Destroys its object: staff are not pooled.
    void ClearData();

    /// Sets off for a counter where a patient waits, if there is one.
    void CheckCounter();
    /// Frees the station and walks back to an idle spot.
    void ExitServe();
    float GetMoveSpeed() override;

    CashierState mCashierState() const { return RecordedState(); }
    bool mIsFirst() const { return mFirst; }
    /// The item id of its agent slot.
    int SlotID() const { return mSlotID; }
    void RefreshSkinByFirst();
    /// Needs no world, so the wardrobe can dress a preview with it.
    void RefreshBySkin();
    void SelectHat(int id);
    void SelectCloth(int id);

    /// Shows what it holds at that station; null empties its hands.
    void SetShowItemInWorking(const Producer* station);
    /// The bar shows only strictly between 0 and 1.
    void SetProgress(float value);
    void HideProgress();

    std::vector<engine::Handle<engine::SceneObject>> mSkin;  ///< The player's look, then those of the other staff.
    engine::Handle<engine::SceneObject> mHats;
    engine::Handle<engine::SceneObject> mClothes;
    std::vector<engine::Handle<engine::SceneObject>> mShowItemInWorking;  ///< By station type, as far as it goes.
    engine::Handle<engine::SceneObject> mLongIdleShow;
    float mLongIdleTime = 10;  ///< Seconds.
    engine::Handle<engine::SceneObject> mUIContainer;
    engine::Handle<engine::Image> mProgress;

private:
    void Idle_EnterState();
    void Idle_SuperUpdate();
    void Move_EnterState();
    void Move_SuperUpdate();
    void Query_EnterState();
    void Query_SuperUpdate();
    void ReadyServe_EnterState();
    void ReadyServe_SuperUpdate();
    void Serve_EnterState();
    void Serve_SuperUpdate();
    void Fetch_EnterState();
    void Fetch_SuperUpdate();
    void Submit_EnterState();

    void SelectLook(int slotID);

    void WalkToIdleSpot();
    bool mIsChair() const;
    engine::Vec3 mIdlePos() const;
    engine::Vec3 mSitPos() const;
    engine::Vec3 PartOfChair(int part) const;

    /// One frame of a task that takes that long, with its bar; true once it is done.
    bool AdvanceTask(float seconds);
    void Book(Producer& station);
    void FacePatient();
    bool IsPatientDone() const;

    bool mFirst = false;
    int mSlotID = 0;
    engine::Handle<Counter> mCounter;
    engine::Handle<Producer> mProducer;
    engine::Handle<Customer> mCustomer;
    engine::Handle<engine::SceneObject> mIdlePoint;
    engine::Vec3 mBornPos{};
    float mPassTime = 0;
    float mCurQuerySecs = 0;
    float mCurProduceSecs = 0;  ///< Of a fetch; a treatment is timed by its patient.
    bool mIsTriggerServeAction = false;
    float mMoveSpeedUpRatio = 1;  ///< What its outfit adds to its pace, which the walk animation keeps up with.
};

}  // namespace K417Hospital
