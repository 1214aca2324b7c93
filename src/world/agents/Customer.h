#pragma once

#include <vector>

#include "data/Enums.h"
#include "world/agents/Agent.h"

namespace engine {
class Image;
}

namespace K417Hospital {

class Counter;
class Producer;
class RobotInfo;

NAMED_ENUM(CustomerState, None, Search, Queue, Query, Move, Serve, WaitProduct, End);

/// A patient, who queues at a counter, is questioned, is served at a station, pays and leaves. It is pooled.
class Customer : public Agent<CustomerState> {
public:
    static void Describe(engine::Fields<Customer>& fields);

    Customer();

    void SetData(Factory& factory, const RobotInfo& slot);
    void LogicUpdate();
    /// Goes back to the pool.
    void ClearData();

    /// Leaves the queue for the station that a staff member has booked.
    void EnterServeState(Producer& station);
    /// Gives up its slot, may tip, and walks out.
    void GoToEnd();
    float GetMoveSpeed() override;

    /// Shows the icon of its need.
    void RefreshInfo();
    void HideInfo();
    /// The bar shows only strictly between 0 and 1.
    void SetProgress(float value);
    void HideProgress();

    CustomerState mCustomerState() const { return RecordedState(); }
    /// Kept apart from the slot's record, which is wiped before the world is torn down.
    int SlotID() const { return mSlotID; }
    ProducerType mCurProducerType() const { return mNeed; }
    bool mIsWaitingQuery() const { return mWaitingQuery; }
    /// Has lain or sat down for its treatment.
    bool mIsResting() const { return mResting; }
    /// Is booked on the station and has not got up. False too once it has gone, or come back as another patient.
    bool Needs(const Producer& station) const;

    std::vector<engine::Handle<engine::SceneObject>> mSkin;  ///< Looks, of which it wears one.
    engine::Handle<engine::SceneObject> mUIContainer;
    engine::Handle<engine::Image> mProduceTypeImg;
    engine::Handle<engine::Image> mProduceTypeBgImg;
    engine::Handle<engine::Image> mProgress;
    engine::Handle<engine::Image> mProgressBg;

private:
    static constexpr engine::Vec3 mInitUIContainerPos{0, 0.761f, 0};
    static constexpr engine::Vec3 mUIContainerPos_D{0.25f, 1, -0.13f};  ///< While it lies in the dentist's chair.

    void Search_SuperUpdate();
    void Move_EnterState();
    void Queue_SuperUpdate();
    void Query_SuperUpdate();
    void Serve_EnterState();
    void Serve_SuperUpdate();
    void WaitProduct_SuperUpdate();
    void End_EnterState();

    void Stand();
    void FaceForTreatment();
    void StopBed();
    void GetUp();
    void HideHeadUp();
    void ShowHeadUp(const engine::Handle<engine::Image>& image, const engine::Handle<engine::Image>& background,
                    bool shown);
    engine::Routine GiveUpSlot();
    engine::Routine Vanish();

    int mSlotID = 0;
    ProducerType mNeed{};
    engine::Handle<Counter> mCounter;
    engine::Handle<Producer> mProducer;
    bool mWaitingQuery = false;
    float mSpeedUpMul = 1;  ///< The walking perk, which the walk animation keeps up with.

    float mPassTime = 0;  ///< The treatment's clock: a hop onto the station, the service, a hop off.
    float mCurProduceSecs = 0;
    engine::Vec3 mStart{};
    bool mResting = false;
    bool mIsExitingServe = false;
};

}  // namespace K417Hospital
