/*
 * Drives windows and effects inside a whole running game and checks what a player would see, along
 * with the events raised. The fixture starts the game and writes chosen events as strings into one
 * list, so a test can check their content, number and order at once. Most checks sit at set
 * moments after a tap or a start, so a change to a wait shifts all that follow it in that test.
 */
#include "framework/ObjectPool.h"
#include "shell/events/WorldEvents.h"
#include "support/Game.h"
#include "support/Vectors.h"
#include "world/leftovers/FxCashProxy.h"
#include "world/leftovers/HeroSelectWindow.h"
#include "world/leftovers/IncomePerSecs.h"
#include "world/leftovers/MergeAnimProxy.h"
#include "world/leftovers/NewFloorWindow.h"
#include "world/leftovers/NewWorldWindow.h"
#include "world/leftovers/ResetFloorWindow.h"
#include "world/model/FactoryDataMgr.h"

using namespace engine;
using testing::ElementsAre;
using Veltrix::EventManager;

namespace {

constexpr const char* kPerson = "Hospital/Passerby/Passerby_2";

struct Leftovers : testing::Test, Tracked {
    Leftovers() { game.Wait(1s); }

    template <class Event>
    void Note(std::function<std::string(const Event&)> describe) {
        // The description function is copied into the listener, since the parameter is gone once
        // Note returns. Listeners for different events share the list, which keeps the order of
        // arrival.
        EventManager::AddListener<Event>(this, [=, this](const Event& event) { heard.push_back(describe(event)); });
    }
    // The pause before the tap counts towards the running time of whatever is already under way.
    void Tap(std::string_view target) {
        game.Wait(0.3s);
        game.Tap(target);
    }
    // Needs the hero window to have its models in place. The returned node is the one that turns,
    // and the model is its first child.
    static SceneObject& Stand(std::size_t slot) {
        const auto& art = HeroSelectWindow::Instance().Object().Require<MVArt::HeroSelectArtWin>();
        return *art.mModelShowViews[slot]->mModelRotateContainer;
    }

    Game game;
    std::vector<std::string> heard;
};

TEST_F(Leftovers, TheRouletteEndsOnAnotherHero) {
    Note<UIEventHeroSelected>([](const auto& event) { return fmt::format("{} {}", event.mLevel, event.mIndex); });
    HeroSelectWindow& window = HeroSelectWindow::Instance();
    // Set before the window opens. With a range of 2 the winner is slot 0 or 1, which the 1 -
    // winner below relies on, although four models are passed.
    window.Object().Require<MVArt::HeroSelectArtWin>().RANGE = 2;
    window.OpenWindow(4, {kPerson, "Hospital/Passerby/Passerby_3", "Hospital/Passerby/Passerby_4", kPerson});
    game.Wait(1s);
    // One second after opening, stand 0 is 252 - 180 = 72 degrees ahead of stand 1.
    EXPECT_NEAR(Stand(0).LocalEuler().y, 252, 0.5);
    EXPECT_NEAR(Stand(1).LocalEuler().y, 180, 0.5);

    // Each spin must end on another hero than the last, so with two in range the winners can only
    // alternate.
    for (const int winner : {1, 0, 1}) {
        Tap("HeroSelectArtWin.bntAD");
        // The two waits bracket the end of the spin: OK is still disabled 6.5 s after the tap, and
        // the result shows at 8 s.
        game.Wait(6.5s);
        EXPECT_EQ(game.Show("HeroSelectArtWin.btnOK").interactable, false);
        game.Wait(1.5s);
        EXPECT_TRUE(game.Shows(fmt::format("HeroSelectArtWin.mModelShowViews[{}].mFinalSelectEffect", winner)));
        EXPECT_FALSE(game.Shows(fmt::format("HeroSelectArtWin.mModelShowViews[{}].mSelectedEffect", 1 - winner)));
    }
    // Taken while the window is open, because closing it moves the model from the stand to the
    // pool.
    const SceneObject& model = Stand(0).Child(0);
    Tap("HeroSelectArtWin.btnOK");
    // Level 4 comes from OpenWindow and index 1 from the last winner. The two earlier spins raise
    // no event of their own.
    EXPECT_THAT(heard, ElementsAre("4 1"));
    EXPECT_FALSE(game.IsOpen("HeroSelectWindow"));
    EXPECT_EQ(model.Parent(), ObjectPool::Instance().PoolTrans());
    // A pooled model has to come back with plain layer and scale, or its next user would inherit
    // the window's settings.
    EXPECT_EQ(model.Layer(), 0);
    EXPECT_EQ(model.LocalScale(), Vec3(1));
}

TEST_F(Leftovers, FloorWindowsPayOnlyAfterTheirAd) {
    Note<UIEventSummonCurLevelHeroByAD>([](const auto& event) { return fmt::format("summon {}", event.mLevel); });
    Note<UIEventPrestigeUpgrade>(
        [](const auto& event) { return fmt::format("{} {}", event.mFactoryID, event.mFloorID); });

    // This window closes on OK without raising either event, which the empty list further down
    // also covers.
    NewFloorWindow::Instance().OpenWindow(kPerson, false);
    Tap("NewFloorArtWin.btnOK");
    EXPECT_FALSE(game.IsOpen("NewFloorWindow"));

    NewFloorGetMoreWindow::Instance().OpenWindow(3, kPerson, 1500, false);
    EXPECT_EQ(game.Text("NewFloorGetMoreArtWin.mPrice"), "+1.5K");
    Tap("NewFloorGetMoreArtWin.btnMore");
    // Checked with no frame wait after the tap: the summon may come only once the ad has run, in
    // the wait that follows.
    EXPECT_TRUE(heard.empty());
    game.Wait(7s);

    // The event carries 2 and 6, the stage texts come from 8 and 8 + 1, and a factor of 1.25 reads
    // as a profit of 25%.
    ResetFloorWindow::Instance().SetData(2, 6, 8, 1.25);
    game.Open("ResetFloorWindow");
    EXPECT_EQ(game.Text("ResetFloorArtWin.txtCurStage"), "Stage 8 - MAX");
    EXPECT_EQ(game.Text("ResetFloorArtWin.txtNextStage"), "Stage 9");
    EXPECT_EQ(game.Text("ResetFloorArtWin.txtProfit"), "Profit + 25%");
    Tap("ResetFloorArtWin.btnReset");
    // Shows two things at once: the first ad has paid, and the reset just tapped has not yet.
    EXPECT_THAT(heard, ElementsAre("summon 3"));
    game.Wait(6s);
    EXPECT_THAT(heard, ElementsAre("summon 3", "2 6"));
    EXPECT_FALSE(game.IsOpen("ResetFloorWindow"));
}

TEST_F(Leftovers, ANewWorldCanBeEnteredOnceItIsAffordable) {
    // Takes the place of the game's own mode, so that the test sets the condition for unlocking
    // and sees the call that does it.
    struct World : IModeFacory {
        int mCurFacID() const override { return 1; }
        bool mCanUnlock() const override { return CoinMgr::Instance().mCoin() >= 2000; }
        bool UnlockCurWorld() override { return unlocked = true; }
        bool unlocked = false;
    } world;
    FactoryMgr::Instance().RegFactory(world);

    NewWorldWindow::Instance().OpenWindow(2000);
    EXPECT_EQ(game.Text("NewWorldArtWin.mTextCost"), "2K");
    // The new save holds less than 2000, so the button starts disabled. Adding 2000 reaches the
    // price whatever the starting balance, and the pause in Tap gives the window frames to notice.
    EXPECT_EQ(game.Show("NewWorldArtWin.mBtnEnter").interactable, false);
    CoinMgr::Instance().AddCoin(2000);
    Tap("NewWorldArtWin.mBtnEnter");
    EXPECT_TRUE(world.unlocked);
    FactoryMgr::Instance().RegFactory(K417Hospital::FactoryDataMgr::Instance());
}

TEST_F(Leftovers, MergingObjectsGatherOnARingAndSpiralIn) {
    MergeAnimProxy::Objects objects;
    for (int i = 0; i < 4; ++i) objects.emplace_back(ObjectPool::Instance().Get(kPerson, nullptr, true));
    SceneObject* merged = ObjectPool::Instance().Get(kPerson);
    MergeAnimProxy merge(objects, merged, &MergeAnimProxy::ClearData);
    // Passes time in quarter seconds. The merge is updated by hand after each frame, so it sees
    // the time that the frame added.
    const auto step = [&](int quarters) {
        for (int i = 0; i < quarters; ++i) {
            game.Frame(0.25s);
            merge.LogicUpdate();
        }
    };

    step(1);
    // At 0.25 s the object is halfway out and halfway up, on its way to radius 1 and height 10.
    EXPECT_THAT(objects[0]->Position(), IsNear({0.5f, 5, 0}));
    step(1);
    // At 0.5 s objects 1 and 3 are opposite each other on the ring: 0.866 and 0.5 give a radius of
    // 1.
    EXPECT_THAT(objects[1]->Position(), IsNear({-0.866f, 10, -0.5f}));
    EXPECT_THAT(objects[3]->Position(), IsNear({0.866f, 10, 0.5f}));
    step(3);
    // At 1.25 s the radius is down to 0.25, since 0.2165 and 0.125 are 0.866 and 0.5 times that,
    // with the height still 10.
    EXPECT_THAT(objects[0]->Position(), IsNear({0.2165f, 10, -0.125f}));
    step(1);
    // The merged object shows at 1.5 s, and by 2 s it and the gathered ones are hidden again.
    EXPECT_TRUE(merged->IsActive());
    step(2);
    EXPECT_FALSE(merged->IsActive() || objects[3]->IsActive());
}

TEST_F(Leftovers, CashWaitsUnseenFliesAndReturnsToThePool) {
    SceneObject& straight = *ObjectPool::Instance().Get("Particle/FxCash");
    SceneObject& arced = *ObjectPool::Instance().Get("Particle/FxCash");
    // The last two arguments are a flight of 0.2 s after a delay of 0.5 s. At 0.45 s the cash is
    // still hidden, at 0.6 s it is halfway from x = 0 to x = 2, and at 0.75 s it is past its end
    // at 0.7 s.
    straight.Require<FxCashProxy>().SetDataV2({0, 1, 0}, {2, 1, 0}, 0.2f, 0.5f);
    arced.Require<FxCashProxy>().SetDataV1({0, 1, 0}, {2, 1, 0}, 2, 0.2f, 0.5f);
    game.Wait(0.45s);
    EXPECT_FALSE(straight.Child(0).IsActive());
    game.Wait(0.15s);
    EXPECT_TRUE(straight.Child(0).IsActive());
    EXPECT_THAT(straight.Position(), IsNear({1, 1, 0}));
    // The arced one passes the midpoint about one unit above the straight line.
    EXPECT_THAT(arced.Position(), IsNear({1, 2, 0}, 0.201f));
    game.Wait(0.15s);
    EXPECT_FALSE(straight.IsActive());
}

TEST_F(Leftovers, TheIncomeRowLightsTheCurrentSource) {
    const SceneObject& row = Resources::Load<Template>("Hospital/UI/IncomeRow")->Instantiate();
    IncomePerSecs income(row);
    // Draws the row as one character for each slot: a space for a hidden slot, a star for one
    // whose image is enabled and a dash for one whose image is not.
    const auto looks = [&](int id, std::vector<int> ids) {
        income.SetData(id, std::move(ids));
        std::string slots;
        for (const auto& slot : row.Children()) {
            slots += !slot->IsActive() ? ' ' : slot->Require<Image>().Enabled() ? '*' : '-';
        }
        return slots;
    };
    EXPECT_EQ(looks(7, {5, 7}), "-*  ");
    // Five ids meet four slots, so the fifth is dropped, and each slot with the current id lights
    // up, not just the first. The row is reused, so slots hidden by the call before must show
    // again.
    EXPECT_EQ(looks(1, {1, 2, 3, 1, 1}), "*--*");
}

}  // namespace
