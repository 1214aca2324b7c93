/*
 * Runs a patient as a state machine: find a counter, walk to the gate, queue, be questioned, be
 * served, leave. The patient moves itself through the queue and the treatment, but leaves Query
 * only when a cashier books a station, and WaitProduct only when the cashier hands over the
 * product. A treatment is timed here, and its clock waits for the cashier. At the end the object
 * goes back to a pool, so ClearData has to reset what the next visit must not inherit.
 */
#include "world/agents/Customer.h"

#include "economy/vault/VaultMgr.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "framework/ObjectPool.h"
#include "framework/engine/CameraMgr.h"
#include "framework/util/Geometry.h"
#include "framework/util/Objects.h"
#include "shell/launch/GameLaunch.h"
#include "world/agents/Counter.h"
#include "world/agents/Pose.h"
#include "world/model/RobotInfo.h"
#include "world/view/Factory.h"
#include "world/view/Producer.h"
#include "world/view/Signs.h"

using namespace engine;

namespace K417Hospital {
namespace {

/// The scanner's bed needs this long to slide out before the patient gets up.
constexpr float kBedReturnSecs = 2;

/// One frame of a turn at a fixed rate, which snaps when it is near. It never goes by way of 360.
void StepYaw(SceneObject& object, float goal, float snapWithin, float step) {
    const float yaw = object.LocalEuler().y;
    // With goal 120, snap 8 and step 6, a yaw of 100 goes to 106, 112, 118 and then 120: at 112
    // the gap is exactly 8, which isn't yet near enough.
    Util::SetRotY(object, std::abs(yaw - goal) < snapWithin ? goal : yaw + (yaw > goal ? -step : step));
}

bool IsShown(const Handle<Image>& image) {
    return image && image->Object().ActiveSelf();
}

}  // namespace

void Customer::Describe(Fields<Customer>& fields) {
    fields.Include<Walker>();
    fields.Optional("mSkin", &Customer::mSkin);
    // What floats over the head may be missing, as when its template lost it, which was told as it loaded: the patient
    // is served all the same.
    fields.Optional("mUIContainer", &Customer::mUIContainer);
    fields.Optional("mProduceTypeImg", &Customer::mProduceTypeImg);
    fields.Optional("mProduceTypeBgImg", &Customer::mProduceTypeBgImg);
    fields.Optional("mProgress", &Customer::mProgress);
    fields.Optional("mProgressBg", &Customer::mProgressBg);
}

Customer::Customer() {
    using enum CustomerState;
    Bind(None, {.enter = &Customer::Stand});
    Bind(Search, {.update = &Customer::Search_SuperUpdate});
    Bind(Move, {.enter = &Customer::Move_EnterState, .update = &Customer::Move_SuperUpdate});
    Bind(Queue, {.update = &Customer::Queue_SuperUpdate});
    Bind(Query, {.enter = &Customer::Stand, .update = &Customer::Query_SuperUpdate});
    // The exit handler clears the signs however the treatment ends, also when ClearData cuts it
    // short.
    Bind(Serve,
         {.enter = &Customer::Serve_EnterState, .update = &Customer::Serve_SuperUpdate, .exit = &Customer::HideHeadUp});
    Bind(WaitProduct, {.enter = &Customer::Stand, .update = &Customer::WaitProduct_SuperUpdate});
    Bind(End, {.enter = &Customer::End_EnterState});
}

void Customer::SetData(Factory& factory, const RobotInfo& slot) {
    EnterWorld(factory);
    mSlotID = slot.mRobotID();
    ShowOnly(mSkin, Random::Game().Range(0, static_cast<int>(mSkin.size())));
    mNeed = factory.RandomCustomerNeed();
    HideHeadUp();
    ChangeState(CustomerState::Search);
}

void Customer::LogicUpdate() {
    StateUpdate();
    if (mUIContainer && (IsShown(mProduceTypeImg) || IsShown(mProgress)))
        Veltrix::CameraMgr::Instance().LookCamera(*mUIContainer);
    // Queue counts as walking, since patients step forward in it. The multiplier was refreshed by
    // GetMoveSpeed during the step.
    const bool onFoot = mCustomerState() == CustomerState::Queue || mCustomerState() == CustomerState::Move;
    SetAnimationSpeed(WorldSpeed() * (onFoot ? mSpeedUpMul : 1));
}

// The state changes first and the factory is told while mFactory is still set. Recycling comes
// last, because the object may be handed out again afterwards.
void Customer::ClearData() {
    ChangeState(CustomerState::None);
    mFactory->OnClearCustomer(*this);
    mFactory = nullptr;
    mCounter = nullptr;
    mProducer = nullptr;
    mWaitingQuery = mResting = mIsExitingServe = false;
    ObjectPool::Instance().Recycle(Object());
}

// Called by the cashier who books the station. Leaving the queue here makes the next patient the
// head, who then moves up.
void Customer::EnterServeState(Producer& station) {
    mProducer = &station;
    mCounter->RemoveCustomer(*this);
    Change2Move(station.mCustomerWalkPos->Position(),
                station.Type() == ProducerType::A ? CustomerState::WaitProduct : CustomerState::Serve);
}

// Reached from Serve_SuperUpdate after a treatment and from the cashier's Submit after a fetch.
// The slot is given up at the end of the frame, while the walk out starts at once.
void Customer::GoToEnd() {
    HideHeadUp();
    StartRoutine(GiveUpSlot());
    const VaultInfo* perk = VaultMgr::Instance().TipChance.Val();
    // Without the perk no random number is drawn and no tip appears.
    if (perk && Random::Game().Value() <= perk->mEffectShowVal()) mProducer->CreateTip();
    Change2Move(mFactory->mCustomerLeavePos->Position(), CustomerState::End);
}

float Customer::GetMoveSpeed() {
    mSpeedUpMul = VaultMgr::EffectOf(VaultType::WalkSpeedMulti);
    return GameLaunch::Instance().mCustomerSpeed * WorldSpeed() * mSpeedUpMul;
}

// The cashier polls this to learn when to leave. It turns false in GetUp, before the patient is
// back on the floor.
bool Customer::Needs(const Producer& station) const {
    return mProducer == &station && !mIsExitingServe;
}

void Customer::RefreshInfo() {
    // The cashier calls this each frame while no station is free, so a sign already shown is left
    // as it is.
    if (!mProduceTypeImg || IsShown(mProduceTypeImg)) return;
    mProduceTypeImg->SetSprite(GameLaunch::Instance().SpriteOfProduceType(mNeed));
    ShowHeadUp(mProduceTypeImg, mProduceTypeBgImg, true);
}

void Customer::HideInfo() {
    ShowHeadUp(mProduceTypeImg, mProduceTypeBgImg, false);
}

void Customer::SetProgress(float value) {
    // The negated test sends NaN to HideProgress too.
    if (!(value > 0 && value < 1)) return HideProgress();
    if (!mProgress) return;
    if (!IsShown(mProgress)) {
        ShowHeadUp(mProgress, mProgressBg, true);
        const bool lies = mProducer && mProducer->Type() == ProducerType::D;
        // Has to follow ShowHeadUp, which puts the container back to its usual place.
        if (lies && mUIContainer) mUIContainer->SetLocalPosition(mUIContainerPos_D);
    }
    mProgress->SetFillAmount(value);
}

void Customer::HideProgress() {
    ShowHeadUp(mProgress, mProgressBg, false);
}

void Customer::HideHeadUp() {
    HideInfo();
    HideProgress();
}

void Customer::ShowHeadUp(const Handle<Image>& image, const Handle<Image>& background, bool shown) {
    const auto isAsAsked = [shown](const Handle<Image>& part) { return !part || part->Object().ActiveSelf() == shown; };
    // A missing image counts as being in the wanted state, so repeated calls end here without
    // moving the container.
    if (isAsAsked(image) && isAsAsked(background)) return;
    for (const Handle<Image>* part : {&image, &background}) {
        if (*part) (*part)->Object().SetActive(shown);
    }
    if (!mUIContainer) return;
    mUIContainer->SetLocalPosition(mInitUIContainerPos);
    Veltrix::CameraMgr::Instance().LookCamera(*mUIContainer);
}

void Customer::Stand() {
    SetPose(Pose::kStand);
}

void Customer::Search_SuperUpdate() {
    mCounter = mFactory->TakeCounterByCustomer();
    if (!mCounter) return;
    // Joining before the walk reserves a place while the patient is still on the way. No cashier
    // is called yet, because the counter also asks whether its head stands waiting.
    mCounter->AppendCustomer(*this);
    Change2Move(mFactory->mGatePos->Position(), CustomerState::Queue);
}

void Customer::Move_EnterState() {
    SetPose(Pose::kWalk);
}

void Customer::Queue_SuperUpdate() {
    // The place is looked up anew each frame, so the patient walks on when someone ahead leaves.
    const auto [index, place] = mCounter->PosOfQueue(*this);
    const float distance = Distance(Object().Position(), place);
    if (distance > kArrivalDistance) {
        SetPose(Pose::kWalk);
        StepTowards(place);
        return;
    }
    Stand();
    if (distance > 0) Object().SetPosition(place);
    SetOrientation(mCounter->mCashierPos->Position());
    if (index > 0) return;
    // Only the head gets here. The flag lets Counter::mIsWaitingQuery call a cashier, and the
    // claim that follows moves the patient on to Query.
    mWaitingQuery = true;
    if (mCounter->IsClaimed()) ChangeState(CustomerState::Query);
}

void Customer::Query_SuperUpdate() {
    SetOrientation(mCounter->mCashierPos->Position());
}

void Customer::WaitProduct_SuperUpdate() {
    SetOrientation(mProducer->mCashierSubmitPos->Position());
}

void Customer::Serve_EnterState() {
    HideInfo();
    mPassTime = 0;
    mResting = mIsExitingServe = false;
    if (mProducer->Type() == ProducerType::E) Object().SetParent(&*mProducer->mBedModel);
    // Both the start and the end of the hops: the patient returns to this point before leaving.
    mStart = Object().Position();
    mCurProduceSecs = mProducer->DrawServiceSecs();
    SetPose(Pose::At(mProducer->Type()).patient);
    if (mProducer->Type() == ProducerType::F) Trigger(Pose::kOperate);
}

// The clock runs through hop, rest and hop back. With hops of 0.5 and a service of 4 seconds, the
// patient rests from 0.5 to 4.5, the bed is stopped after 2.5, and the walk out starts at 5. A hop
// time of 0 skips both hop branches, so neither division by hopSecs is reached.
void Customer::Serve_SuperUpdate() {
    const float hopSecs = mProducer->mTransitionTime;
    const float doneAt = hopSecs + mCurProduceSecs;
    const Vec3 servePos = mProducer->mCustomerServePos->Position();
    FaceForTreatment();

    if (mPassTime < hopSecs) {
        Object().SetPosition(Util::GetBezierByG(mStart, servePos, mPassTime / hopSecs));
    } else if (mPassTime < doneAt) {
        if (!std::exchange(mResting, true)) Object().SetPosition(servePos);
        // Returning before the clock advances holds the treatment until the cashier is ready.
        if (!mProducer->mIsCashierReady()) return;
        SetProgress((mPassTime - hopSecs) / mCurProduceSecs);
        if (mPassTime > doneAt - kBedReturnSecs) StopBed();
    } else {
        // One long frame can carry the clock past the whole hop, and the patient must pay all the same.
        if (!mIsExitingServe) GetUp();
        if (mPassTime >= doneAt + hopSecs) {
            Object().SetPosition(mStart);
            return GoToEnd();
        }
        Object().SetPosition(Util::GetBezierByG(servePos, mStart, (mPassTime - doneAt) / hopSecs));
    }
    mPassTime += Time::Delta() * WorldSpeed();
}

void Customer::FaceForTreatment() {
    switch (mProducer->Type()) {
        case ProducerType::D: return StepYaw(Object(), 0, 2, 1);
        case ProducerType::E: return StepYaw(Object(), 120, 8, 6);
        default: return SetOrientation(mStart);
    }
}

void Customer::StopBed() {
    if (mProducer->Type() == ProducerType::E) mProducer->SetBedAni(false);
}

// Runs once per treatment, guarded by mIsExitingServe, which also releases the cashier. The bed is
// stopped again here, since a long frame can skip the moment when Serve_SuperUpdate does it.
void Customer::GetUp() {
    mIsExitingServe = true;
    StopBed();
    // Takes the patient off the bed model, so that the bed no longer carries them.
    if (mProducer->Type() == ProducerType::E) Object().SetParent(&*mFactory->mCustomerBornPos);
    if (mProducer->Type() == ProducerType::F) Trigger(Pose::kRise);
    Stand();
    HideHeadUp();
    mProducer->Charge(Object().Position());
}

void Customer::End_EnterState() {
    StartRoutine(Vanish());
}

// These two change lists that the world is walking, so they wait. Going back to the pool cancels them.

Routine Customer::GiveUpSlot() {
    co_await EndOfFrame();
    mFactory->MoveToOther(mSlotID);
}

Routine Customer::Vanish() {
    co_await EndOfFrame();
    ClearData();
}

}  // namespace K417Hospital
