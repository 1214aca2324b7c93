/*
 * Follows the flying reward from its arrival on the overlay to the grant in its window. Some tests
 * let the game's clock bring the flyer; the rest call it with OpenFly, catch it and go on in the
 * reward window or at the HUD button left after declining. The kinds on offer come from a setting,
 * so a test that lists a single kind knows what it will catch. Managers and windows are reached
 * through their Instance, hence every case starts a game of its own.
 */
#include "economy/Practice.h"
#include "economy/buffs/BufferMgr.h"
#include "economy/fly/FlyMgr.h"
#include "economy/fly/FlyRewardWindow.h"
#include "economy/fly/FlyWrapperWindow.h"
#include "engine/core/Time.h"

using namespace engine;
using enum FlyRewardType;
using testing::AllOf, testing::ElementsAre, testing::Ge, testing::Le;

namespace {

constexpr std::string_view kFlyer = "FlyWrapperArtWin.btnReward";

GameSetup Offering(std::string_view kinds) {
    return {.overrides = {fmt::format("DataMgr.FlyRewardTypes=[{}]", kinds)}};
}

const MVArt::FlyWrapperArtWin& Overlay() {
    return FlyWrapperWindow::Instance().Object().Require<MVArt::FlyWrapperArtWin>();
}

// OpenFly spares the test the minute's wait, and the two seconds let the flyer come within reach
// before the press.
void CatchFlyer(Practice& game) {
    FlyMgr::Instance().OpenFly();
    game.Wait(2s);
    game.Press(kFlyer);
}

/// Seconds until the flyer is there, or gone; it gives up after 200.
double TimeUntilFlyer(Game& game, bool shown) {
    // Measured on the game's clock in steps of 0.1 s, so a result can be late by about a step. A
    // result of 200 or more means that the change never came.
    const double start = Time::Now();
    while (game.Shows(kFlyer) != shown && Time::Now() < start + 200) game.Wait(0.1s);
    return Time::Now() - start;
}

TEST(Flyer, ComesAfterAMinuteOfReadyAdsAndLeavesAfterHalfAMinute) {
    Game game;
    // The three measurements follow on from each other in one game: the second starts at the
    // arrival, the third at the departure.
    EXPECT_NEAR(TimeUntilFlyer(game, true), 60.5, 0.5);
    EXPECT_NEAR(TimeUntilFlyer(game, false), 32, 0.2);
    EXPECT_NEAR(TimeUntilFlyer(game, true), 60, 0.2);
}

TEST(Flyer, StaysAwayWithNoAdOrNothingToOffer) {
    // AddHero alone counts as nothing to offer here, as no hero has been registered with the game.
    for (const char* setting : {"LocalServices.ads=no-fill", "DataMgr.FlyRewardTypes=[AddHero]"}) {
        Game game({.overrides = {setting}});
        EXPECT_GE(TimeUntilFlyer(game, true), 200) << setting;
        EXPECT_FALSE(FlyMgr::Instance().IsShowFly);
    }
}

TEST(Flyer, RoamsFromSideToSideWithinTheScreen) {
    Game game;
    FlyMgr::Instance().OpenFly();
    game.Wait(2s);
    Vec3 least(0), most(0);
    // 275 steps of 0.1 s after the first 2 s make 29.5 s, which ends before the flyer's stay of
    // about 32 s does.
    for (int i = 0; i < 275; ++i) {
        game.Wait(0.1s);
        least = glm::min(least, Overlay().mFlyRewardTrans->Position());
        most = glm::max(most, Overlay().mFlyRewardTrans->Position());
    }
    // Both bounds start from 0, so this is the farthest reach from the middle, to whichever side
    // it was.
    EXPECT_NEAR(std::max(-least.x, most.x), 2, 0.3);
    EXPECT_THAT(std::max(-least.y, most.y), AllOf(Ge(3), Le(4.2)));
}

TEST(Flyer, ACaughtOneIsGoneForGood) {
    Practice game;
    CatchFlyer(game);
    // Forty seconds outlast a whole stay but end before the next flyer is due. An x of 4 lies well
    // beyond the 2 or so that a roaming one reaches.
    for (int i = 0; i < 40; ++i) {
        ASSERT_FALSE(game.Shows(kFlyer));
        ASSERT_NEAR(Overlay().mFlyRewardTrans->Position().x, 4, 1e-3);
        game.Wait(1s);
    }
}

TEST(Flyer, OffersNoBuffThatIsRunning) {
    Game game(Offering("AddHero, AutoCollect, Boost, Coin, Profit"));
    const FlyMgr& flyers = FlyMgr::Instance();
    EXPECT_THAT(flyers.KindsOnOffer(), ElementsAre(AutoCollect, Boost, Coin, Profit));
    BufferMgr::Instance().OpenBoost();
    EXPECT_THAT(flyers.KindsOnOffer(), ElementsAre(AutoCollect, Coin, Profit));
    BufferMgr::Instance().OpenProfitBuff(60);
    BufferMgr::Instance().OpenAutoCollect();
    // Coin is no lasting buff, so it stays on offer whatever is running.
    EXPECT_THAT(flyers.KindsOnOffer(), ElementsAre(Coin));
}

TEST(FlyReward, EachKindShowsAndGrantsItsOwn) {
    const struct {
        std::string kind, title, desc, icon;
        bool (*granted)();
    } cases[] = {
        {"Boost", "Boost", "SPEED UP FOR 60 SEC!", "boost", [] { return Practice::World().mSpeedMulti() == 2; }},
        {"Profit", "Profit", "PROFIT X2 For 60 SEC!", "profit-x2",
         [] { return Practice::Pharmacy().UnitPrice() == 20; }},
        {"AutoCollect", "Auto Collect", "Auto Collect", "auto-collect",
         [] { return BufferMgr::Instance().AutoCollectOpen(); }},
        {"Coin", "Free Cash", "A donation for your hospital!", "coins-2",
         [] { return CoinMgr::Instance().mCoin() > 5; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        Practice game(Offering(c.kind));
        CatchFlyer(game);
        for (const auto& model : Overlay().rewardModelContainer->Children()) {
            EXPECT_EQ(model->ActiveSelf(), model->Name() == c.kind);
        }
        const auto& art = FlyRewardWindow::Instance().Object().Require<MVArt::FlyRewardArtWin>();
        EXPECT_EQ(art.txtTitle->Text(), c.title);
        EXPECT_EQ(art.txtDesc->Text(), c.desc);
        EXPECT_EQ(art.imgIcon->GetSprite()->path, "Hospital/RefTextures/" + c.icon);
        EXPECT_EQ(art.txtReward->IsActive(), c.kind == "Coin");

        // Asked before the ad as well, so that a condition which already held cannot pass for a
        // grant.
        EXPECT_FALSE(c.granted());
        game.WatchAd("FlyRewardArtWin.btnSumit");
        EXPECT_TRUE(c.granted());
        EXPECT_EQ(game.log.Count("commonAdType:CommonAD_Fly_" + c.kind), 1);
        EXPECT_FALSE(game.IsOpen("FlyRewardWindow"));
    }
}

TEST(FlyReward, DeclinedCoinsCanStillBeHadFromTheHudAndPayWhatIsShown) {
    Practice game(Offering("Coin"));
    CatchFlyer(game);
    game.Press("FlyRewardArtWin.btnClose");
    game.Press("ZumMainArtWin.btnCoins.btnMain");
    const double shown = std::stod(game.Text("FlyRewardArtWin.txtReward"));
    game.WatchAd("FlyRewardArtWin.btnSumit");
    // The label may be rounded, so the gain need only lie within 0.5 of it, and within the range
    // that the reward is drawn from.
    EXPECT_THAT(game.TakeGain(), AllOf(Ge(12.6), Le(18.9), testing::DoubleNear(shown, 0.5)));
    EXPECT_FALSE(game.Shows("ZumMainArtWin.btnCoins"));
}

TEST(FlyReward, TheSecondChanceLastsFifteenSecondsAndIsNotExtended) {
    Practice game(Offering("Profit"));
    CatchFlyer(game);
    game.Tap("FlyRewardArtWin.btnClose");
    game.Wait(14.5s);
    // Asked for again at 14.5 s, the button must still go at 15: the look at 15.5 s would find it
    // there had the time started over.
    FlyMgr::Instance().OpenFlyBtn(Profit);
    EXPECT_TRUE(game.Shows("ZumMainArtWin.btnProfit"));
    game.Wait(1s);
    EXPECT_FALSE(game.Shows("ZumMainArtWin.btnProfit"));

    FlyMgr::Instance().OpenFlyBtn(AddHero);
    EXPECT_FALSE(FlyMgr::Instance().mFlyBtnLogics.at(AddHero).IsShowFlyBtn());
}

TEST(FlyReward, AHeroTurnsInPlaceOfTheIconUntilTheWindowCloses) {
    // Declared before the game, so that it outlives the game that holds it as its hero.
    struct : IModeHero {
        int CurMaxHeroLevel() const override { return 1; }
        std::string CurMaxHeroShowTemplate() const override { return "Hospital/UI/FlyerGift"; }
    } heroes;
    Practice game;
    FactoryMgr::Instance().RegHero(heroes);
    FlyRewardWindow& window = FlyRewardWindow::Instance();
    window.OpenWindow(AddHero);
    window.ShowHeroModel();
    game.Wait(1.25s);
    const SceneObject& hero = window.Object().Require<MVArt::FlyRewardArtWin>().mContainerOfHeroModel->Child(0);
    // A quarter turn in 1.25 s is 72 degrees a second.
    EXPECT_NEAR(hero.LocalEuler().y, 90, 2);
    EXPECT_FALSE(game.Shows("FlyRewardArtWin.imgIcon"));
    game.Press("FlyRewardArtWin.btnClose");
    // The reference was taken before the close, since afterwards the model is no longer a child to
    // be found in the window.
    EXPECT_FALSE(hero.IsUnder(window.Object()));
}

}  // namespace
