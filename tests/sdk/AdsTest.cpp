/*
 * Drives the ad manager against a scripted network and checks what it asks of the network, when it
 * pays rewards and which events it reports. The network answers nothing by itself, so a test
 * invokes its callbacks by hand and steps the frames in between. Boot clears the recorded calls
 * and the journal, which is why the expected lists start with the test's own first action.
 */
#include "sdk/Bundle.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const services::AdError kNoFill{services::AdErrorCode::NoFill, "empty"};

std::string Funnel(std::string_view part) {
    return fmt::format("game ad_aa_Total_Event:{}", part);
}

// Old calls are dropped first, and the whole list is compared, so a load beside the show would
// also count as a refusal. A successful probe is a real show and starts the next interval.
bool InterstitialShows(Bundle& bundle) {
    bundle.ads->TakeCalls();
    bundle.Manager().ShowInterstitialAD();
    return bundle.ads->TakeCalls() == std::vector<std::string>{"show inter"};
}

// Probes one second before the limit and again at the limit, so the wait is pinned to the second.
// The closing show restarts the clock, which lets calls follow one another. The refused probe
// leaves a line in the log that callers may count.
void ExpectFirstInterstitialAfter(Bundle& bundle, std::chrono::seconds time) {
    bundle.Play(time - 1s);
    EXPECT_FALSE(InterstitialShows(bundle));
    EXPECT_FALSE(bundle.Manager().IsInterstitialCanShow());
    bundle.Play(1s);
    EXPECT_TRUE(bundle.Manager().IsInterstitialCanShow());
    EXPECT_TRUE(InterstitialShows(bundle));
}

// Fails one load and counts the seconds until the manager asks the network again; 100 means that
// it did not ask.
int SecondsUntilReload(Bundle& bundle, services::AdCallbacks& format) {
    bundle.ads->TakeCalls();
    format.loadFailed.Invoke(kNoFill);
    int seconds = 0;
    for (; bundle.ads->calls.empty() && seconds < 100; ++seconds) {
        // The extra millisecond carries n rounds just past n seconds, so a delay of exactly n is
        // over by then. At 64 rounds it adds up to 0.064 s, too little to shift the count.
        bundle.Frame(0.001);
        bundle.Play(1s);
    }
    return seconds;
}

TEST(Interstitials, WaitForTheCooldownAndThenKeepTheirInterval) {
    Bundle bundle;
    bundle.Boot();
    ExpectFirstInterstitialAfter(bundle, 180s);
    ExpectFirstInterstitialAfter(bundle, 10s);
    bundle.Play(6s);
    // Six seconds have passed since the show. The full ten are expected again from here, so
    // closing the ad restarts the interval.
    bundle.Inter().hidden.Invoke();
    bundle.Frame();
    ExpectFirstInterstitialAfter(bundle, 10s);
    // Three probes were refused: the first by the opening cooldown, the other two by the interval.
    EXPECT_EQ(bundle.log.Count("【Skip Inter! CutDown Open Time"), 1);
    EXPECT_EQ(bundle.log.Count("【Skip Inter! IsRemoveAD_False:InterTime_False"), 2);

    bundle.Reboot();
    // A later run has a cooldown of 60 seconds instead of the 180 of the first.
    ExpectFirstInterstitialAfter(bundle, 60s);
    // Three shows before the reboot and one after it.
    EXPECT_EQ(bundle.Saved().FindInt("PLAYER_INTERSTITIAL_AD_COUNT"), 4);
    EXPECT_EQ(bundle.Saved().FindInt("AD_IS_FIRST_OPEN"), -1);
}

TEST(Interstitials, ShowAtOnceWithoutACooldownAndNeverOnceRemoved) {
    Bundle bundle("enableOpenIntervalTime: false");
    bundle.Boot();
    EXPECT_TRUE(InterstitialShows(bundle));
    EXPECT_EQ(bundle.Saved().FindInt("AD_IS_FIRST_OPEN"), 1);

    bundle.Manager().RemoveAds();
    bundle.Reboot();
    // Twenty seconds exceed the ten of the interval, so the refusal can only come from the
    // removal, which has to survive the restart.
    bundle.Play(20s);
    EXPECT_FALSE(InterstitialShows(bundle));
}

TEST(Ads, MissingOnesAreReportedOnceInFiveSeconds) {
    Bundle bundle("enableOpenIntervalTime: false");
    bundle.Boot();
    bundle.ads->stocked = false;
    const auto ask = [&] {
        bundle.Manager().ShowInterstitialAD();
        // Neither callback may run: a missing rewarded ad is reported, but counts neither as paid
        // nor as failed.
        bundle.Manager().ShowRewardAD(
            "Spin", [] { ADD_FAILURE(); }, [] { ADD_FAILURE(); });
        return bundle.journal.TakeEvents();
    };
    const auto reports = ElementsAre(Funnel("ad_Total_Interstitial_Not_Load"), Funnel("ad_Spin_Reward_BtnClick"),
                                     Funnel("ad_Total_Reward_Not_Load"), Funnel("ad_Spin_Reward_Not_Load"));
    EXPECT_THAT(ask(), reports);
    bundle.Play(4s);
    // The click event is held back too, not just the reports of missing ads.
    EXPECT_THAT(ask(), IsEmpty());
    bundle.Play(1s);
    EXPECT_THAT(ask(), reports);
    // Asking for an ad that is not there triggers no load either.
    EXPECT_THAT(bundle.ads->calls, IsEmpty());
}

TEST(RewardedAds, PayATenthOfASecondAfterTheRewardAndReportEachStep) {
    Bundle bundle("enableOpenIntervalTime: false");
    bundle.Boot();
    int paid = 0;
    bundle.Manager().ShowRewardAD("Spin", [&] { ++paid; });
    bundle.Video().displayed.Invoke();
    bundle.Video().rewardEarned.Invoke();
    bundle.Video().hidden.Invoke();
    // Closing the video requests the next one at once, before the reward has been paid.
    EXPECT_THAT(bundle.ads->calls, ElementsAre("show video", "load video"));
    EXPECT_THAT(
        bundle.journal.TakeEvents(),
        ElementsAre(Funnel("ad_Spin_Reward_BtnClick"), Funnel("ad_Spin_Reward_Showed"),
                    Funnel("ad_aa_Reward_Showed:ad_Spin_Reward_Showed"), Funnel("minutes_Ad_Reward:0"),
                    Funnel("ad_Total_Reward_Showed"), "game ad", "social ad_Total_Reward_Showed",
                    "app ad_Total_Reward_Showed", "attribution ad_Total_Reward_Showed", "social ad_Reward_Count_1",
                    "app ad_Reward_Count_1", "attribution ad_Reward_Count_1", Funnel("ad_Spin_Reward_Done"),
                    Funnel("ad_Total_Reward_Done"), Funnel("ad_Total_Reward_Request")));

    // The delay is 0.1 s: 0.09 s is too early, and 0.11 s in total is enough.
    bundle.Frame(0.09);
    EXPECT_EQ(paid, 0);
    EXPECT_TRUE(bundle.Manager().IsInterstitialCanShow());
    bundle.Frame(0.02);
    EXPECT_EQ(paid, 1);
    // The payout starts the interstitial interval; just before it an interstitial was still
    // allowed.
    EXPECT_FALSE(bundle.Manager().IsInterstitialCanShow());
}

TEST(RewardedAds, AreNeverPaidTwiceOrWithoutTheirAd) {
    Bundle bundle;
    bundle.Boot();
    std::vector<std::string> outcomes;
    const auto show = [&](std::string name) {
        bundle.Manager().ShowRewardAD(
            name, [&, name] { outcomes.push_back(name + " paid"); },
            [&, name] { outcomes.push_back(name + " failed"); });
    };

    show("skipped");
    // Closed without a reward, this one reports nothing, neither paid nor failed.
    bundle.Video().hidden.Invoke();
    bundle.Wait(1s);
    show("broken");
    bundle.Video().displayFailed.Invoke(kNoFill);
    // The second failure finds no callback left to call.
    bundle.Video().displayFailed.Invoke(kNoFill);
    bundle.Wait(1s);
    show("watched");
    bundle.Video().rewardEarned.Invoke();
    bundle.Video().rewardEarned.Invoke();
    // Asked for while the payout of the watched ad is still pending. It gets no outcome of its own
    // and does not displace the waiting one.
    show("hasty");
    bundle.Wait(1s);
    EXPECT_THAT(outcomes, ElementsAre("broken failed", "watched paid"));
}

TEST(RewardedAds, MilestonesCountAcrossRuns) {
    Bundle bundle;
    bundle.Boot();
    // Rewards count even without a preceding request. These four are saved, so the first reward
    // after the reboot is number five.
    for (int i = 0; i < 4; ++i) bundle.Video().rewardEarned.Invoke();
    bundle.Reboot();
    for (int i = 0; i < 21; ++i) bundle.Video().rewardEarned.Invoke();
    EXPECT_THAT(bundle.journal.TakeEvents("app "), ElementsAre("app ad_Reward_Count_5", "app ad_Reward_Count_10",
                                                               "app ad_Reward_Count_15", "app ad_Reward_Count_20"));
    // 4 + 21 = 25, yet 25 is missing from the events above: the milestones seen here end at 20.
    EXPECT_EQ(bundle.Saved().FindInt("PLAYER_AD_COUNT"), 25);
}

TEST(AdLoading, BacksOffUpToAMinuteAndStartsOverAfterASuccess) {
    Bundle bundle;
    bundle.Boot();
    for (auto* format : {&bundle.Inter(), &bundle.Video()}) {
        // The delay doubles with each failure in a row and stays at 64 seconds.
        for (const int seconds : {2, 4, 8, 16, 32, 64, 64}) EXPECT_EQ(SecondsUntilReload(bundle, *format), seconds);
        format->loaded.Invoke();
        // This also leaves the interstitial with one failure, so a counter shared by both formats
        // would make the video start at 4 instead of 2.
        EXPECT_EQ(SecondsUntilReload(bundle, *format), 2);
    }
}

TEST(AdLoading, EachCallbackFiresItsEventAndItsReports) {
    Bundle bundle("enableBanner: true");
    bundle.Boot();
    auto &inter = bundle.Inter(), &video = bundle.Video(), &banner = bundle.Banner();
    auto& handler = bundle.Handler();
    const auto fire = [](engine::Signal<>& signal) { return [&] { signal.Invoke(); }; };
    const auto fail = [](auto& signal) { return [&] { signal.Invoke(kNoFill); }; };
    // Each row pairs a network callback with the handler event it must fire once and the funnel
    // reports it must write, in order. An empty list means that no funnel report may appear.
    const struct {
        std::function<void()> callback;
        engine::Signal<>& event;
        std::vector<std::string> parts;
    } cases[] = {
        {fire(inter.loaded), handler.OnInterLoadSucceedEvent, {"ad_Total_Interstitial_Loaded"}},
        {fail(inter.loadFailed), handler.OnInterLoadFailEvent, {"ad_Total_Interstitial_LoadFailed:empty"}},
        {fail(inter.displayFailed),
         handler.OnInterFailedToShowEvent,
         {"ad_Total_Interstitial_FailedShow:empty", "ad_Total_Interstitial_Request"}},
        {fire(inter.displayed),
         handler.OnInterShownEvent,
         {"minutes_Ad_Interstitial:0", "ad_Total_Interstitial_Showed"}},
        {fire(inter.hidden), handler.OnInterLoadEvent, {"ad_Total_Interstitial_Request"}},
        {fire(inter.clicked), handler.OnInterClickEventEvent, {}},
        {fire(video.loaded), handler.OnRVLoadSucceedEvent, {"ad_Total_Reward_Loaded"}},
        {fail(video.loadFailed), handler.OnRVLoadFailedEvent, {"ad_Total_Reward_LoadFailed:empty"}},
        {fail(video.displayFailed),
         handler.OnRVFailedToShowEvent,
         {"ad__Reward_FailedShow", "ad_Total_Reward_FailedShow:empty", "ad_Total_Reward_Request"}},
        {fire(video.displayed), handler.OnRVShownEvent, {"minutes_Ad_Reward:0", "ad_Total_Reward_Showed"}},
        {fire(video.clicked), handler.OnRVClickEevent, {}},
        {fire(banner.loaded), handler.OnBannerLoadEvent, {"ad_Total_Banner_Loaded"}},
        {fail(banner.loadFailed), handler.OnBannerLoadFailEvent, {"ad_Total_Banner_LoadFailed:empty"}},
        {fire(banner.clicked), handler.OnBannerClickEvent, {}},
    };
    for (const auto& [callback, event, parts] : cases) {
        const engine::Tracked listener;
        int fired = 0;
        event.Add(&listener, [&] { ++fired; });
        callback();
        std::vector<std::string> expected;
        for (const auto& part : parts) expected.push_back(Funnel(part));
        EXPECT_EQ(bundle.journal.TakeEvents("ad_aa_Total_Event"), expected);
        EXPECT_EQ(fired, 1) << testing::PrintToString(parts);
    }
}

TEST(AdLoading, OnlyTheFirstFiftyMinutesAreReportedWithAnAd) {
    Bundle bundle;
    // Set before Boot, so that the bundle starts with 50 minutes already counted.
    bundle.Saved().SetInt("TQSDK_COUNT_MINUTE_KEY", 50);
    bundle.Boot();
    bundle.Video().displayed.Invoke();
    bundle.Play(60s);
    bundle.Video().displayed.Invoke();
    // Minute 50 is still reported. After another 60 seconds the count is past the limit, and the
    // second display adds nothing.
    EXPECT_THAT(bundle.journal.TakeEvents("minutes_Ad"), ElementsAre(Funnel("minutes_Ad_Reward:50")));
}

TEST(Banner, AskedForEarlyItShowsOnceItExists) {
    Bundle bundle("enableBanner: true\nbannerBGColor: 00FFFF");
    bundle.Wake();
    // The network is not ready yet, so the wish to show has to be remembered until the banner has
    // loaded.
    bundle.Manager().ShowBannerAD();
    bundle.Play(3s);
    bundle.ads->TakeCalls();
    bundle.ads->ready.Invoke();
    bundle.Banner().revenuePaid.Invoke({});
    bundle.Play(3s);
    bundle.Banner().loaded.Invoke();
    bundle.Banner().loaded.Invoke();
    bundle.Banner().revenuePaid.Invoke({});
    bundle.Manager().HideBannerAD();
    // The banner is shown once although it loads twice. The colour 00FFFF has no red, hence the 0.
    EXPECT_THAT(bundle.ads->calls,
                ElementsAre("load inter", "load video", "create banner", "show banner", "red banner 0", "hide banner"));
    EXPECT_EQ(std::ranges::count(bundle.journal.TakeEvents(), "game ad"), 1);
    // The scripted network gives a height of 50, and the manager answers 60.
    EXPECT_EQ(bundle.Manager().GetBannerHeigh(), 60);
}

TEST(Banner, SwitchedOffItIsNeverShown) {
    Bundle bundle;
    bundle.Boot();
    bundle.Manager().ShowBannerAD();
    // Leaves time for a show that comes with a delay.
    bundle.Play(3s);
    EXPECT_THAT(bundle.ads->calls, IsEmpty());
}

}  // namespace
