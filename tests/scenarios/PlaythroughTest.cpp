/*
 * Plays the game from a fresh start through the autoplayer and checks its pace against bounds in
 * minutes. The tests share no state, since each builds its own Game. Within a test the steps build
 * on one another: every call to the autoplayer carries on from where the last left the game.
 */
#include "playtest/Autoplayer.h"
#include "support/Game.h"

using playtest::Autoplayer;

namespace {

constexpr double kMinute = 60;

TEST(Playthrough, TheFirstPatientPaysSoonAndWorldBIsMinutesAway) {
    Game game;
    for (const char* target : {"ProducerBlock", "ZumBlockLockArtView.mUnlockedBtn", "Producer"}) {
        game.Tap(target);
        game.Wait(0.5s);
    }
    // The three taps have taken 1.5 s by now, so the first coins must come between 1.5 s and 40.5
    // s.
    EXPECT_EQ(game.Text("CoinArtWin.mTxtCoin"), "0");
    game.Wait(39s);
    EXPECT_NE(game.Text("CoinArtWin.mTxtCoin"), "0");

    const playtest::AutoplayReport report = Autoplayer::PlayToNextWorld(game);
    EXPECT_EQ(report.world, 2);
    EXPECT_GE(game.Statistics().gameSeconds, 6 * kMinute);
    EXPECT_LE(game.Statistics().gameSeconds, 12 * kMinute);
    EXPECT_EQ(game.Pref("Global_GuideLevel"), engine::PrefValue(6));
    EXPECT_EQ(game.Pref("Global_AdRewardCount"), std::nullopt);
}

TEST(Playthrough, GoesOnAfterARestartWhateverWindowsAreOpen) {
    Game game;
    Autoplayer::PlayFor(game, 4min);
    game.Reopen(1h);
    game.Wait(2s);
    // Without this window the rest would prove nothing about playing on past it, so the test stops
    // here.
    ASSERT_TRUE(game.IsOpen("OfflineWindow"));
    game.Open("SettingsWindow");
    EXPECT_EQ(Autoplayer::PlayToNextWorld(game).world, 2);
}

TEST(Marathon, TheWholeLoopKeepsItsPace) {
    struct Leg {
        int arrivesIn;
        double leastMinutes;
        double mostMinutes;
        double longestWaitMinutes;
    };
    Game game({.fps = 20});
    // Only the first element names Leg: the loop deduces its type from that one. The legs run in
    // order in one game, 341 to 572 minutes in all, and the last leads back to world 1.
    for (const Leg leg : {Leg{2, 6, 12, 3}, {3, 20, 35, 3}, {4, 45, 75, 3}, {5, 90, 150, 3}, {1, 180, 300, 5}}) {
        SCOPED_TRACE(leg.arrivesIn);
        const playtest::AutoplayReport report = Autoplayer::PlayToNextWorld(game);
        EXPECT_EQ(report.world, leg.arrivesIn);
        EXPECT_GE(report.seconds, leg.leastMinutes * kMinute);
        EXPECT_LE(report.seconds, leg.mostMinutes * kMinute);
        EXPECT_LE(report.longestWait, leg.longestWaitMinutes * kMinute);
    }
    EXPECT_EQ(game.Text("CoinArtWin.mTxtDiamond"), "84");

    Autoplayer::PlayFor(game, 2min);
    EXPECT_GT(std::get<std::int64_t>(game.Pref("Fac_1_ProducerBlock_A_LV").value()), 1);
    EXPECT_EQ(game.log.Count("no path"), 0);
}

}  // namespace
