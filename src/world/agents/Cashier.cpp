/*
 * Runs a staff member as a state machine, stepped once per LogicUpdate. From an idle spot it
 * claims a counter, walks there, questions the patient and books a free station. At a type A
 * station it then fetches a product and hands it over at the submit place; at the others it waits
 * until the patient is in treatment and stands by until that ends. Both ways finish in ExitServe,
 * which frees the station and leads back to an idle spot. The patient runs its own machine, and
 * the two meet through the shared counter and station.
 */
#include "world/agents/Cashier.h"

#include <algorithm>

#include "economy/skins/SkinLogic.h"
#include "economy/vault/VaultMgr.h"
#include "engine/ui/Image.h"
#include "framework/engine/CameraMgr.h"
#include "framework/util/Objects.h"
#include "shell/launch/GameLaunch.h"
#include "world/agents/Counter.h"
#include "world/agents/Customer.h"
#include "world/agents/Outfit.h"
#include "world/agents/Pose.h"
#include "world/model/FactoryInfo.h"
#include "world/view/Factory.h"
#include "world/view/Producer.h"
#include "world/view/Signs.h"

using namespace engine;

namespace K417Hospital {
namespace {

/// The children of an idle spot that is a chair.
enum ChairPart { kSeat, kFront, kView };

constexpr float kSitDownSpeed = 0.25f;
constexpr float kSeatedDistance = 0.01f;
// Lower bound of the questioning time, however strong the speed-up is.
constexpr float kShortestQuerySecs = 0.1f;
/// The skin table numbers the clothes on from the hats.
constexpr int kLastHatID = 9;

// An index that matches no child hides them all.
void ShowOnlyChild(const Handle<SceneObject>& parent, int index) {
    if (!parent) return;
    for (int i = 0; i < parent->ChildCount(); ++i) parent->Child(i).SetActive(i == index);
}

}  // namespace

void Cashier::Describe(Fields<Cashier>& fields) {
    fields.Include<Walker>();
    fields.Optional("mSkin", &Cashier::mSkin);
    fields.Optional("mHats", &Cashier::mHats);
    fields.Optional("mClothes", &Cashier::mClothes);
    fields.Optional("mShowItemInWorking", &Cashier::mShowItemInWorking);
    // Its signs may be missing, as when their template lost them, which was told as it loaded: the cashier works on.
    fields.Optional("mLongIdleShow", &Cashier::mLongIdleShow);
    fields.Optional("mLongIdleTime", &Cashier::mLongIdleTime, AtLeast(0));
    fields.Optional("mUIContainer", &Cashier::mUIContainer);
    fields.Optional("mProgress", &Cashier::mProgress);
}

Cashier::Cashier() {
    using enum CashierState;
    Bind(Idle, {.enter = &Cashier::Idle_EnterState, .update = &Cashier::Idle_SuperUpdate});
    Bind(Move, {.enter = &Cashier::Move_EnterState, .update = &Cashier::Move_SuperUpdate});
    Bind(Query, {.enter = &Cashier::Query_EnterState, .update = &Cashier::Query_SuperUpdate});
    Bind(ReadyServe, {.enter = &Cashier::ReadyServe_EnterState, .update = &Cashier::ReadyServe_SuperUpdate});
    Bind(Serve, {.enter = &Cashier::Serve_EnterState, .update = &Cashier::Serve_SuperUpdate});
    Bind(Fetch, {.enter = &Cashier::Fetch_EnterState, .update = &Cashier::Fetch_SuperUpdate});
    // Submit has no update handler, because its enter handler already sends the cashier off.
    Bind(Submit, {.enter = &Cashier::Submit_EnterState});
}

// The order matters: EnterWorld supplies the factory that the walk and the speed need, and mFirst
// must be set before SelectLook and RefreshSkinByFirst read it.
void Cashier::SetData(Factory& factory, const RobotInfo& slot, bool isNew) {
    EnterWorld(factory);
    mFirst = slot.mIsFirstCashier;
    mSlotID = slot.mRobotID();
    // Its height is kept for sitting: mSitPos takes x and z from the chair but y from here.
    mBornPos = Object().Position();
    if (mLongIdleShow) mLongIdleShow->SetActive(false);
    HideProgress();
    SetShowItemInWorking(nullptr);
    SelectLook(slot.mRobotID());
    RefreshSkinByFirst();

    if (isNew) return WalkToIdleSpot();
    mIdlePoint = factory.GetCashierIdlePos();
    Object().SetPosition(mIsChair() ? mSitPos() : mIdlePos());
    ChangeState(CashierState::Idle);
}

void Cashier::LogicUpdate() {
    StateUpdate();
    for (const auto* sign : {&mUIContainer, &mLongIdleShow}) {
        if (*sign && (*sign)->ActiveSelf()) Veltrix::CameraMgr::Instance().LookCamera(**sign);
    }
    // The walk animation keeps up with the outfit's pace, which GetMoveSpeed stored during this
    // frame's step. At world speed 2 and ratio 1.5 it plays at 3 while moving and at 2 otherwise.
    SetAnimationSpeed(WorldSpeed() * (mCashierState() == CashierState::Move ? mMoveSpeedUpRatio : 1));
}

void Cashier::ClearData() {
    ChangeState(CashierState::None);
    Object().DestroyNow();
}

// Claims the counter before walking, so that no colleague sets off for the same patient.
// GetCustomer throws on an empty queue, so the factory must hand out a counter with someone in it.
void Cashier::CheckCounter() {
    mCounter = mFactory->TakeCounterByCashier();
    if (!mCounter) return;
    mCounter->AppendCashier(*this);
    mCustomer = &mCounter->GetCustomer();
    // The exchange empties mIdlePoint while the spot is given back, so from here on the cashier
    // holds no spot and mIsChair is false.
    mFactory->SetIdlePosUsage(std::exchange(mIdlePoint, nullptr).Get(), false);
    Change2Move(mCounter->mCashierPos->Position(), CashierState::Query);
}

// mProducer keeps pointing at the station that was left, until the next Query clears it.
void Cashier::ExitServe() {
    mProducer->RemoveCashier(*this);
    SetShowItemInWorking(nullptr);
    WalkToIdleSpot();
}

// Besides returning the speed, this refreshes mMoveSpeedUpRatio, which LogicUpdate needs for the
// animation.
float Cashier::GetMoveSpeed() {
    mMoveSpeedUpRatio = Outfit::Pace(mFirst);
    return GameLaunch::Instance().mCashierSpeed * WorldSpeed() * mMoveSpeedUpRatio;
}

void Cashier::RefreshSkinByFirst() {
    if (mFirst) RefreshBySkin();
}

void Cashier::RefreshBySkin() {
    const SkinInfo* hat = SkinLogic::Instance().mCurHat();
    const SkinInfo* cloth = SkinLogic::Instance().mCurCloth();
    // With no hat chosen, child 0 is shown. Clothes do the same, and their ids are shifted down by
    // kLastHatID: id 12 shows child 3, and id 4 is raised to 9 and shows child 0.
    SelectHat(hat ? hat->mSkinID() : 0);
    // An index below the clothes, as a damaged table may give, is no cloth model.
    SelectCloth(cloth ? std::max(cloth->mSkinID(), kLastHatID) - kLastHatID : 0);
}

// Look 0 belongs to the first cashier, and the others share the rest by slot. With four looks,
// slot 7 gets 1 + 7 % 3 = 2. The test for others < 1 also keeps the remainder from dividing by
// zero.
void Cashier::SelectLook(int slotID) {
    const int others = static_cast<int>(mSkin.size()) - 1;
    ShowOnly(mSkin, mFirst || others < 1 ? 0 : 1 + slotID % others);
}

void Cashier::SelectHat(int id) {
    ShowOnlyChild(mHats, id);
}

void Cashier::SelectCloth(int id) {
    ShowOnlyChild(mClothes, id);
}

void Cashier::SetShowItemInWorking(const Producer* station) {
    ShowOnly(mShowItemInWorking, station ? std::optional(static_cast<int>(station->Type())) : std::nullopt);
}

// A value of 1 hides the bar, which is how AdvanceTask removes it when a task is done.
void Cashier::SetProgress(float value) {
    const bool shown = value > 0 && value < 1;
    if (mUIContainer) mUIContainer->SetActive(shown);
    if (shown && mProgress) mProgress->SetFillAmount(value);
}

void Cashier::HideProgress() {
    if (mUIContainer) mUIContainer->SetActive(false);
}

// For a chair the walk ends in front of it, and the idle state then slides the cashier onto the
// seat.
void Cashier::WalkToIdleSpot() {
    mIdlePoint = mFactory->GetCashierIdlePos();
    Change2Move(mIdlePos(), CashierState::Idle);
}

// A spot that has children is a chair; one without is a place to stand. Callers of PartOfChair
// rely on this test, since it also rules out a null spot.
bool Cashier::mIsChair() const {
    return mIdlePoint && mIdlePoint->ChildCount() > 0;
}

Vec3 Cashier::mIdlePos() const {
    // Without an idle spot the cashier goes to the world's origin.
    if (!mIdlePoint) return Vec3(0);
    return mIsChair() ? PartOfChair(kFront) : mIdlePoint->Position();
}

Vec3 Cashier::mSitPos() const {
    const Vec3 seat = PartOfChair(kSeat);
    return {seat.x, mBornPos.y, seat.z};
}

/// A chair that lacks a part, as one whose include was left out may, stands in for it with its own place.
Vec3 Cashier::PartOfChair(int part) const {
    return part < mIdlePoint->ChildCount() ? mIdlePoint->Child(part).Position() : mIdlePoint->Position();
}

void Cashier::Idle_EnterState() {
    SetPose(mIsChair() ? std::optional(Pose::kSit) : Pose::kStand);
    mCounter = nullptr;
    mCustomer = nullptr;
    mPassTime = 0;
    if (mLongIdleShow) mLongIdleShow->SetActive(false);
}

void Cashier::Idle_SuperUpdate() {
    // If this claims a counter, the state is already Move and the spot is gone, so the rest of the
    // call takes the branch without a chair.
    CheckCounter();
    if (mIsChair()) {
        if (Distance(Object().Position(), mSitPos()) > kSeatedDistance)
            Object().SetPosition(
                MoveTowards(Object().Position(), mSitPos(), kSitDownSpeed * WorldSpeed() * Time::Delta()));
        SetOrientation(PartOfChair(kView));
    } else {
        SetOrientation(mFactory->mDefaultCustomerPos());
    }
    // Counts plain frame time, not scaled by the world's speed as in AdvanceTask.
    mPassTime += Time::Delta();
    if (mPassTime >= mLongIdleTime && mLongIdleShow) mLongIdleShow->SetActive(true);
}

void Cashier::Move_EnterState() {
    // Change2Move writes mNextState before it enters Move, so the coming state can already pick
    // the pose here.
    SetPose(mNextState == CashierState::Submit ? Pose::kCarry : Pose::kWalk);
}

void Cashier::Move_SuperUpdate() {
    // A cashier on the way to rest can still be called to a counter. CheckCounter then replaces
    // both target and next state, and the step below follows the new path.
    if (mNextState == CashierState::Idle) CheckCounter();
    Agent::Move_SuperUpdate();
}

bool Cashier::AdvanceTask(float seconds) {
    mPassTime += Time::Delta() * WorldSpeed();
    const bool done = mPassTime >= seconds;
    // The division is reached only while the time passed is below seconds, so seconds is above
    // zero there. With a task of 4 seconds and world speed 2, one second of frames fills half the
    // bar.
    SetProgress(done ? 1 : mPassTime / seconds);
    return done;
}

void Cashier::Query_EnterState() {
    SetPose(Pose::kStand);
    mProducer = nullptr;
    const float seconds = mFactory->mFacInfo().mCashierQuerySecs() / VaultMgr::EffectOf(VaultType::SpeedUpOrderTime);
    // A base of 3 seconds and an effect of 2 give 1.5; a base of 0.15 would give 0.075 and is
    // raised to 0.1.
    mCurQuerySecs = std::max(seconds, kShortestQuerySecs);
    mPassTime = 0;
}

void Cashier::Query_SuperUpdate() {
    SetOrientation(mCounter->mCustomerPos->Position());
    if (!AdvanceTask(mCurQuerySecs)) return;
    mCustomer->RefreshInfo();
    // With no station free the state stays Query. The clock is past its end by then, so each later
    // frame asks again at once.
    if (Producer* station = mFactory->RandomUnusedProducer(mCustomer->mCurProducerType())) Book(*station);
}

// Ties cashier, patient and station together and releases the counter, so that a colleague can
// claim the next patient. For type A the cashier goes straight to work while the patient waits;
// for the others it first waits beside the station.
void Cashier::Book(Producer& station) {
    mProducer = &station;
    station.RegisterCashier(*this);
    mCounter->RemoveCashier();
    mCustomer->EnterServeState(station);
    if (station.Type() == ProducerType::A) {
        Change2Move(station.mCashierServePos->Position(), CashierState::Fetch);
    } else {
        Change2Move(station.mCashierWalkPos->Position(), CashierState::ReadyServe);
    }
}

void Cashier::ReadyServe_EnterState() {
    SetPose(Pose::kStand);
    // Arrival is accepted within kArrivalDistance, so this puts the cashier exactly on the spot.
    Object().SetPosition(mProducer->mCashierWalkPos->Position());
}

void Cashier::ReadyServe_SuperUpdate() {
    FacePatient();
    // Must come before the patient is used below, as it also covers a patient who is gone.
    if (IsPatientDone()) return ExitServe();
    if (mCustomer->mCustomerState() != CustomerState::Serve) return;

    const Vec3 servePos = mProducer->mCashierServePos->Position();
    if (Distance(Object().Position(), servePos) < kArrivalDistance) {
        ChangeState(CashierState::Serve);
    } else {
        Change2Move(servePos, CashierState::Serve);
    }
}

// For type E the staff pose is added at once to the one already held. The other types stand until
// the patient rests, and Serve_SuperUpdate then sets their pose.
void Cashier::Serve_EnterState() {
    if (mProducer->Type() == ProducerType::E) {
        AddPose(*Pose::At(ProducerType::E).staff);
    } else {
        SetPose(Pose::kStand);
    }
    mIsTriggerServeAction = false;
}

void Cashier::Serve_SuperUpdate() {
    const bool atScanner = mProducer->Type() == ProducerType::E;
    if (atScanner) {
        Util::SetRotY(Object(), -90);
    } else {
        FacePatient();
    }
    if (IsPatientDone()) return ExitServe();
    // The action starts once per treatment, and not before the patient has finished the hop onto
    // the station.
    if (mIsTriggerServeAction || !mCustomer->mIsResting()) return;

    mIsTriggerServeAction = true;
    if (atScanner) {
        mProducer->SetBedAni(true);
    } else {
        SetPose(Pose::At(mProducer->Type()).staff);
    }
    if (mProducer->Type() == ProducerType::F) Trigger(Pose::kOperate);
    SetShowItemInWorking(mProducer.Get());
}

void Cashier::FacePatient() {
    if (mProducer->Type() == ProducerType::D) {
        Util::SetRotY(Object(), 90);
    } else {
        SetOrientation(mProducer->mCustomerServePos->Position());
    }
}

// Turns true as soon as the patient starts to get up, so the cashier doesn't wait for the hop
// down.
bool Cashier::IsPatientDone() const {
    return !mCustomer || !mCustomer->Needs(*mProducer);
}

void Cashier::Fetch_EnterState() {
    SetPose(Pose::At(ProducerType::A).staff);
    mCurProduceSecs = mProducer->DrawServiceSecs();
    mPassTime = 0;
}

void Cashier::Fetch_SuperUpdate() {
    SetOrientation(mProducer->mCashierFetchPos->Position());
    if (!AdvanceTask(mCurProduceSecs)) return;
    SetShowItemInWorking(mProducer.Get());
    Change2Move(mProducer->mCashierSubmitPos->Position(), CashierState::Submit);
}

// Payment for a fetched product is taken here; a treated patient pays in Customer::GetUp instead.
// ExitServe starts the next walk inside this handler, so RecordedState reads Submit, not Move,
// until the next change.
void Cashier::Submit_EnterState() {
    mProducer->Charge(Object().Position());
    mCustomer->GoToEnd();
    ExitServe();
}

}  // namespace K417Hospital
