/*
 * Runs the view of one world: its departments, stations, counters, staff and patients. SetData
 * binds it to a FactoryInfo and builds what that model says is unlocked, LogicUpdate then moves
 * the occupants each frame, FixedLogicUpdate lets new patients in, and ClearData hands everything
 * back. Patients are kept by robot slot and stations by station ID, so a key that is present means
 * the place is taken, and the creating methods rely on that to avoid doubles. Agents ask here for
 * counters, stations and waiting spots, and the On... methods pass changes on to the departments.
 */
#include "world/view/Factory.h"

#include <algorithm>
#include <set>

#include "data/ProjectFolder.h"
#include "economy/buffs/BufferMgr.h"
#include "engine/anim/ParticleEmitter.h"
#include "engine/locale/Localization.h"
#include "engine/nav/NavSurface.h"
#include "engine/nav/Navigation.h"
#include "engine/scene/Scene.h"
#include "framework/ObjectPool.h"
#include "framework/Tick.h"
#include "framework/util/Format.h"
#include "framework/util/Random.h"
#include "shell/DataMgr.h"
#include "shell/launch/GameLaunch.h"
#include "shell/ui/CoinWindow.h"
#include "shell/ui/HintWindow.h"
#include "world/agents/Cashier.h"
#include "world/agents/Counter.h"
#include "world/agents/Customer.h"
#include "world/agents/Investor.h"
#include "world/model/FactoryDataMgr.h"
#include "world/view/Door.h"
#include "world/view/Producer.h"
#include "world/view/ProducerBlock.h"
#include "world/view/Signs.h"
#include "world/view/WorldStyle.h"

using namespace engine;

namespace K417Hospital {
namespace {

/// Picks one of the candidates that it is offered, each with the same chance, without keeping a list of them.
template <class T>
class Lottery {
public:
    // Each candidate draws a ticket and the lowest one wins. With tickets 0.7, 0.2 and 0.5 the
    // second candidate is the winner.
    void Offer(const Handle<T>& candidate) {
        const float ticket = Random::Game().Value();
        // Until there is a winner, mLowest is not a real ticket, so the first candidate is taken
        // whatever it draws. On a tie the earlier one stays.
        if (mWinner && ticket >= mLowest) return;
        mWinner = candidate.Get();
        mLowest = ticket;
    }
    T* Winner() const { return mWinner; }

private:
    T* mWinner = nullptr;
    float mLowest = 0;
};

/// From the pool, at its parent's origin. Null when the template is missing or lacks a `T`, which the pool logs.
template <class T>
T* Spawn(std::string_view folder, std::string_view name, SceneObject& parent) {
    return ObjectPool::Instance().GetWith<T>(ProjectFolder::ResPath(folder), name, &parent, true);
}

/// One object's part of the frame. A failure is logged once, with the file that the object was made from, and costs
/// that object alone, so the rest of the world still moves.
template <class T>
void Tick(const Handle<T>& object, const Factory& world) {
    TickGuarded([&]() -> T& { return *object; },
                [&] {
                    // A null handle, or an object that the pool has no file for, gives an empty
                    // name, and the world's own file is named instead.
                    const std::string pooled = object ? ObjectPool::Instance().FileOf(object->Object()) : "";
                    return pooled.empty() ? world.TemplateFile() : pooled;
                });
}

/// What has been told of worlds that cannot serve, so that binding one again does not tell it again.
struct ToldUnservable {
    std::set<std::string, std::less<>> lines;
};

bool IsOpenSlot(const RobotInfo& slot, RobotType type) {
    return slot.mRobotType() == type && slot.mIsUnlocked();
}

}  // namespace

void Factory::Describe(Fields<Factory>& fields) {
    fields.Required("mCustomerBornPos", &Factory::mCustomerBornPos);
    fields.Required("mCustomerLeavePos", &Factory::mCustomerLeavePos);
    fields.Required("mCashierBornPos", &Factory::mCashierBornPos);
    fields.Required("mCashierWaitPoint", &Factory::mCashierWaitPoint);
    fields.Optional("mChairPoint", &Factory::mChairPoint);
    fields.Required("mGatePos", &Factory::mGatePos);
    fields.Optional("mDoor", &Factory::mDoor);
    // A world whose investor its template lost, which was told as it loaded, serves without the visits.
    fields.Optional("mInvestor", &Factory::mInvestor);
    fields.Required("mInvestorMoveTarget", &Factory::mInvestorMoveTarget);
    fields.Optional("mCarRoadPosA", &Factory::mCarRoadPosA);
    fields.Optional("mCarRoadPosB", &Factory::mCarRoadPosB);
    fields.Optional("mPasserbyPosA", &Factory::mPasserbyPosA);
    fields.Optional("mPasserbyPosB", &Factory::mPasserbyPosB);
    fields.Optional("mTempHide", &Factory::mTempHide);
    fields.Optional("mBackGroundTex", &Factory::mBackGroundTex);
    fields.Optional("mParticleSystem", &Factory::mParticleSystem);
}

// May be called again on a bound world: taken waiting spots stay taken, counters and departments
// are gathered afresh, and stations and staff already present are not made twice. The order
// matters. Stations need the departments bound, since those supply their slots, and CheckServable
// needs counters, spots and departments all gathered.
void Factory::SetData(FactoryInfo& info) {
    Log::Info("BaseFactory SetData FactoryID {} ", info.mRefFactoryID());
    mInfo = &info;
    mStyle = &WorldStyle::Of(info.mRefFactory().Name);
    mSpeedMulti = info.mSpeedMulti();
    FactoryDataMgr::Instance().AdjustWorldKey();
    // A world with no base income yet lets no coins fly.
    BufferMgr::Instance().mIsCanFlyCoin = info.IncomeBasePerSec() > 0;

    CollectIdleSpots();
    if (mDoor) mDoor->SetData(info);
    mCounters.clear();
    for (Counter* counter : Object().GetAllInChildren<Counter>()) mCounters.emplace_back(counter);
    BindBlocks();
    CreateProducers();
    CreateCashiers();
    CheckServable();
    if (mInvestor) mInvestor->SetData(*this);
    mCar.SetData(Object(), mCarRoadPosA.Get(), mCarRoadPosB.Get(), mStyle->roadYaw);
    mPasserby.SetData(Object(), mPasserbyPosA.Get(), mPasserbyPosB.Get(), 0);
    SetUpCamera();

    if (auto* bar = MVFramework::UI::CoinWindow::Find()) bar->Refresh();
    mCountDown.Reset();
}

void Factory::LogicUpdate() {
    if (mIsTempHide) return;
    // Read anew each frame before anybody moves, so that all occupants of a frame can go by the
    // same speed.
    mSpeedMulti = mInfo->mSpeedMulti();
    Guarded("Factory", [this] { mCountDown.Tick(); });
    for (const auto& [slot, customer] : mCustomers) Tick(customer, *this);
    for (const auto& customer : mOtherCustomers) Tick(customer, *this);
    for (const auto& cashier : mCashiers) Tick(cashier, *this);
    for (const auto& [type, block] : mProducerBlocks) Tick(block, *this);
    for (const auto& [id, producer] : mProducers) Tick(producer, *this);
    if (mDoor) Tick(mDoor, *this);
    if (mInvestor) Tick(mInvestor, *this);
    // Without a street there is neither car nor passer-by to move, so this must stay after the
    // occupants.
    if (!mStyle->hasStreet) return;
    Guarded("the road", [this] { mCar.LogicUpdate(); });
    Guarded("the pavement", [this] { mPasserby.LogicUpdate(); });
}

void Factory::ClearData() {
    Log::Info("BaseFactory ClearData FactoryID {}", mInfo->mRefFactoryID());
    ClearOccupants();
    // A world that came from the pool goes back to it. One that belongs to the scene is merely
    // switched off.
    if (mEnableRecylce) {
        ObjectPool::Instance().Recycle(Object());
    } else {
        Object().SetActive(false);
    }
}

// Each list is swapped for an empty one before its members are cleared. A member that reports back
// through HideEarn or OnClearCustomer then changes the empty list, not the one being walked.
void Factory::ClearOccupants() {
    for (const auto& text : std::exchange(mEarnProxyList, {})) text->ClearData();
    for (const auto& cashier : std::exchange(mCashiers, {})) cashier->ClearData();
    // Before the stations, since a patient may be riding on one.
    for (const auto& [slot, customer] : std::exchange(mCustomers, {})) customer->ClearData();
    for (const auto& customer : std::exchange(mOtherCustomers, {})) customer->ClearData();
    for (const auto& [id, producer] : std::exchange(mProducers, {})) producer->ClearData();
    for (const auto& counter : std::exchange(mCounters, {})) counter->ClearData();
    // Departments are parts of the world's own object, not spawned ones, so they are just
    // forgotten here.
    mProducerBlocks.Clear();
    // This drops the reservations too, so the next binding starts with all waiting spots free.
    mCashierWaitDic.Clear();
    mCar.ClearData();
    mPasserby.ClearData();
}

void Factory::TempHide() {
    for (const auto& object : mTempHide) object->SetActive(false);
    // LogicUpdate returns at once while this is set, so the occupants stand still.
    mIsTempHide = true;
}

void Factory::SetUpCamera() const {
    ShowOnly(GameLaunch::Instance().mScene2Image, mStyle->sceneImage);

    auto& camera = Veltrix::CameraMgr::Instance();
    // The start point and limits are set before ResetPos, so that the reset finds this world's
    // values and not those of the world shown before.
    camera.CameraBornPos = mStyle->cameraBorn;
    camera.CameraHighest = mStyle->cameraHighest;
    camera.CameraLowest = mStyle->cameraLowest;
    camera.ResetPos();
    camera.SetBackGround(mBackGroundTex);
}

// Names the file to blame in messages. A pooled world has its own template; one placed in the
// scene, or whose template the pool cannot find, is named by the scene's file.
std::string Factory::TemplateFile() const {
    if (!mEnableRecylce) return Scene::Current().FileName();
    const Template* source =
        ObjectPool::Instance().TemplateAt(ProjectFolder::ResPath("Factory/" + mInfo->mRefFactory().TemplateName));
    return source ? source->FileName() : Scene::Current().FileName();
}

/// A world in which no patient can be served still plays, and says why, once: in the log by its cause, and to the
/// player, who would otherwise wait for coins that never come, by the file at fault.
void Factory::CheckServable() const {
    const std::optional<Unservable> why = WhyUnservable();
    if (!why) return;
    const std::string told =
        fmt::format("{}: no patient can be served in {}, since {}", TemplateFile(), Object().Path(), why->cause);
    // The whole message is the key. The same cause in the same world is told once, while another
    // cause, or the same one in another world, is told anew.
    if (!RunLocal<ToldUnservable>().lines.insert(told).second) return;
    Log::Error("{}", told);
    // A cause that names no file lies in the world itself.
    const std::string& file = why->file.empty() ? TemplateFile() : why->file;
    if (auto* hint = HintWindow::Find())
        hint->ShowHint(Util::Format(Translate("Nobody can be served here, since {0} is at fault."), file), Vec2(0));
}

namespace {

/// Why none of the templates can be built into a `T`, with the file at fault; nothing when one can.
template <class T>
std::optional<Factory::Unservable> WhyNoneBuilds(std::string_view folder, const std::vector<std::string>& names,
                                                 std::string_view lacking) {
    // This first answer stands only when the list is empty. Each name that fails replaces it, so
    // of several failures the last is reported, and a single template that builds clears them all.
    std::optional<Factory::Unservable> why = Factory::Unservable{
        fmt::format("{}: there is no template in {} to take one from", lacking, ProjectFolder::ResPath(folder)), ""};
    for (const std::string& name : names) {
        const std::string path = ProjectFolder::ResPath(fmt::format("{}/{}", folder, name));
        const Template* source = ObjectPool::Instance().TemplateAt(path);
        if (source && source->Root().Get<T>()) return std::nullopt;
        // A template that loaded but lacks the component can give its own file name. For one that
        // did not load, the name has to be put together from the path.
        why = source ? Factory::Unservable{fmt::format("{}: {} has no {}", lacking, source->FileName(), TypeName<T>()),
                                           source->FileName()}
                     : Factory::Unservable{fmt::format("{}: {} cannot be built", lacking, path),
                                           path + std::string(Template::kExtension)};
    }
    return why;
}

}  // namespace

// Gives the first cause found, or nothing when patients can be served. The early checks also carry
// the later ones: mCounters.front() below relies on the counters not being empty.
std::optional<Factory::Unservable> Factory::WhyUnservable() const {
    const auto* floor = Object().Get<NavSurface>();
    if (mCounters.empty()) return Unservable{"it has no Counter"};
    if (mCashierWaitDic.empty()) return Unservable{"it has no spot for its staff to wait on"};
    if (!floor) return Unservable{"it has no NavSurface"};
    // Written as not greater than zero, so that an area of NaN is refused as well.
    if (!(floor->Size().x * floor->Size().y > 0)) return Unservable{"it has a walkable floor of no area"};

    const GameLaunch& launch = GameLaunch::Instance();
    if (auto why = WhyNoneBuilds<Cashier>("Agent", launch.mCashiers, "it has no staff")) return why;
    if (auto why = WhyNoneBuilds<Customer>("Agent", launch.mCustomers, "it has no patients")) return why;
    // Each department is offered once those below it are open, and the start coins buy only the first.
    const std::vector<ProducerType>& types = mInfo->mRefFactory().ProducerTypes;
    if (!types.empty() && !mInfo->HasBlock(types.front())) {
        const std::string table = ProjectFolder::TableFile("Producer");
        return Unservable{
            fmt::format("it has no department of type {}, its first, since {} lacks it", types.front(), table), table};
    }
    std::vector<std::string> stations;
    for (const ProducerType type : types) {
        // Types without a row are skipped. If none has a row, the list stays empty and is reported
        // as having no template.
        if (const RefProducer* row = RefProducer::GetRef(type)) stations.push_back(row->ProducerTemplate);
    }
    if (auto why = WhyNoneBuilds<Producer>("Producer", stations, "it has no station")) return why;
    // GenProducer puts this template in the slot of each station that is still locked, so it must
    // build into a Producer too.
    if (auto why = WhyNoneBuilds<Producer>("Producer", {ProducerInfo::LockedTemplate()}, "no station can be opened"))
        return why;

    // Patients walk from where they appear to the gate, and on to a counter and the stations; staff from where they
    // appear to the counters.
    const auto cannotWalk = [this](const SceneObject& from, const SceneObject& to) -> std::optional<Unservable> {
        std::vector<Vec3> corners;
        if (Navigation::FindPath(from.Position(), to.Position(), corners)) return std::nullopt;
        return Unservable{fmt::format("nobody can walk from {} to {}", PathWithin(from), PathWithin(to))};
    };
    if (auto why = cannotWalk(*mCustomerBornPos, *mGatePos)) return why;
    for (const auto& counter : mCounters) {
        if (auto why = cannotWalk(*mGatePos, *counter->mCustomerPos)) return why;
        if (auto why = cannotWalk(*mCashierBornPos, *counter->mCashierPos)) return why;
    }
    // One counter is enough to start from, since the gate has just been found to reach each of
    // them.
    const SceneObject& queue = *mCounters.front()->mCustomerPos;
    for (const auto& [type, block] : mProducerBlocks) {
        // A department without a parent for its stations has no slots to walk to.
        if (!block->mProducers) continue;
        for (const auto& slot : block->mProducers->Children()) {
            if (auto why = cannotWalk(queue, *slot)) return why;
        }
    }
    return std::nullopt;
}

std::string Factory::PathWithin(const SceneObject& object) const {
    // The closing slash keeps a sibling with a longer name from matching. Within World/Ward, the
    // object World/Ward/Gate becomes Gate, while World/Ward2/Gate keeps its whole path.
    const std::string root = Object().Path() + "/";
    const std::string path = object.Path();
    return path.starts_with(root) ? path.substr(root.size()) : path;
}

void Factory::BindBlocks() {
    mProducerBlocks.Clear();
    for (ProducerBlock* block : Object().GetAllInChildren<ProducerBlock>()) {
        const ProducerType type = block->mProducerType;
        // Refuses a department whose type the model does not have, and a second one of a type
        // already bound. The first found keeps the type; the other is hidden and stays out of
        // mProducerBlocks, so it gets no updates.
        if (!mInfo->HasBlock(type) || mProducerBlocks.Contains(type)) {
            Log::Error("{}: {} is a department of type {} too many for the types that {} lists", TemplateFile(),
                       block->Object().Path(), type, ProjectFolder::TableFile("Factory"));
            block->Object().SetActive(false);
            continue;
        }
        block->SetData(*this);
        mProducerBlocks[type] = block;
    }
}

ProducerBlock* Factory::BlockOfType(ProducerType type) const {
    const auto* block = mProducerBlocks.Find(type);
    return block ? block->Get() : nullptr;
}

// All departments are refreshed, not just the unlocked one, because opening one can change what
// the others offer. Any open panel is closed as well.
void Factory::OnUnlockBlock(ProducerType unlocked) {
    for (const auto& [type, block] : mProducerBlocks) {
        block->RefreshViews();
        block->HideUI();
        if (type == unlocked) block->PlayUnlockEffect();
    }
    // Unlocking type A is the one case that shows no ad.
    if (unlocked != ProducerType::A) DataMgr::Instance().ShowIntertitialAd();
}

void Factory::OnUpgradeBlock(ProducerType type) {
    if (ProducerBlock* block = BlockOfType(type)) block->OnUpgradeBlock();
}

void Factory::OnCoinOptChange() {
    for (const auto& [type, block] : mProducerBlocks) {
        block->RefreshHint();
        block->RefreshShowedUI();
    }
}

void Factory::OnGuideChange() {
    for (const auto& [type, block] : mProducerBlocks) block->RefreshShowedUI();
    // Runs after the panels are refreshed. It reaches the fingers of the departments alone, so the
    // stations get their own loop.
    RefreshFingers();
    for (const auto& [id, producer] : mProducers) producer->RefreshFinger();
}

// A null ignore closes all the panels.
void Factory::HideAllUI(const ProducerBlock* ignore) {
    for (const auto& [type, block] : mProducerBlocks) {
        if (block != ignore) block->HideUI();
    }
    // Must follow the loop, as it asks which panels are still open.
    RefreshFingers();
}

void Factory::RefreshFingers() {
    // Worked out over all departments before any is told, so that a panel open on the last one
    // already counts for the first.
    const bool isAnyUIShow =
        std::ranges::any_of(mProducerBlocks, [](const auto& block) { return block.second->mIsUIShow(); });
    for (const auto& [type, block] : mProducerBlocks) block->RefreshFinger(isAnyUIShow);
}

void Factory::CreateProducers() {
    for (const auto& station : mInfo->mProducers()) GenProducer(*station);
}

// Returns the view of an open station only. A locked one is also placed and registered, but gives
// null, as do an ID already present, a missing slot and a template that cannot be spawned.
// ReloadProducer relies on this to play its effect for open stations alone.
Producer* Factory::GenProducer(ProducerInfo& station) {
    const int id = station.mProducerID();
    if (mProducers.Contains(id)) return nullptr;
    const bool open = station.mIsUnlocked();
    Log::Info("GenProducer mProducerID:{}, mIsUnlocked:{}, mProducerPos:{}", id, open, station.mProducerPos());

    SceneObject* parent = ProducerParent(station);
    if (!parent) {
        Log::Error("{} has no slot {} for the station type {}", TemplateFile(), station.mProducerPos(),
                   station.mProducerType());
        return nullptr;
    }
    auto* view = Spawn<Producer>("Producer", open ? station.Template() : ProducerInfo::LockedTemplate(), *parent);
    if (!view) return nullptr;
    view->SetData(*this, station);
    mProducers[id] = view;
    return open ? view : nullptr;
}

void Factory::AddProducer(int producerID) {
    // An ID that the model does not know is ignored, and one that already has a view keeps it.
    if (ProducerInfo* station = mInfo->ProducerInfoOfID(producerID)) GenProducer(*station);
}

void Factory::ReloadProducer(int producerID) {
    Log::Info("ReloadProducer producerID:{}", producerID);
    if (const auto* old = mProducers.Find(producerID)) {
        (*old)->ClearData();
        mProducers.Erase(producerID);
    }
    ProducerInfo* station = mInfo->ProducerInfoOfID(producerID);
    if (Producer* view = station ? GenProducer(*station) : nullptr) view->PlayUnlockVfx();
}

SceneObject* Factory::ProducerParent(const ProducerInfo& station) const {
    const ProducerBlock* block = BlockOfType(station.mProducerType());
    return block ? block->ProducerParent(station) : nullptr;
}

void Factory::CreateCashiers() {
    for (const auto& [id, slot] : mInfo->mRobots()) {
        const auto isStaffOf = [slotID = id](const auto& cashier) { return cashier->SlotID() == slotID; };
        // Looks for the slot's ID among the staff present, so a second pass adds just those whose
        // slots have opened since.
        if (IsOpenSlot(*slot, RobotType::Cashier) && std::ranges::none_of(mCashiers, isStaffOf))
            GenCashier(*slot, false);
    }
}

void Factory::GenCashier(const RobotInfo& slot, bool isNew) {
    auto* cashier = Spawn<Cashier>("Agent", slot.Template(), *mCashierBornPos);
    if (!cashier) return;
    cashier->SetData(*this, slot, isNew);
    mCashiers.emplace_back(cashier);
}

void Factory::OnSkinChange() {
    for (const auto& cashier : mCashiers) cashier->RefreshSkinByFirst();
}

/// Binding a world again keeps the spots that its staff have taken.
void Factory::CollectIdleSpots() {
    // The old map is moved out and the new one built from the spots that exist now. A spot known
    // before keeps its flag, a new one starts free, and one that is gone drops out.
    const auto taken = std::exchange(mCashierWaitDic, {});
    for (const auto& group : {mCashierWaitPoint, mChairPoint}) {
        // The chairs are optional, so their group may be null.
        if (!group) continue;
        for (const auto& spot : group->Children()) {
            const bool* reserved = taken.Find(spot.get());
            mCashierWaitDic[spot.get()] = reserved && *reserved;
        }
    }
}

SceneObject* Factory::GetCashierIdlePos() {
    std::vector<SceneObject*> free;
    for (const auto& [spot, reserved] : mCashierWaitDic) {
        if (!reserved) free.push_back(spot.Get());
    }
    SceneObject* spot = Util::RandomPick(free);
    // Reserved before it is handed out, so that the next caller cannot get the same spot. Whoever
    // takes it has to give it back through SetIdlePosUsage with false.
    SetIdlePosUsage(spot, true);
    return spot;
}

// A point that is not one of the waiting spots changes nothing.
void Factory::SetIdlePosUsage(const SceneObject* point, bool isUsed) {
    for (auto& [spot, reserved] : mCashierWaitDic) {
        if (spot == point) reserved = isUsed;
    }
}

void Factory::FixedLogicUpdate() {
    if (mInfo->mIsUnlock()) CreateCustomers();
}

void Factory::CreateCustomers() {
    for (const auto& [id, slot] : mInfo->mRobots()) {
        // Returns after the first vacant slot, so at most one patient enters per fixed step. With
        // slots 1, 2 and 3 open and 1 taken, this step fills 2 and the next one 3.
        if (IsOpenSlot(*slot, RobotType::Customer) && !mCustomers.Contains(id)) return GenCustomer(*slot);
    }
}

void Factory::GenCustomer(const RobotInfo& slot) {
    Log::Info("robotInfo {}", slot.mRobotID());
    const std::string name = slot.Template();
    auto* customer = Spawn<Customer>("Agent", name, *mCustomerBornPos);
    if (!customer) return;
    Log::Info("{} {}", name, customer->Object().Name());
    customer->SetData(*this, slot);
    // From here on the slot counts as taken, until the patient moves on or is cleared.
    mCustomers[slot.mRobotID()] = customer;
}

// Frees the patient's slot, so that CreateCustomers can send in the next one, while this patient
// goes on being updated from mOtherCustomers.
void Factory::MoveToOther(int robotID) {
    const auto* customer = mCustomers.Find(robotID);
    if (!customer) return;
    // Copied before the erase, since customer points into the map.
    mOtherCustomers.push_back(*customer);
    mCustomers.Erase(robotID);
}

void Factory::OnClearCustomer(const Customer& customer) {
    const auto* holder = mCustomers.Find(customer.SlotID());
    // The slot may already belong to a successor, so the holder is compared and not just the ID.
    // If the patient of slot 4 has moved on and a new one has come in, clearing the first must
    // leave the second in place.
    if (holder && *holder == &customer) mCustomers.Erase(customer.SlotID());
    std::erase(mOtherCustomers, &customer);
}

ProducerType Factory::RandomCustomerNeed() const {
    std::vector<ProducerType> types;
    for (const auto& [id, producer] : mProducers) {
        // Each type is listed once, however many stations it has. With three open stations of one
        // type and one of another, both types are equally likely.
        if (producer->mProducerInfo().mIsUnlocked() && std::ranges::count(types, producer->Type()) == 0)
            types.push_back(producer->Type());
    }
    // With no open station the need falls back to type A.
    return types.empty() ? ProducerType::A : Util::RandomPick(types);
}

// Without a type any usable station may be drawn. The result is null when none can be used.
Producer* Factory::RandomUnusedProducer(std::optional<ProducerType> type) const {
    Lottery<Producer> lottery;
    for (const auto& [id, producer] : mProducers) {
        if ((!type || producer->Type() == type) && producer->CanUsed()) lottery.Offer(producer);
    }
    return lottery.Winner();
}

// Draws among the counters with room left, without regard to how long their queues are. Despite
// the name nothing is reserved here, so the patient still has to join the queue.
Counter* Factory::TakeCounterByCustomer() const {
    Lottery<Counter> lottery;
    for (const auto& counter : mCounters) {
        if (!counter->mIsQueueFull()) lottery.Offer(counter);
    }
    return lottery.Winner();
}

// Draws among the counters that report waiting, and gives null if there are none. It reserves
// nothing either.
Counter* Factory::TakeCounterByCashier() const {
    Lottery<Counter> lottery;
    for (const auto& counter : mCounters) {
        if (counter->mIsWaitingQuery()) lottery.Offer(counter);
    }
    return lottery.Winner();
}

Vec3 Factory::mDefaultCustomerPos() const {
    // With no counter there is no position to give, and the origin stands in for it.
    return mCounters.empty() ? Vec3(0) : mCounters.front()->mCustomerPos->Position();
}

Vec3 Factory::mDefaultCashierPos() const {
    return mCounters.empty() ? Vec3(0) : mCounters.front()->mCashierPos->Position();
}

void Factory::ShowEarn(Vec3 position, double gain) {
    const DataMgr& data = DataMgr::Instance();
    // With the texts switched off the pool is not even asked, and the null ends the method.
    SceneObject* object = data.mIsShowFlyTxt ? ObjectPool::Instance().Get("Particle/CoinFlyTxt") : nullptr;
    if (!object) return;
    // The random point lies in a unit sphere, so FlyEarnTxtRandom is the farthest that a text
    // strays from its offset position. At 0.5 texts shown together spread up to half a unit each
    // way.
    object->SetPosition(position + data.FlyEarnTxtOffset + Random::Game().InsideUnitSphere() * data.FlyEarnTxtRandom);
    object->SetLocalScale(Vec3(data.FlyTxtBaseScale));
    ShowFacingCamera(object);

    // A pooled object may still carry the component from an earlier use, so it is added just when
    // absent.
    auto& text = object->GetOrAdd<FxEarnProxy>();
    text.SetData(gain, this);
    // The pool may hand out a text that is still listed. Listing it once keeps ClearOccupants from
    // clearing it twice.
    if (std::ranges::find(mEarnProxyList, &text, &Handle<FxEarnProxy>::Get) == mEarnProxyList.end())
        mEarnProxyList.emplace_back(&text);
}

void Factory::HideEarn(IFlyTxtChild& text) {
    // Matched by address, not by content, so two texts with the same gain are told apart. A text
    // that is not listed is no error, as when ClearOccupants has already emptied the list.
    std::erase_if(mEarnProxyList, [&](const auto& live) { return live.Get() == &text; });
}

void Factory::PlayUnlockEffect() {
    if (mParticleSystem) mParticleSystem->Play();
}

}  // namespace K417Hospital
