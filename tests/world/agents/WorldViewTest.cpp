/*
 * Plays the clinic through taps, waits and saved preferences and checks what the player sees:
 * tutorial fingers, department panels, tips, earnings texts, the door, cars in the street and the
 * change of worlds. Each test sets up its own game, mostly from Clinic with some preferences or
 * overrides, acts on it and reads the result from views, models or the log. Until runs the game
 * until a condition holds and returns the seconds that took, which many tests compare with an
 * expected duration. The game starts with 5 coins, and many sums below build on that.
 */
#include <set>

#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Label.h"
#include "framework/ObjectPool.h"
#include "framework/Send.h"
#include "framework/engine/CameraMgr.h"
#include "framework/engine/DebugMgr.h"
#include "shell/DataMgr.h"
#include "support/Files.h"
#include "support/Paths.h"
#include "world/agents/Cashier.h"
#include "world/agents/Clinic.h"
#include "world/agents/Customer.h"
#include "world/agents/Investor.h"
#include "world/view/BlockPanels.h"
#include "world/view/Door.h"
#include "world/view/FxEarnProxy.h"
#include "world/view/Producer.h"
#include "world/view/ProducerBlock.h"
#include "world/view/SeatTip.h"

using namespace engine;
using namespace K417Hospital;
using testing::AllOf, testing::ElementsAre, testing::Ge, testing::HasSubstr, testing::IsEmpty, testing::Le;
using enum ProducerType;

namespace {

// The button in the panel of an open department; a locked one shows ZumBlockLockArtView instead.
constexpr auto kLevelUp = "ZumBlockUnlockArtView.mFreeUpgrade.btnMain";
// One more than the 6 that the tutorial leaves behind after the first level-up.
const PrefMap kPastTutorial{{"Global_GuideLevel", 7}};

void TapAndWait(WorldGame& game, std::string_view target) {
    game.Tap(target);
    game.Wait(0.3s);
}

// The result follows the order of this list and not that of the screen, and ElementsAre depends on
// it. A finger on an owner that is not listed here goes unnoticed.
std::vector<std::string> ShownFingers(const WorldGame& game) {
    std::vector<std::string> owners;
    for (const char* owner : {"ProducerBlock", "ProducerBlock[1]", "ZumBlockLockArtView", "Producer", "Producer[1]",
                              "ZumBlockUnlockArtView"}) {
        if (game.Shows(std::string(owner) + ".mFinger")) owners.emplace_back(owner);
    }
    return owners;
}

/// The pharmacy's first patient has paid.
void WaitForTheFirstCoin(WorldGame& game) {
    // Needs a purse that is already empty, as it is after the 5 coins for the first department;
    // otherwise the wait would end at once. The extra frame lets the fingers react to the payment.
    game.Until([&] { return game.Coins() > 0; });
    game.Frame();
}

/// At the step of the first level: the department's finger leads to its panel, and the panel's to the level-up.
void FollowTheFingersToTheFirstLevel(WorldGame& game) {
    // The panel must be closed at this point, since a tap on the department of an open panel
    // closes it.
    TapAndWait(game, "ProducerBlock");
    EXPECT_THAT(ShownFingers(game), ElementsAre("ZumBlockUnlockArtView"));
    TapAndWait(game, kLevelUp);
    EXPECT_THAT(ShownFingers(game), IsEmpty());
}

TEST(Tutorial, OneFingerAtATimeLeadsToTheFirstLevel) {
    WorldGame game(Clinic());
    EXPECT_THAT(ShownFingers(game), ElementsAre("ProducerBlock"));
    TapAndWait(game, "ProducerBlock");
    EXPECT_THAT(ShownFingers(game), ElementsAre("ZumBlockLockArtView"));
    EXPECT_EQ(game.Text("ZumBlockLockArtView.mTxtUnlockedCost"), "5");
    TapAndWait(game, "ZumBlockLockArtView.mUnlockedBtn");
    EXPECT_THAT(ShownFingers(game), ElementsAre("Producer"));
    TapAndWait(game, "Producer");
    EXPECT_THAT(ShownFingers(game), IsEmpty());

    WaitForTheFirstCoin(game);
    EXPECT_THAT(ShownFingers(game), ElementsAre("ProducerBlock"));
    FollowTheFingersToTheFirstLevel(game);
    EXPECT_EQ(game.Text("ZumBlockUnlockArtView.mTxtLevel"), "Level 2");
    EXPECT_EQ(game.Coins(), 4);
}

TEST(Tutorial, AFingerLeadsBackToAPanelThatWasClosedTooSoon) {
    WorldGame game(Clinic());
    TapAndWait(game, "ProducerBlock");
    // A tap beside the panel closes it with nothing bought, so the step is not done and its finger
    // goes back to the department.
    game.Tap(Vec2(270, 250));
    EXPECT_THAT(ShownFingers(game), ElementsAre("ProducerBlock"));
    TapAndWait(game, "ProducerBlock");
    EXPECT_THAT(ShownFingers(game), ElementsAre("ZumBlockLockArtView"));
    TapAndWait(game, "ZumBlockLockArtView.mUnlockedBtn");
    TapAndWait(game, "Producer");

    WaitForTheFirstCoin(game);
    TapAndWait(game, "ProducerBlock");
    // Reopened while the panel is open: the step is kept but the open panel is not, so the finger
    // has to start from the department again.
    game.Reopen();
    EXPECT_THAT(ShownFingers(game), ElementsAre("ProducerBlock"));
    FollowTheFingersToTheFirstLevel(game);
    EXPECT_EQ(game.Pref("Global_GuideLevel"), PrefValue(6));
}

TEST(Tutorial, AllFingersOfAStepGoWhenOneIsFollowed) {
    WorldGame game(Clinic({{"Global_GuideLevel", 3}}));
    // With two departments unlocked the same step applies to two stations, and each shows a
    // finger. Following either must clear both.
    for (const ProducerType type : {A, B}) game.Model().BlockOfType(type).OnUnlock();
    EXPECT_THAT(ShownFingers(game), ElementsAre("Producer", "Producer[1]"));
    TapAndWait(game, "Producer");
    EXPECT_THAT(ShownFingers(game), IsEmpty());

    // Enough coins for a level in both departments, so the next step points at both as well.
    CoinMgr::Instance().AddCoin(1000);
    game.Frame();
    EXPECT_THAT(ShownFingers(game), ElementsAre("ProducerBlock", "ProducerBlock[1]"));
    TapAndWait(game, "ProducerBlock");
    EXPECT_THAT(ShownFingers(game), ElementsAre("ZumBlockUnlockArtView"));
}

TEST(Departments, ShowInTurnAndKeepOnePanelOpen) {
    WorldGame game(Clinic(kPastTutorial));
    EXPECT_TRUE(game.Shows("ProducerBlock.mLocked"));
    EXPECT_FALSE(game.Shows("ProducerBlock[1].mLocked"));
    TapAndWait(game, "ProducerBlock[1]");
    // Clicked directly as well, so that the result does not hang on the tap having met the block:
    // while the first department is locked, neither way opens the second one's panel.
    game.View().BlockOfType(B)->OnClicked();
    EXPECT_FALSE(game.Shows("ZumBlockLockArtView"));

    game.OpenDepartment(A);
    TapAndWait(game, "ProducerBlock[1]");
    EXPECT_EQ(game.Text("ZumBlockLockArtView.mTxtUnlockedCost"), "250");
    EXPECT_EQ(game.Show("ZumBlockLockArtView.mUnlockedBtn").interactable, false);
    // With the first 5 coins this makes exactly 250, so the button must come alive when the coins
    // equal the cost and not only when they exceed it.
    CoinMgr::Instance().AddCoin(245);
    game.Wait(0.3s);
    EXPECT_EQ(game.Show("ZumBlockLockArtView.mUnlockedBtn").interactable, true);
    EXPECT_TRUE(game.Shows("ProducerBlock.mUpgradeHint"));

    // Opening one department's panel closes the other's. The upgrade hint hides while its own
    // panel is open and returns once a second tap has closed it.
    TapAndWait(game, "ProducerBlock");
    EXPECT_FALSE(game.Shows("ZumBlockLockArtView"));
    EXPECT_TRUE(game.Shows("ZumBlockUnlockArtView"));
    EXPECT_FALSE(game.Shows("ProducerBlock.mUpgradeHint"));
    TapAndWait(game, "ProducerBlock");
    EXPECT_FALSE(game.Shows("ZumBlockUnlockArtView"));
    EXPECT_TRUE(game.Shows("ProducerBlock.mUpgradeHint"));

    TapAndWait(game, "Producer");
    EXPECT_TRUE(game.Shows("ZumBlockUnlockArtView")) << "an open station passes a tap on to its department";
    game.Tap(Vec2(270, 250));
    EXPECT_FALSE(game.Shows("ZumBlockUnlockArtView"));
}

/// A panel goes without the texts and stars that its templates lost, which are told as they load.
TEST(Departments, OpenAndLevelUpWithoutTheTextsThatTheirPanelsLost) {
    GameSetup setup = Clinic(kPastTutorial);
    std::string button = ReadFile(ShippedContent() / "Kit/CostButton.yaml");
    // The count is the length of the text searched for, 10 characters here and 11 for the stars
    // below. If a template no longer holds that text, find gives npos and replace throws, so the
    // test cannot pass unnoticed on an unchanged file.
    button.replace(button.find("name: Cost"), 10, "name: Price");
    std::string panel = ReadFile(ShippedContent() / "Hospital/World/LevelPanel.yaml");
    panel.replace(panel.find("name: Stars"), 11, "name: Star");
    setup.files.insert(setup.files.end(), {{"Kit/CostButton.yaml", button}, {"Hospital/World/LevelPanel.yaml", panel}});
    WorldGame game(setup);
    EXPECT_THAT(game.log.TakeErrors(),
                testing::Contains(testing::StartsWith("Hospital/World/UnlockPanel.yaml:4: there "
                                                      "is no object Cost; the default is used")));
    CoinMgr::Instance().AddCoin(1000);
    TapAndWait(game, "ProducerBlock");
    TapAndWait(game, "ZumBlockLockArtView.mUnlockedBtn");
    // The purchase must still go through although the button has lost its price text.
    EXPECT_TRUE(game.Model().BlockOfType(A).mIsUnlocked());

    TapAndWait(game, "ProducerBlock");
    TapAndWait(game, kLevelUp);
    EXPECT_EQ(game.Model().BlockOfType(A).mLevel(), 2);
    EXPECT_EQ(game.Text("ZumBlockUnlockArtView.mTxtName"), "Pharmacy");
    game.log.TakeErrors();
}

TEST(Departments, LevelTenBringsAStarAndAParcelAndTheTopLevelEndsIt) {
    WorldGame game(Clinic(kPastTutorial));
    game.MoveOn();  // The first world would ask for a rating.
    game.OpenDepartment(A);
    // Set just below the star, so that a single tap crosses level 10. The progress bar then reads
    // 9 / 10 = 0.9.
    game.Model().BlockOfType(A).SetLevel(9);
    CoinMgr::Instance().AddCoin(1000);
    TapAndWait(game, "ProducerBlock");
    // The panel stays open for the taps that follow, so this reference can be read before and
    // after the level-up. The inner child of each star is the part that lights up.
    const SceneObject& stars = *game.View().Object().GetInChildren<MVArt::ZumBlockUnlockArtView>()->mStarLevel;
    EXPECT_FALSE(stars.Child(0).Child(0).IsActive());
    EXPECT_FLOAT_EQ(*game.Show("ZumBlockUnlockArtView.mImgStarProgress").fill, 0.9f);

    game.Tap(kLevelUp);
    EXPECT_TRUE(stars.Child(0).Child(0).IsActive());
    EXPECT_FALSE(stars.Child(1).IsActive());
    EXPECT_TRUE(game.Shows("FxCoinProxy"));
    EXPECT_EQ(game.Text("ZumBlockUnlockArtView.mTxtName"), "Pharmacy");
    EXPECT_EQ(game.Text("ZumBlockUnlockArtView.mTxtUnitPrice"), "40");
    EXPECT_EQ(game.Text("ZumBlockUnlockArtView.mTxtTime"), "5s");

    // Level 10 also brings a second station, which cannot be used until it is tapped.
    EXPECT_FALSE(game.All<Producer>().at(1)->CanUsed());
    TapAndWait(game, "Producer[1]");
    EXPECT_TRUE(game.All<Producer>().at(1)->CanUsed());

    // Two more levels lead from 10 to 12, the top. There the price gives way to Max, and the
    // button and the hint are switched off although coins may be left.
    for (int level = 11; level <= 12; ++level) TapAndWait(game, kLevelUp);
    EXPECT_EQ(game.Text("ZumBlockUnlockArtView.mFreeUpgrade.txtCost"), "Max");
    EXPECT_EQ(game.Show(kLevelUp).interactable, false);
    EXPECT_FALSE(game.Shows("ProducerBlock.mUpgradeHint"));
}

TEST(Departments, AnAdLevelsOnlyWhatWasPressedAndStillCanBe) {
    // Each action runs while the ad for the second department is on screen. The level to expect is
    // 2 if the department can still rise, 12 if it has reached the top meanwhile, and 1 if the
    // world was left, because the department of the same type in the new world did not earn the
    // reward.
    const struct {
        const char* meanwhile;
        void (*action)(WorldGame&);
        int level;
    } cases[] = {
        {"nothing", [](WorldGame&) {}, 2},
        {"another panel", [](WorldGame& game) { game.View().BlockOfType(A)->OnClicked(); }, 2},
        {"the top level", [](WorldGame& game) { game.Model().BlockOfType(B).SetLevel(12); }, 12},
        {"another world", [](WorldGame& game) { game.MoveOn(), game.OpenDepartment(B); }, 1},
    };
    for (const auto& [meanwhile, action, level] : cases) {
        SCOPED_TRACE(meanwhile);
        WorldGame game(Clinic(kPastTutorial, true));
        for (const ProducerType type : {A, B}) game.Model().BlockOfType(type).OnUnlock();
        game.Reopen();  // The very first run offers no ads at first.
        game.Wait(2s);
        TapAndWait(game, "ProducerBlock[1]");
        TapAndWait(game, kLevelUp);
        // Without an ad on screen the action would not come in between, and the case would prove
        // nothing.
        ASSERT_TRUE(game.Shows("AdCard"));
        action(game);
        game.Wait(6s);
        EXPECT_EQ(game.Model().BlockOfType(B).mLevel(), level);
        // The first department must stay as it was, even when its panel is the open one as the ad
        // ends. The coins stay at 5 because the ad pays for the level.
        EXPECT_EQ(game.Model().BlockOfType(A).mLevel(), 1);
        EXPECT_EQ(game.Coins(), 5);
    }
}

TEST(Tips, PileUpUntilTappedAndStayBehindWithTheirWorld) {
    WorldGame game(Clinic(kPastTutorial));
    game.OpenDepartment(B);
    // Three tips of 21 join in one pile of 63, and 5 + 63 = 68. Coins are a floating-point sum,
    // hence the tolerance below.
    for (int tip = 0; tip < 3; ++tip) game.First<Producer>().CreateTip();
    EXPECT_EQ(game.Text("SeatTip.mTxtTip"), "63");
    game.Tap("SeatTip");
    EXPECT_NEAR(game.Coins(), 68, 1e-4);
    EXPECT_EQ(game.Text("FxEarnProxy.txtEarn"), "+63");
    EXPECT_FALSE(game.Shows("SeatTip"));

    game.First<Producer>().CreateTip();
    // A tapped pile is spent: the next tip starts again at 21 and does not continue to 84.
    EXPECT_EQ(game.Text("SeatTip.mTxtTip"), "21");
    game.MoveOn();
    game.OpenDepartment(B);
    EXPECT_FALSE(game.Shows("SeatTip"));
    EXPECT_FALSE(game.Shows("FxEarnProxy"));
}

TEST(Tips, AndTheCameraAreOutOfReachBeneathAnAd) {
    WorldGame game(Clinic(kPastTutorial, true));
    game.OpenDepartment(B);
    game.First<Producer>().CreateTip();
    game.Wait(2s);
    auto& camera = Veltrix::CameraMgr::Instance();
    // The limits are widened so that the camera has room to move. Within narrow limits it could
    // stay put under the ad for the wrong reason, and the drag at the end might not move it
    // either.
    camera.CameraLowest = Vec3(-9);
    camera.CameraHighest = Vec3(9);
    const Vec3 resting = camera.mCameraTargetPos;
    // Holds only while the camera rests, which is why the last tap on the pile comes before the
    // last drag.
    const Vec2 pile = camera.Camera().WorldToScreen(game.First<SeatTip>().Object().Position());

    DataMgr::Instance().ShowRewardAD(CommonAdType::CommonAD_Spin, [] {});
    game.Tap(pile);
    game.Drag({100, 400}, {400, 600});
    game.Wait(6s);
    EXPECT_TRUE(game.Shows("SeatTip"));
    EXPECT_EQ(camera.mCameraTargetPos, resting);

    // The same tap and drag are repeated after the ad. That they work now shows that it was the ad
    // that kept them out before.
    game.Tap(pile);
    EXPECT_FALSE(game.Shows("SeatTip"));
    game.Drag({100, 400}, {400, 600});
    EXPECT_NE(camera.mCameraTargetPos, resting);
}

TEST(Tips, AreLeftOnlyWithThePerk) {
    // The two runs differ in nothing but the perk, so a pile after five minutes can only be due to
    // it.
    for (const bool perk : {false, true}) {
        WorldGame game(Clinic({{"Vault_TipChance_Unlocked", perk}, {"Vault_TipChance_Level", perk ? 10 : 0}}));
        game.OpenDepartment(A);
        game.Wait(5min);
        EXPECT_EQ(game.Shows("SeatTip"), perk);
    }
}

TEST(EarnTexts, ShowEachPaymentForTwoSecondsUnlessSwitchedOff) {
    for (const bool withDecimals : {false, true}) {
        SCOPED_TRACE(withDecimals);
        GameSetup setup = Clinic(kPastTutorial);
        setup.overrides.emplace_back(fmt::format("DataMgr.mShowDecimal={}", withDecimals));
        WorldGame game(setup);
        // One value for each rule: 12345 is shortened to 12.3K either way, 7.5 is rounded to 8
        // when decimals are off, and 7 is written without a decimal part even when they are on.
        for (const double gain : {12'345.0, 7.5, 7.0}) game.View().ShowEarn(Vec3(0), gain);
        std::set<std::string> texts;
        // The texts are all asked for at the same point yet must appear in three places, or they
        // would cover one another. Tuples are used because a set needs an order.
        std::set<std::tuple<float, float, float>> places;
        for (const FxEarnProxy* text : game.All<FxEarnProxy>()) {
            texts.insert(text->txtEarn->Text());
            const Vec3 place = text->Object().Position();
            places.emplace(place.x, place.y, place.z);
        }
        const std::set<std::string> wanted =
            withDecimals ? std::set<std::string>{"+12.3K", "+7.5", "+7"} : std::set<std::string>{"+12.3K", "+8", "+7"};
        EXPECT_EQ(texts, wanted);
        EXPECT_EQ(places.size(), 3u);
        // The two waits close in on the two seconds from both sides: at 1.9 all texts are there,
        // at 2.1 none.
        game.Wait(1.9s);
        EXPECT_EQ(game.All<FxEarnProxy>().size(), 3u);
        game.Wait(0.2s);
        EXPECT_THAT(game.All<FxEarnProxy>(), IsEmpty());
    }

    GameSetup setup = Clinic(kPastTutorial);
    setup.overrides.emplace_back("DataMgr.mIsShowFlyTxt=false");
    WorldGame game(setup);
    game.OpenDepartment(A);
    // Waits for a payment beyond the first 5 coins; without one the absence of texts would mean
    // nothing.
    game.Until([&] { return game.Coins() > 5; });
    EXPECT_THAT(game.All<FxEarnProxy>(), IsEmpty());
}

TEST(EarnTexts, AreListedOnceThoughThePoolHandsOneOutAgain) {
    WorldGame game(Clinic(kPastTutorial));
    game.View().ShowEarn(Vec3(0), 5);
    FxEarnProxy& text = game.First<FxEarnProxy>();
    // Returned to the pool behind the view's back, so the view may still list this text when the
    // pool hands it out again. The assertion on the address makes sure that it really is the same
    // object, since with a fresh one the count would not test this.
    ObjectPool::Instance().Recycle(text.Object());
    game.View().ShowEarn(Vec3(0), 6);
    ASSERT_EQ(&game.First<FxEarnProxy>(), &text);
    EXPECT_EQ(game.View().EarnTextCount(), 1u);
    game.Wait(2.1s);
    EXPECT_EQ(game.View().EarnTextCount(), 0u);
}

TEST(Door, OpensForAPatientHoldsAndClosesBehindThem) {
    WorldGame game(Clinic());
    const Door& door = game.First<Door>();
    const SceneObject& leaf = door.Object().Child(0);
    // A bare object with a collider and no agent, so the layer alone decides whether the door
    // opens for it.
    auto& stranger = SceneObject::Create("Stranger");
    stranger.Add<BoxCollider>();
    game.Wait(10s);
    EXPECT_EQ(door.mAniTime(), 0);

    // On its first layer the stranger can stand in the doorway and the door stays shut. The change
    // of layer below, with nothing moved, opens it.
    stranger.SetPosition(door.Object().Position());
    game.Wait(1s);
    EXPECT_EQ(door.mAniTime(), 0);
    stranger.SetLayer(WorldLayer::kPeople);
    // The door is fully open when its time reaches 0.5, and it holds there for as long as someone
    // stands in it.
    EXPECT_NEAR(game.Until([&] { return door.mAniTime() >= 0.5f; }), 0.5, 0.02);
    game.Wait(3s);
    EXPECT_NEAR(leaf.LocalPosition().x, 1, 0.01);

    // Someone who comes while it closes winds it back.
    stranger.SetActive(false);
    // The time goes on rising while the door closes: after 0.6 s it is about 1.1. Winding back to
    // 0.5 then takes the same 0.6 s again.
    game.Wait(0.6s);
    stranger.SetActive(true);
    EXPECT_NEAR(game.Until([&] { return door.mAniTime() <= 0.5f; }), 0.6, 0.04);
    stranger.SetActive(false);
    // From 0.5 the closing takes about a second, after which the time starts over at 0. So 0 means
    // shut and not merely early in the movement.
    EXPECT_NEAR(game.Until([&] { return door.mAniTime() == 0; }), 1, 0.06);
    EXPECT_NEAR(leaf.LocalPosition().x, 0, 0.01);
}

TEST(Street, CarsPassOneAtATimeFacingTheWayTheyGo) {
    WorldGame game(Clinic());
    // Only the view's last child is looked at, so this finds a car as long as nothing is added to
    // the view after it.
    const auto car = [&]() -> const SceneObject* {
        const SceneObject& last = *game.View().Object().Children().back();
        return last.Name().starts_with("Car_") ? &last : nullptr;
    };
    std::set<float> starts;
    for (int i = 0; i < 10; ++i) {
        // The gap is between 2.5 and 10 seconds; the small surplus allows for the frame in which
        // the car is noticed.
        EXPECT_THAT(game.Until(car), AllOf(Ge(2.5), Le(10.02)));
        const float start = car()->Position().z;
        starts.insert(start);
        // A car that starts at z 2 faces -1 and one that starts at -2 faces 1, so both drive
        // towards the middle and out at the other end.
        EXPECT_NEAR(car()->Forward().z, start > 0 ? -1 : 1, 1e-4);
        EXPECT_NEAR(game.Until([&] { return !car(); }), 4, 0.04);
    }
    // Ten cars must use both ends of the street and no other place.
    EXPECT_THAT(starts, ElementsAre(-2, 2));
}

TEST(Street, TheGapAfterACarIsTheOneDrawnOnItsLastFrame) {
    WorldGame game(Clinic());
    const auto car = [&] { return game.View().Object().Children().back()->Name().starts_with("Car_"); };
    for (int i = 0; i < 3; ++i) {
        game.Until(car);
        std::set<float> drawn;
        float last = 0;
        // The interval is read before the check for the car, so the poll that finds it gone still
        // records its value. That last value, and none of the earlier ones, must be the length of
        // the gap that follows.
        game.Until([&] {
            last = game.View().mCarIntervalTime();
            drawn.insert(last);
            return !car();
        });
        EXPECT_GT(drawn.size(), 100u) << "one for each frame of the drive";
        EXPECT_NEAR(game.Until(car), last, 0.02);
    }
}

TEST(WorldView, BeatsEveryHalfSecond) {
    WorldGame game(Clinic());
    const Veltrix::CountDown& beat = *GameViewMgr::Instance().mCountDown;
    EXPECT_EQ(beat.mTargetTime, 0.5f);
    // Starts measuring just after a beat. A quarter of a second later the time is 0.25; another
    // 0.3 makes 0.55, which is 0.05 into the next beat.
    game.Until([&] { return beat.mCurTime < 0.01f; });
    game.Wait(0.25s);
    EXPECT_NEAR(beat.mCurTime, 0.25, 0.02);
    game.Wait(0.3s);
    EXPECT_NEAR(beat.mCurTime, 0.05, 0.02);
}

TEST(Taps, DoNothingBeforeTheWorldIsBuilt) {
    WorldGame game(Clinic());
    game.Restart();
    // The press is queued directly and a single frame is run, so that it arrives before the world
    // is there. The assertion below confirms that it did.
    Input::Current().QueueMove({270, 480});
    Input::Current().QueueButton(true);
    game.Frame();
    ASSERT_FALSE(game.Shows("Factory"));
    EXPECT_THAT(game.log.TakeErrors(), IsEmpty());
}

/// Moves on late in a frame, after the agents have queued their end-of-frame work.
void MoveOnWhen(WorldGame& game, const std::function<bool()>& due) {
    // The world is remembered by value, and each callback compares it before it asks for the
    // moment. A callback left over from an earlier poll therefore does nothing once the world has
    // changed, and the game moves on only once. The references to the game and the condition must
    // outlive the callbacks.
    const int world = game.Model().mRefFactoryID();
    game.Until([&] {
        if (game.Model().mRefFactoryID() != world) return true;
        GameViewMgr::Instance().CallAfter(0, [&game, &due, world] {
            if (game.Model().mRefFactoryID() == world && due()) game.MoveOn();
        });
        return false;
    });
}

TEST(MovingOn, IsSafeWithAgentsInAnyState) {
    WorldGame game(Clinic(kPastTutorial));
    std::vector<std::function<bool()>> moments;
    // The arguments only carry the types: the pointer is null and is never used, and the state's
    // value is ignored. Each state but None becomes a moment that is due when at least one agent
    // of the type is in it.
    const auto addMomentsOf = [&]<class T, class State>(T*, State) {
        for (const State state : EnumValues<State>()) {
            if (state == State::None) continue;
            moments.emplace_back(
                [&game, state] { return std::ranges::count(game.All<T>(), state, &T::RecordedState) > 0; });
        }
    };
    addMomentsOf(static_cast<Customer*>(nullptr), CustomerState{});
    addMomentsOf(static_cast<Cashier*>(nullptr), CashierState{});

    for (const auto& moment : moments) {
        // The rounds build on each other: every one fills the world that the last one moved to, so
        // departments and people have to be set up again.
        for (const ProducerType type : {A, E}) game.OpenDepartment(type);
        game.Add(RobotType::Customer, 4);
        game.Add(RobotType::Cashier);
        game.First<Investor>().GoToTarget();
        MoveOnWhen(game, moment);

        // What belongs to the old world is gone, and the new one starts with one cashier, an idle
        // investor and 5 coins, whatever the agents were doing.
        EXPECT_THAT(game.All<Customer>(), IsEmpty());
        EXPECT_THAT(game.All<Producer>(), IsEmpty());
        EXPECT_EQ(game.All<Cashier>().size(), 1u);
        EXPECT_EQ(game.First<Investor>().RecordedState(), InvestorState::Idle);
        EXPECT_EQ(game.Coins(), 5);
    }
    game.OpenDepartment(A);
    // After all those moves the game must still earn: 35 is the first 5 coins plus 30 of income.
    game.Until([&] { return game.Coins() == 35; });
}

TEST(MovingOn, BindingTheSameWorldAgainDoublesNobodyAndCutsNoTreatmentShort) {
    constexpr double kWardSecs = 10;
    WorldGame game(Clinic());
    game.OpenDepartment(B);
    const Cashier& nurse = game.UntilIn<Cashier>(CashierState::Serve);
    const Customer& patient = game.UntilIn<Customer>(CustomerState::Serve);
    game.Wait(2s);
    // Counted after the wait and compared right after the message, with no frame in between in
    // which another patient could arrive.
    const std::size_t patients = game.All<Customer>().size();
    ASSERT_GE(patients, 2u) << "one is treated and one waits";

    // Announces a change of world although the world is the same, so the view binds again to what
    // it already shows.
    Veltrix::Send::SendMsg(Veltrix::SendType::FactoryChange);
    EXPECT_EQ(game.All<Cashier>().size(), 1u);
    EXPECT_EQ(game.All<Producer>().size(), 1u);
    EXPECT_EQ(game.All<Customer>().size(), patients);
    EXPECT_EQ(patient.RecordedState(), CustomerState::Serve);
    EXPECT_EQ(nurse.RecordedState(), CashierState::Serve);
    // Two of the ten seconds have passed, so payment is due after 8 more. A treatment that started
    // over would take 10, well outside the tolerance. The 405 coins are the first 5 and a fee of
    // 400.
    EXPECT_NEAR(game.Until([&] { return game.Coins() == 405; }), kWardSecs - 2, 0.1);
}

/// Each is lost, or is no more than an empty object: the world without its view is one such.
TEST(MissingTemplates, AreLoggedAndSkipped) {
    const std::pair<std::string, std::string> templates[] = {
        {"Factory/Clinic", ""}, {"Factory/Clinic", "{}"}, {"Producer/Cot", ""},
        {"Agent/Customer", ""}, {"Agent/Cashier", ""},    {"Car/Car_1", ""},
    };
    for (const auto& [name, text] : templates) {
        SCOPED_TRACE(name + ": " + text);
        GameSetup setup = Clinic();
        setup.files.emplace_back("Hospital/" + name + ".yaml", text);
        WorldGame game(setup);
        // The department is opened in the model even if the world has no view, and the tap and the
        // long wait then give every kind of agent and the cars time to ask for the lost template.
        game.OpenDepartment(A);
        game.Tap(Vec2(270, 250));
        game.Wait(3min);
        // With no world to send it to, the developer's investor stays at home.
        for (const auto& command : Veltrix::DebugMgr::Instance().Commands()) {
            if (command.name == "投资人") command.action();
        }
        // A world that cannot be shown is told on the splash as well, and one that cannot serve says so.
        const std::vector<std::string> errors = game.log.TakeErrors();
        // Every error must name the lost template, so a failure that merely follows from it and
        // complains of something else is caught. The exact count also shows that the error is not
        // repeated each time the template is wanted.
        EXPECT_THAT(errors, testing::Each(HasSubstr(name)));
        EXPECT_EQ(errors.size(), name.starts_with("Car/") ? 1u : 2u);
    }
}

}  // namespace
