#include <set>

#include "data/Records.h"
#include "framework/engine/CameraMgr.h"
#include "world/agents/Cashier.h"
#include "world/agents/Clinic.h"
#include "world/agents/Investor.h"
#include "world/view/Door.h"
#include "world/view/Producer.h"

using namespace engine;
using namespace K417Hospital;

namespace {

/// Opens every station, and takes on everyone whom the world's upgrades offer.
void FillUp(WorldGame& game) {
    FactoryInfo& world = game.Model();
    for (const auto& [type, block] : world.mProducerBlocks()) {
        game.OpenDepartment(type);
        world.OnSuccessUpSummon(type, true, false);
    }
    for (const auto& [index, task] : RefTask::cacheMap()) {
        if (task.FacID != world.mRefFactoryID()) continue;
        if (task.TaskType == TaskType::AddCashier) game.Add(RobotType::Cashier, task.Val);
        if (task.TaskType == TaskType::AddCustomer) game.Add(RobotType::Customer, task.Val);
    }
}

TEST(ShippedWorlds, EveryStationServesEveryDoorOpensAndNobodyGetsLost) {
    const struct {
        std::size_t stations;
        Vec3 cameraBorn;
    } worlds[] = {{4, {-0.3f, 0.2f, -0.3f}},   {6, {-0.4f, 0.2f, -1.2f}},   {8, {-0.2f, 0.2f, -1.55f}},
                  {10, {-0.2f, 0.2f, -1.55f}}, {12, {-0.2f, 0.2f, -1.55f}}, {4, {-0.3f, 0.2f, -0.3f}}};

    WorldGame game({.overrides = {"LocalServices.ads=no-fill"}, .fps = 30});
    for (const auto& [stations, cameraBorn] : worlds) {
        SCOPED_TRACE(game.Model().mRefFactory().Name);
        EXPECT_EQ(Veltrix::CameraMgr::Instance().CameraBornPos, cameraBorn);
        FillUp(game);
        const Factory& view = game.View();
        const int idleSpots =
            view.mCashierWaitPoint->ChildCount() + (view.mChairPoint ? view.mChairPoint->ChildCount() : 0);
        EXPECT_GE(idleSpots, std::ssize(game.All<Cashier>()));

        view.mInvestor->GoToTarget();
        game.UntilIn<Investor>(InvestorState::Wait);

        const auto producers = game.All<Producer>();
        ASSERT_EQ(producers.size(), stations);
        std::set<const Producer*> booked, served;
        auto shutDoors = game.All<Door>();
        game.Until(
            [&] {
                for (const Producer* station : producers) {
                    if (!station->CanUsed()) booked.insert(station);
                    if (station->CanUsed() && booked.contains(station)) served.insert(station);
                }
                std::erase_if(shutDoors, [](const Door* door) { return door->mAniTime() > 0; });
                return served.size() == stations && shutDoors.empty();
            },
            20min);
        EXPECT_EQ(game.log.Count("no path"), 0);
        game.MoveOn();
    }
}

}  // namespace
