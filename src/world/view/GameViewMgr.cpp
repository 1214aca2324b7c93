/*
 * Builds the view of the current world and passes the model's events on to it. Init subscribes
 * first; the view is made once the game status turns Ready, and routed events that come before
 * that are dropped. CreateView finds or fetches the view for the world's slot and then binds it to
 * the model. A change of world clears the old view before the next is built. WhyNotShown repeats
 * the checks on slot and template, so the two paths have to be kept in step.
 */
#include "world/view/GameViewMgr.h"

#include "data/ProjectFolder.h"
#include "engine/scene/Scene.h"
#include "framework/ObjectPool.h"
#include "framework/Send.h"
#include "shell/DataMgr.h"
#include "shell/events/MoneyEvents.h"
#include "shell/events/WorldEvents.h"
#include "world/model/FactoryDataMgr.h"
#include "world/view/Factory.h"
#include "world/view/UserDrag.h"

using namespace engine;

namespace K417Hospital {
namespace {

constexpr float kRefreshSecs = 0.5f;

}  // namespace

/// Hands an event to the live view, unless it names another world.
template <class Event, class Action>
void GameViewMgr::Route(Action action) {
    Veltrix::EventManager::AddListener<Event>(this, [this, action](const Event& event) {
        if (!mCurFacView) return;
        // The event's own members decide at compile time how the action is called. With an
        // mFactoryID the action takes the view and the event, and an event for world 2 is dropped
        // while world 1 is live. Without one it takes the view alone, which lets plain methods of
        // Factory be passed.
        if constexpr (requires { event.mFactoryID; }) {
            if (event.mFactoryID == mCurFacView->mFacInfo().mRefFactoryID()) action(*mCurFacView, event);
        } else {
            std::invoke(action, *mCurFacView);
        }
    });
}

void GameViewMgr::Init() {
    // Taps reach the world only through it, and it needs nothing given, so a scene that lost it is told and does not
    // lose the world's taps with it.
    if (!Scene::Current().Root().GetInChildren<UserDrag>(Inactive::Include)) {
        Log::Error("Scene.yaml has no UserDrag to take taps on the world; one is added");
        Object().Add<UserDrag>();
    }
    mCountDown.emplace(
        kRefreshSecs, [this] { RefreshByFixed(); }, "RefreshByFixed");
    DataMgr::Instance().ActGameStatusChange.Add(this, [this](const GameStatusData& status) {
        if (status.NewSubStatus == GameSubStatus::Ready) InitFactory();
    });
    Veltrix::Send::RegisterMsg(Veltrix::SendType::FactoryChange, this, &GameViewMgr::OnFactoryChange);
    // The callback holds a handle and not `this`, so once this object is gone it answers nullopt,
    // the same as for a world that can be shown.
    FactoryDataMgr::Instance().mWhyNotShown = [view = Handle<GameViewMgr>(this)](const FactoryInfo& info) {
        return view ? view->WhyNotShown(info) : std::nullopt;
    };

    Route<LGCoinOptChange>(&Factory::OnCoinOptChange);
    Route<LGEventSkinChange>(&Factory::OnSkinChange);
    Route<LGEventGuideLVChange>(&Factory::OnGuideChange);
    // The view handed in is not used, because OnUnlockAllView clears it and puts another in its
    // place.
    Route<LGEventFactoryUpgrade>([this](Factory&, const auto&) { OnUnlockAllView(); });
    Route<LGEventUnlockBlock>([](Factory& view, const auto& event) { view.OnUnlockBlock(event.mProducerType); });
    Route<LGEventUpgradeBlock>([](Factory& view, const auto& event) { view.OnUpgradeBlock(event.mProducerType); });
    Route<LGEventAddProducer>([](Factory& view, const auto& event) { view.AddProducer(event.mProducerID); });
    Route<LGEventUnlockProducer>([](Factory& view, const auto& event) { view.ReloadProducer(event.mProducerID); });
    Route<LGEventAddRobot>([](Factory& view, const auto& event) {
        const RobotInfo* slot = view.mFacInfo().RobotInfoOfID(event.mRobotID);
        // An id that the model does not know gives null and is passed over, as are slots of other
        // robot types.
        if (slot && slot->mRobotType() == RobotType::Cashier) view.AddCashier(*slot);
    });
}

void GameViewMgr::LogicUpdate() {
    // A beat that fails stops not the world, whose objects are kept apart in its own tick.
    if (mCountDown) Guarded("GameViewMgr", [this] { mCountDown->Tick(); });
    if (mCurFacView) mCurFacView->LogicUpdate();
}

void GameViewMgr::InitFactory() {
    // A null result is kept as it is: LogicUpdate and the routed events skip an empty
    // `mCurFacView`.
    mCurFacView = CreateView(FactoryDataMgr::Instance().CurFactoryInfo());
}

Factory* GameViewMgr::CreateView(FactoryInfo& info) {
    Factory* view = GetAndCreateFactory(info);
    if (view) view->SetData(info);
    return view;
}

Factory* GameViewMgr::GetAndCreateFactory(const FactoryInfo& info) {
    // The first child of each filled slot is switched off, so that a world placed in the scene
    // does not stay visible beside the one about to be shown.
    for (const auto& slot : Object().Children()) {
        if (slot->ChildCount() > 0) slot->Child(0).SetActive(false);
    }

    // Slots count from 0, so a real id of 3 leads to child 2.
    const int index = RefFactory::Loop2RealFacID(info.mRefFactoryID()) - 1;
    if (index >= Object().ChildCount()) {
        Log::Error("{}: {} has no slot for world {}", Scene::Current().FileName(), Object().Path(),
                   info.mRefFactoryID());
        return nullptr;
    }
    SceneObject& slot = Object().Child(index);
    // Read before anything is fetched, because the fetch is given this slot as parent and the
    // count would no longer tell the two cases apart.
    const bool pooled = slot.ChildCount() == 0;
    // A world that cannot be shown costs its view alone: the game goes on, and the world's model with it.
    Factory* view = nullptr;
    if (pooled) {
        view = ObjectPool::Instance().GetWith<Factory>(ProjectFolder::ResPath("Factory"),
                                                       info.mRefFactory().TemplateName, &slot, true);
    } else if (!(view = slot.Child(0).Get<Factory>())) {
        // A placed child without the component is not replaced from the pool; the world then goes
        // without a view.
        Log::ErrorOnce(fmt::format("{}: {} has no Factory", Scene::Current().FileName(), slot.Child(0).Path()));
    }
    if (!view) return nullptr;

    // Needed for a placed view too, since the loop above has just switched it off.
    view->Object().SetActive(true);
    view->mEnableRecylce = pooled;
    return view;
}

std::optional<std::string> GameViewMgr::WhyNotShown(const FactoryInfo& info) {
    const int index = RefFactory::Loop2RealFacID(info.mRefFactoryID()) - 1;
    if (index >= Object().ChildCount())
        return fmt::format("{}: {} has no slot for it", Scene::Current().FileName(), Object().Path());
    const SceneObject& slot = Object().Child(index);
    // A child placed in the slot settles the matter by itself; the template is looked at only for
    // an empty slot, as when the view is built.
    if (slot.ChildCount() > 0) {
        if (slot.Child(0).Get<Factory>()) return std::nullopt;
        return fmt::format("{}: {} has no Factory", Scene::Current().FileName(), slot.Child(0).Path());
    }
    const std::string path = ProjectFolder::ResPath("Factory/" + info.mRefFactory().TemplateName);
    const std::string file = path + std::string(Template::kExtension);
    const Template* world = ObjectPool::Instance().TemplateAt(path);
    // The raw file is read only to tell a template that is missing from one that is there but does
    // not build.
    if (!world) return Resources::Read(path, Template::kExtension) ? file + " cannot be built" : "there is no " + file;
    if (!world->Root().Get<Factory>()) return file + " has no Factory";
    return std::nullopt;
}

void GameViewMgr::OnFactoryChange() {
    FactoryInfo& current = FactoryDataMgr::Instance().CurFactoryInfo();
    // The models are compared by address. The same model means that the live view is bound again
    // and keeps its people; another model, or no live view, means a full build.
    if (mCurFacView && &mCurFacView->mFacInfo() == &current) {
        mCurFacView->SetData(current);
    } else {
        OnUnlockAllView();
    }
}

void GameViewMgr::OnUnlockAllView() {
    // The handle is emptied before ClearData runs, so an event sent during the clearing finds no
    // live view.
    if (mCurFacView) std::exchange(mCurFacView, nullptr)->ClearData();
    InitFactory();
}

}  // namespace K417Hospital
