/*
 * Plays through the shipped worlds and checks that their layout works in practice. The first test
 * goes from world to world, compares the camera's limits with a table and waits until the stations
 * have been used and the doors have moved. The second opens the panel of each department in worlds
 * 1 to 5 and searches for a camera position that shows its card in full, in three screen shapes.
 * Both rely on MoveOn at the end of a round to bring the next world.
 */
#include <set>

#include "data/Records.h"
#include "engine/core/Device.h"
#include "engine/physics/Physics.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/Pointer.h"
#include "framework/engine/CameraMgr.h"
#include "shell/ui/CoinWindow.h"
#include "world/Hospital.h"
#include "world/agents/Cashier.h"
#include "world/agents/Clinic.h"
#include "world/agents/Investor.h"
#include "world/view/BlockPanels.h"
#include "world/view/Door.h"
#include "world/view/Producer.h"
#include "world/view/ProducerBlock.h"

using namespace engine;
using namespace K417Hospital;

namespace {

/// A department takes the tap even when it lies behind the investor, or behind the gift above them.
bool IsInFrontOfADepartment(const Investor& investor) {
    const Camera& camera = *Camera::Main();
    // Three points stand for the figure's height: its origin, and 0.6 and 1.3 above it. One hit is
    // enough. The rays test the department layer alone, so whatever else stands in the way does
    // not hide a department.
    return std::ranges::any_of(std::array{0.f, 0.6f, 1.3f}, [&](float height) {
        const Vec2 point = camera.WorldToScreen(investor.Object().Position() + kUp * height);
        return Physics::Raycast(camera.ScreenRay(point), LayerMask::Of(WorldLayer::kDepartment)).has_value();
    });
}

TEST(ShippedWorlds, EveryStationServesEveryDoorOpensAndNobodyGetsLost) {
    // One row for each round, in the order in which MoveOn reaches the worlds. The sixth row has
    // the numbers of the first, so a row must not be moved without its world.
    const struct {
        std::size_t stations;
        Vec3 cameraBorn, cameraHighest, cameraLowest;
    } worlds[] = {
        {4, {-0.3f, 0.2f, -0.3f}, {0.25f, 0, 0.02f}, {-0.7f, 0, -0.4f}},
        {6, {-0.4f, 0.2f, -1.2f}, {1, 0, 1.5f}, {-1, 0, -1.5f}},
        {8, {-0.2f, 0.2f, -1.55f}, {0.25f, 0, 1}, {-1.8f, 0, -3}},
        {10, {-0.2f, 0.2f, -1.55f}, {0.5f, 0, 2}, {-1.8f, 0, -3}},
        {12, {-0.2f, 0.2f, -1.55f}, {2, 0, 2}, {-2, 0, -3}},
        {4, {-0.3f, 0.2f, -0.3f}, {0.25f, 0, 0.02f}, {-0.7f, 0, -0.4f}},
    };

    WorldGame game({.overrides = {"LocalServices.ads=no-fill"}, .fps = 30});
    for (const auto& world : worlds) {
        SCOPED_TRACE(game.Model().mRefFactory().Name);
        const auto& camera = Veltrix::CameraMgr::Instance();
        EXPECT_EQ(camera.CameraBornPos, world.cameraBorn);
        EXPECT_EQ(camera.CameraHighest, world.cameraHighest);
        EXPECT_EQ(camera.CameraLowest, world.cameraLowest);
        const std::size_t stations = world.stations;
        hospital::FillUp();
        const Factory& view = game.View();
        // A world may have no chairs, in which case mChairPoint is null and only the wait points
        // count.
        const int idleSpots =
            view.mCashierWaitPoint->ChildCount() + (view.mChairPoint ? view.mChairPoint->ChildCount() : 0);
        EXPECT_GE(idleSpots, std::ssize(game.All<Cashier>()));

        view.mInvestor->GoToTarget();
        // The investor's place is judged only after the walk has ended.
        game.UntilIn<Investor>(InvestorState::Wait);
        EXPECT_FALSE(IsInFrontOfADepartment(*view.mInvestor));

        const auto producers = game.All<Producer>();
        ASSERT_EQ(producers.size(), stations);
        // A station is served once a poll has found it taken and a later one has found it usable
        // again. One that is merely free from the start does not count, since it was never booked.
        std::set<const Producer*> booked, served;
        auto shutDoors = game.All<Door>();
        game.Until(
            [&] {
                for (const Producer* station : producers) {
                    if (!station->CanUsed()) booked.insert(station);
                    if (station->CanUsed() && booked.contains(station)) served.insert(station);
                }
                // A door leaves the list at the first poll that sees its animation under way, so
                // the doors need not be open at the same time.
                std::erase_if(shutDoors, [](const Door* door) { return door->mAniTime() > 0; });
                return served.size() == stations && shutDoors.empty();
            },
            20min);
        EXPECT_EQ(game.log.Count("no path"), 0);
        game.MoveOn();
    }
}

/// Wholly on the screen, below the coin bar, and under no button of the HUD.
bool IsInFullView(const WorldGame& game, const SceneObject& card) {
    const Rect rect = *ScreenRectOf(card);
    // Screen y grows upwards, so the bar's lower edge is the upper limit of the free room, which
    // starts at 0.
    const float barBottom = ScreenRectOf(game.First<MVArt::CoinArtWin>().mImgCoin->Object())->min.y;
    const Rect room{Vec2(0), {Device::Current().screen.x, barBottom}};
    // Fifteen points stand for the whole card, the outer ones 2% inside its edges. On a card 100
    // wide that begins at x 200 they lie at 202, 250 and 298.
    for (const float x : {0.02f, 0.5f, 0.98f}) {
        for (const float y : {0.02f, 0.25f, 0.5f, 0.75f, 0.98f}) {
            const Vec2 point = rect.min + rect.Size() * Vec2(x, y);
            if (!room.Contains(point)) return false;
            const std::vector<SceneObject*> hits = RaycastInterface(point);
            // The first hit must share the card's layer. A point that hits nothing fails too, so a
            // card that takes no pointer is not in view.
            if (hits.empty() || hits[0]->Layer() != card.Layer()) return false;
        }
    }
    return true;
}

bool CanPanIntoView(WorldGame& game, const SceneObject& card) {
    auto& camera = Veltrix::CameraMgr::Instance();
    for (float x = 0; x <= 1; x += 0.25f) {
        for (float z = 0; z <= 1; z += 0.25f) {
            // Tries a grid of 5 by 5 positions between the camera's limits. With x limits of -1
            // and 1 the steps are -1, -0.5, 0, 0.5 and 1; y stays at the lower limit because its
            // factor is 0. CameraBornPos is overwritten and not put back, so the next search
            // starts from wherever this one ended.
            camera.CameraBornPos = camera.CameraLowest + (camera.CameraHighest - camera.CameraLowest) * Vec3(x, 0, z);
            camera.ResetPos();
            game.Wait(0.5s);
            if (IsInFullView(game, card)) return true;
        }
    }
    return false;
}

TEST(ShippedWorlds, EveryPanelCanBePannedClearOfTheHudInEveryScreenShape) {
    WorldGame game({.overrides = {"LocalServices.ads=no-fill"}, .fps = 30});
    for (int world = 1; world <= 5; ++world) {
        for (ProducerBlock* block : game.All<ProducerBlock>()) {
            // Unlocked before the click, because the card checked below belongs to the panel of an
            // open department.
            block->mProducerBlockInfo().OnUnlock();
            block->OnClicked();
            for (const IVec2 shape : {IVec2{450, 1050}, IVec2{540, 960}, IVec2{720, 960}}) {
                game.Resize(shape);
                game.Wait(1s);  // The camera looks at the shape of the screen once a second.
                EXPECT_TRUE(CanPanIntoView(game, *block->mZumBlockUnlockArtView->Object().Find("Bubble/Card")))
                    << block->Object().Path() << " at " << shape.x << "x" << shape.y;
            }
        }
        game.MoveOn();
    }
}

}  // namespace
