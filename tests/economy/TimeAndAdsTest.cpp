/*
 * Checks what the game does with time and with ads: offline pay, play time, repeated actions, the
 * rating request, ad-free periods and interstitials. The tests move a simulated clock with Wait,
 * Away and Reopen, then compare coins, saved preferences and open windows. Income stands still in
 * Practice, so coins come only from rewards and can be worked out from 0.21 a second. Coming back
 * from an absence already pays a share, so tests of a later reward call TakeGain first to clear
 * it.
 */
#include "economy/Practice.h"
#include "economy/ads/AdTriggerMgr.h"
#include "economy/ads/NoAdMgr.h"
#include "economy/rate/RateMgr.h"
#include "economy/time/AutoMgr.h"
#include "economy/time/PlayTimeMgr.h"
#include "shell/DataMgr.h"
#include "shell/events/EconomyEvents.h"
#include "support/Files.h"
#include "support/Paths.h"

using namespace engine;
using enum CommonAdType;

namespace {

/// The game has been opened before, so the first interstitial is due after a minute.
const PrefMap kSeasoned{{"AD_IS_FIRST_OPEN", -1}};

// The extra time lets the offline window open before a test reads or taps it.
void ComeBackAfter(Practice& game, playtest::Duration absence) {
    game.Away(absence);
    game.Wait(1.5s);
}

TEST(Offline, PaysATenthOfTheIncomeUpToTheCap) {
    const struct {
        PrefMap save;
        playtest::Duration away;
        double coins;
        std::string progress, base;
    } cases[] = {
        {{}, 60s, 1.26, "<no text>", "<no text>"},
        {{}, 61s, 1.281, "1min/5min", "13"},
        {{}, 2h, 6.3, "5min/5min", "63"},
        {{}, -1h, 0, "<no text>", "<no text>"},
        {Perk("OfflineTimeMulti", 1), 2h, 8.19, "6min/6min", "82"},
        {Perk("OfflineValMulti", 1), 2h, 7.56, "5min/5min", "63"},
    };
    // The time perk raises the cap to 390 s: 390 * 0.021 = 8.19, shown as 6 whole minutes. The
    // value perk raises only the pay, 6.3 * 1.2 = 7.56, and leaves the base at 63.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.coins);
        Practice game({.save = c.save});
        ComeBackAfter(game, c.away);
        EXPECT_NEAR(game.TakeGain(), c.coins, 1e-4);
        EXPECT_EQ(game.Text("OfflineArtWin.mTxtSecProgress"), c.progress);
        EXPECT_EQ(game.Text("OfflineArtWin.txtCount"), c.base);
    }
}

TEST(Offline, TimeBetweenRunsIsPaidOnce) {
    Practice game;
    game.Reopen(100s);
    game.Wait(1s);
    EXPECT_NEAR(game.TakeGain(), 2.1, 1e-4);
    // The bar shows the share of the cap: 100 of 300 seconds.
    EXPECT_NEAR(*game.Show("OfflineArtWin.mImgSecProgress").fill, 0.333, 0.001);
    EXPECT_TRUE(game.Shows("OfflineArtWin.btnAD")) << "the first ad has to load before the offer opens";
    // A restart with no time in between must not pay the 100 seconds again.
    game.Reopen();
    game.Wait(1s);
    EXPECT_NEAR(game.TakeGain(), 0, 1e-9);
}

TEST(Offline, AHospitalWithNoIncomeGetsNoOffer) {
    Game game;
    // Without income not even the time of leaving is on record, so there is no absence to pay for.
    // The 5 coins below are what the game began with.
    EXPECT_EQ(game.Pref("Global_LastTime"), std::nullopt);
    game.Away(2h);
    game.Wait(2s);
    EXPECT_FALSE(game.IsOpen("OfflineWindow"));
    EXPECT_EQ(CoinMgr::Instance().mCoin(), 5);
}

TEST(Offline, AnAdPaysTwiceAndDiamondsThreeTimesTheBase) {
    Practice game;
    ComeBackAfter(game, 1h);
    // Drops the tenth paid on return, so that the sums below are the offer's alone. Its base is
    // the capped 300 * 0.21 = 63.
    game.TakeGain();
    game.Press("OfflineArtWin.btnAD");
    // A skipped ad pays nothing and leaves the offer open for another try.
    game.Press("AdCard.mBtnSkip");
    game.Wait(2s);
    EXPECT_EQ(game.TakeGain(), 0);
    game.WatchAd("OfflineArtWin.btnAD");
    EXPECT_NEAR(game.TakeGain(), 126, 1e-4);
    EXPECT_FALSE(game.IsOpen("OfflineWindow"));

    ComeBackAfter(game, 1h);
    game.TakeGain();
    CoinMgr::Instance().AddDiamond(9);
    game.Press("OfflineArtWin.btnDiamond");
    EXPECT_EQ(game.Text("MsgTipArtWin.txtTitle"), "Not much diamonds");
    game.Wait(3s);
    // Brings the diamonds to exactly 10, the price, which must be enough.
    CoinMgr::Instance().AddDiamond(1);
    game.Press("OfflineArtWin.btnDiamond");
    EXPECT_NEAR(game.TakeGain(), 189, 1e-4);
    EXPECT_EQ(CoinMgr::Instance().mDiamond(), 0);
    EXPECT_FALSE(game.IsOpen("OfflineWindow"));
}

TEST(Offline, ADiamondPriceOutsideWhatAPaymentAllowsIsNamedAndTheDefaultIsCharged) {
    constexpr std::string_view kFile = "Hospital/UI/Win_OfflineWindow.yaml";
    constexpr std::string_view kShippedPrice = "diamondCost: 10";
    const std::string shipped = ReadFile(ShippedContent() / kFile);
    // If the shipped line changes, find returns npos and the replace below would throw; this stops
    // with a clear failure first.
    ASSERT_NE(shipped.find(kShippedPrice), std::string::npos);
    const struct {
        std::string_view price;
        double charged;
        std::string_view error;
    } cases[] = {
        {"-2147483648", 50, "diamondCost is -2147483648, but it must be 0 to 1000000; the default is used"},
        {"-1", 50, "diamondCost is -1, but it must be 0 to 1000000; the default is used"},
        {"1000001", 50, "diamondCost is 1000001, but it must be 0 to 1000000; the default is used"},
        {"2147483647", 50, "diamondCost is 2147483647, but it must be 0 to 1000000; the default is used"},
        {"0", 0, ""},
        {"1000000", 1'000'000, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.price);
        std::string text = shipped;
        text.replace(text.find(kShippedPrice), kShippedPrice.size(), fmt::format("diamondCost: {}", c.price));
        Practice game({.files = {{std::string(kFile), text}}});
        ComeBackAfter(game, 1h);
        if (c.error.empty()) {
            EXPECT_THAT(game.log.TakeErrors(), testing::IsEmpty());
        } else {
            EXPECT_THAT(game.log.TakeErrors(), testing::ElementsAre(fmt::format("{}:12: {}", kFile, c.error)));
        }
        // The charge is a double, but fmt prints a whole one without decimals, so 50.0 matches the
        // label "50".
        EXPECT_EQ(game.Text("OfflineArtWin.txtCost"), fmt::format("{}", c.charged));

        // Covers the highest valid price with 5 to spare, so each case can pay and the remainder
        // shows the exact charge.
        CoinMgr::Instance().AddDiamond(1'000'005);
        game.TakeGain();
        game.Press("OfflineArtWin.btnDiamond");
        EXPECT_EQ(CoinMgr::Instance().mDiamond(), 1'000'005 - c.charged);
        EXPECT_NEAR(game.TakeGain(), 189, 1e-4);
        EXPECT_FALSE(game.IsOpen("OfflineWindow"));
    }
}

TEST(Offline, DecliningPaysNothingAndBringsAnInterstitial) {
    Practice game({.save = kSeasoned});
    // Makes the interstitial due before the absence; closing the offer then only has to call it
    // up.
    game.Wait(60s);
    ComeBackAfter(game, 1h);
    game.TakeGain();
    game.Press("OfflineArtWin.btnClose");
    EXPECT_TRUE(game.Shows("AdCard"));
    EXPECT_EQ(game.TakeGain(), 0);
}

TEST(Offline, OffersOnlyWhatCanBeHad) {
    // With no ads to be had and diamonds switched off, closing is the only choice left.
    Practice game({.overrides = {"LocalServices.ads=no-fill", "DataMgr.mEnableDiamond=false"}});
    ComeBackAfter(game, 1h);
    EXPECT_TRUE(game.Shows("OfflineArtWin.btnClose"));
    EXPECT_FALSE(game.Shows("OfflineArtWin.btnAD"));
    EXPECT_FALSE(game.Shows("OfflineArtWin.btnDiamond"));
}

TEST(PlayTime, CountsInTensAcrossRunsAndKnowsTheFirst) {
    Game game;
    EXPECT_TRUE(PlayTimeMgr::Instance().IsFirstPlay());
    game.Wait(59s);
    // Only full steps of ten count, so 59 seconds give 50.
    EXPECT_EQ(PlayTimeMgr::Instance().mPlaySecs(), 50);
    game.Reopen(49h);
    game.Wait(10s);
    EXPECT_FALSE(PlayTimeMgr::Instance().IsFirstPlay());
    // The saved 50 seconds and the 10 of this run make one minute. Days go by the calendar clock
    // instead: 49 hours are two full days.
    EXPECT_EQ(PlayTimeMgr::Instance().mPlayMinutes(), 1);
    EXPECT_EQ(PlayTimeMgr::Instance().mPlayDays(), 2);
}

TEST(PlayTime, EachStepResendsTheManagersOwnEventWithTheNewTotal) {
    Game game;
    // Keeps copies of the values beside the address, because the one event object is filled anew
    // at each step.
    struct Heard {
        const LGPlayTimeChange* event;
        double total, step;
    };
    std::vector<Heard> heard;
    Tracked listener;
    Veltrix::EventManager::AddListener<LGPlayTimeChange>(&listener, [&](const LGPlayTimeChange& e) {
        heard.push_back({&e, e.mNewVal, e.mChangeVal});
    });
    game.Wait(21s);
    ASSERT_EQ(heard.size(), 2U);
    const auto* owner = reinterpret_cast<const char*>(&PlayTimeMgr::Instance());
    const auto* event = reinterpret_cast<const char*>(heard[0].event);
    // Compares addresses as bytes to show that the event lies inside the manager itself.
    EXPECT_TRUE(event >= owner && event < owner + sizeof(PlayTimeMgr)) << "a fresh object was sent";
    EXPECT_EQ(heard[1].event, heard[0].event);
    EXPECT_EQ(heard[0].total, 10);
    EXPECT_EQ(heard[1].total, 20);
    EXPECT_EQ(heard[1].step, 10);
}

TEST(AutoActions, RunOnceASecondWhileSwitchedOnAndAllowed) {
    Game game;
    std::string done;
    AutoMgr& runner = AutoMgr::Instance();
    // Allowed only while nothing has been written, so it runs in the first round and is refused
    // afterwards.
    runner.AddAction([&] { return done.empty(); }, [&] { done += 'a'; });
    runner.AddAction([] { return true; }, [&] { done += 'b'; });
    game.Wait(2s);
    runner.ToggleRunning();
    game.Wait(3.5s);
    // Nothing ran in the 2 seconds before the switch. Then come three rounds: "ab", "b" and "b".
    EXPECT_EQ(done, "abbb");
}

TEST(Rating, IsAskedForAtASecondStationAndOtherwiseOnlyOnce) {
    Practice game;
    while (game.Pharmacy().mLevel() < 10) game.Pharmacy().OnUpMainLV();
    game.Wait(0.4s);
    game.Press("RateArtWin.btnNo");
    EXPECT_FALSE(game.Shows("RateThanks"));

    game.Reopen();
    // The argument decides whether an earlier request counts: false respects it, even after a
    // restart, and true asks again.
    RateMgr::Instance().TryShowRateWindow(false);
    EXPECT_FALSE(game.IsOpen("RateWindow"));
    RateMgr::Instance().TryShowRateWindow(true);
    game.Wait(0.4s);
    game.Press("RateArtWin.btnYes");
    EXPECT_TRUE(game.Shows("RateThanks"));
    EXPECT_FALSE(game.IsOpen("RateWindow"));
}

TEST(NoAds, PeriodsAddUpAndOnlyThePermanentStateTakesTheBannerAtOnce) {
    Practice game({.overrides = {"DataMgr.mIsShowBanner=true"}});
    NoAdMgr& noAds = NoAdMgr::Instance();
    noAds.IncNoAdForSecs(3600);
    noAds.IncNoAdForSecs(3600);
    // A second period is added to the end of the first: 3600 + 3600.
    EXPECT_NEAR(noAds.LeftTimeOfNoAd(), 7200, 1);
    game.Away(3h);
    EXPECT_FALSE(noAds.IsNoAd());
    noAds.IncNoAdForSecs(60);
    // Once the old period has run out, a new one starts from now and not from the old end.
    EXPECT_NEAR(noAds.LeftTimeOfNoAd(), 60, 1);
    // A timed period leaves a banner that is already up in place; only the permanent state below
    // removes it.
    EXPECT_TRUE(game.Shows("AdBanner"));

    noAds.NoAd();
    game.Wait(0.1s);
    EXPECT_FALSE(game.Shows("AdBanner"));
    game.Reopen(24h);
    game.Wait(3s);
    EXPECT_TRUE(NoAdMgr::Instance().IsNoAd());
    EXPECT_FALSE(game.Shows("AdBanner"));
}

TEST(NoAds, SkipsAreCappedByTheDayAndOldCountsDeleted) {
    constexpr std::string_view kFirstDay = "NoAdLimit_CommonAD_Spin_2030_01_15";
    Game game;
    NoAdMgr& noAds = NoAdMgr::Instance();
    // While ads are still on, a skip is not counted, and even a maximum of 0 does not limit.
    noAds.IncLimitCount(CommonAD_Spin, 1);
    EXPECT_EQ(game.Pref(kFirstDay), std::nullopt);
    EXPECT_FALSE(noAds.IsLimiteForMax(CommonAD_Spin, 0));

    noAds.NoAd();
    noAds.IncLimitCount(CommonAD_Spin, 2);
    EXPECT_FALSE(noAds.IsLimiteForMax(CommonAD_Spin, 3));
    noAds.IncLimitCount(CommonAD_Spin, 1);
    // The limit is reached when the count equals the maximum: 2 + 1 = 3.
    EXPECT_TRUE(noAds.IsLimiteForMax(CommonAD_Spin, 3));
    EXPECT_EQ(noAds.QueryUsedCount(CommonAD_Gift), 0);

    game.Away(24h);
    // The new day alone does not delete the old entry. It is gone after the first count of the new
    // day and another short absence.
    EXPECT_EQ(game.Pref(kFirstDay), PrefValue(3));
    noAds.IncLimitCount(CommonAD_Spin, 1);
    game.Away(1s);
    EXPECT_EQ(game.Pref(kFirstDay), std::nullopt);
    EXPECT_EQ(noAds.QueryUsedCount(CommonAD_Spin), 1);
}

TEST(NoAds, ACountSurvivesTheEmptyingOfTheCache) {
    Game game;
    NoAdMgr& noAds = NoAdMgr::Instance();
    noAds.NoAd();
    // Going through all the types fills the cache until it empties, so the first counters have to
    // be read back from the store.
    for (const CommonAdType type : EnumValues<CommonAdType>()) noAds.IncLimitCount(type, 2);
    EXPECT_EQ(noAds.QueryUsedCount(CommonAD_Income), 2) << "counted again from the store after the cache emptied";
    EXPECT_THAT(game.log.TakeErrors(), testing::IsEmpty()) << "a counter made again is no second owner of its entry";
}

TEST(AdTrigger, NeverComesDueByItselfAndYieldsToAVetoOrNoAds) {
    {
        Practice game;
        game.Wait(130s);
        EXPECT_FALSE(AdTriggerMgr::Instance().mCanShowAD());
    }
    Practice game({.overrides = {"DataMgr.TriggerAdAfterSecs=0"}});
    AdTriggerMgr& trigger = AdTriggerMgr::Instance();
    EXPECT_TRUE(trigger.mCanShowAD());
    // A veto works even when an ad is due, and setting the hook to null lifts it.
    trigger.mShouldIgnoreAD = [] { return true; };
    EXPECT_FALSE(trigger.mCanShowAD());
    trigger.mShouldIgnoreAD = nullptr;
    NoAdMgr::Instance().NoAd();
    trigger.ShowAd();
    trigger.ShowAdNoHint();
    EXPECT_FALSE(game.IsOpen("AdHintWindow"));
    // With ads off, the hint's reward must not be paid either.
    EXPECT_EQ(game.TakeGain(), 0);
}

TEST(AdTrigger, AnAdRequestClearsThePressCountWithTheTimer) {
    Practice game;
    AdTriggerMgr& trigger = AdTriggerMgr::Instance();
    trigger.mClickCount = 3;
    trigger.IncClickCount();
    EXPECT_EQ(trigger.mClickCount, 3);
    // The request alone resets the count; the check comes before the ad could have been watched.
    DataMgr::Instance().ShowRewardAD(CommonAD_Spin, [] {});
    EXPECT_EQ(trigger.mClickCount, 0);
}

TEST(AdTrigger, TheHintPaysTenSecondsOfIncomeForItsAd) {
    Practice game({.save = kSeasoned});
    game.Wait(60s);
    AdTriggerMgr::Instance().ShowAd();
    game.Wait(0.4s);
    // Ten seconds of income are 2.1 coins, which the label rounds to 2.
    EXPECT_EQ(game.Text("AdHintArtWin.mTxtReward"), "2");
    game.Press("AdHintArtWin.mBtnClaim");
    EXPECT_TRUE(game.Shows("AdCard"));
    // The reward arrives as soon as it is claimed, while the ad is still on the screen.
    EXPECT_NEAR(game.TakeGain(), 2.1, 1e-4);
    EXPECT_FALSE(AdTriggerMgr::Instance().mIsAdWinShow);
}

}  // namespace
