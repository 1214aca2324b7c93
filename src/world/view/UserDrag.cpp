#include "world/view/UserDrag.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "framework/util/Interface.h"
#include "shell/DataMgr.h"
#include "world/agents/Investor.h"
#include "world/ui/InvestorWindow.h"
#include "world/view/Factory.h"
#include "world/view/GameViewMgr.h"
#include "world/view/Producer.h"
#include "world/view/ProducerBlock.h"
#include "world/view/SeatTip.h"
#include "world/view/WorldLayer.h"

using namespace engine;

namespace K417Hospital {
namespace {

/// What the nearest collider of a layer belongs to, or null.
template <class T>
T* Pick(const Ray& ray, int layer) {
    const auto hit = Physics::Raycast(ray, LayerMask::Of(layer));
    return hit ? hit->object->GetInParents<T>() : nullptr;
}

void TapWorld(const Ray& ray, Factory& world) {
    if (auto* station = Pick<Producer>(ray, WorldLayer::kStation)) {
        Log::Info("click producer {}", station->Object().Name());
        DataMgr::Instance().MediumImpact();
        station->OnClicked();
    } else if (auto* department = Pick<ProducerBlock>(ray, WorldLayer::kDepartment)) {
        Log::Info("click ProducerBlock {}", department->Object().Name());
        DataMgr::Instance().MediumImpact();
        department->OnClicked();
    } else if (auto* investor = Pick<Investor>(ray, WorldLayer::kInvestor);
               investor && investor->mInvestorState() == InvestorState::Wait) {
        Log::Info("Click Investor");
        WindowMgr::Instance().OpenWindow<InvestorWindow>();
    } else {
        world.HideAllUI();
    }
}

}  // namespace

void UserDrag::Update() {
    if (!GameViewMgr::IsEnabled()) return;
    Factory* world = GameViewMgr::Instance().mCurFacView.Get();
    const Camera* camera = Camera::Main();
    if (!world || !camera) return;
    if (Time::UnscaledNow() >= mNextLook) {
        // A department's turn comes every few seconds times the departments, which is soon enough to tell of a slip,
        // and keeps the look from the cost of a fast-forwarded world.
        constexpr double kEvery = 5;
        mNextLook = Time::UnscaledNow() + kEvery;
        mWatch.Look(*world);
    }
    if (!Input::Current().Pressed()) return;

    const Ray ray = camera->ScreenRay(Input::Current().Pointer());
    // Tips are collected even through the interface.
    if (auto* pile = Pick<SeatTip>(ray, WorldLayer::kTipPile)) {
        Log::Info("click seatTip {}", pile->Object().Name());
        pile->OnClicked();
    }
    if (!Util::IsPointerOverUIObject()) TapWorld(ray, *world);
}

}  // namespace K417Hospital
