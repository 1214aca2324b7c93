/*
 * Checks how the bundle settles consent and starts its services, how events, ad revenue and play
 * time reach them, and a few helpers for logging, routines and versions. The tests act on the SDK
 * and then read the journal of the local services, the calls to the scripted ad network or the
 * saved values. Those about the start use Wake and step the frames themselves, since Boot discards
 * what happens on the way.
 */
#include "engine/core/Device.h"
#include "engine/ui/Label.h"
#include "sdk/Bundle.h"
#include "sdk/SDKBundle.h"
#include "sdk/TQCoDelegator.h"
#include "sdk/TQLog.h"
#include "sdk/analytics/AppAnalyticsMgr.h"
#include "sdk/consent/Tracking.h"
#include "services/InstallSource.h"
#include "services/local/LocalAnalytics.h"

using namespace Tequora::Bundles::Internal;
using Analytics::AppAnalyticsMgr;
using services::Parameters;
using testing::_;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// The whole list has to match in this order, so a key or flag that is set after the start fails
// the test.
auto StartsTheNetwork(std::string_view consent) {
    return ElementsAre("key hush-1", consent, "restricted false", "do-not-sell false", "start");
}

TEST(StartUp, ServicesStartWhenConsentIsSettledAndAtOnceInLaterRuns) {
    Bundle bundle;
    bundle.Wake();
    // In the first run consent is still open after waking, and it takes a frame to settle.
    EXPECT_THAT(bundle.ads->calls, IsEmpty());
    bundle.Frame();
    EXPECT_THAT(bundle.ads->calls, StartsTheNetwork("consent true"));
    EXPECT_EQ(bundle.log.Count(" SDKBundle/TQSDKBundle: Initializing Analytics"), 1);

    bundle.Restart();
    bundle.Wake();
    // No frame has run since waking: the saved outcome lets the network start at once.
    EXPECT_THAT(bundle.ads->calls, StartsTheNetwork("consent true"));
    // Longer than the minute after which a silent consent service is given up, so a second start
    // from that timeout would be seen.
    bundle.Play(70s);
    EXPECT_EQ(std::ranges::count(bundle.ads->calls, "start"), 1);
    EXPECT_EQ(bundle.log.Count("Initializing Analytics"), 1);
    // All three keys in the test settings begin with this word, so one search finds any of them in
    // the log.
    EXPECT_EQ(bundle.log.Count("hush"), 0);
    EXPECT_THAT(bundle.journal.TakeLines(), Not(Contains(HasSubstr("hush"))));
}

TEST(StartUp, ASilentConsentServiceCostsAMinuteOfGameTime) {
    Bundle bundle;
    bundle.Wake("consent: silent");
    bundle.Play(59s);
    // With time stopped these ten seconds do not count: 59 s before and 1 s after make up the
    // minute.
    engine::Time::SetScale(0);
    bundle.Play(10s);
    EXPECT_THAT(bundle.ads->calls, IsEmpty());
    engine::Time::SetScale(1);
    bundle.Play(1s);
    // Giving up counts as a refusal, but the network starts all the same.
    EXPECT_THAT(bundle.ads->calls, StartsTheNetwork("consent false"));
}

TEST(StartUp, AConsentErrorSettlesItWithoutConsent) {
    Bundle bundle;
    bundle.Wake("consent: error");
    bundle.Frame();
    EXPECT_THAT(bundle.ads->calls, StartsTheNetwork("consent false"));
    EXPECT_THAT(bundle.log.TakeErrors(), ElementsAre(testing::StartsWith("Failed to gather consent with error: ")));
}

TEST(StartUp, ConsentIsNotAskedBeforeItsFirstDay) {
    Bundle bundle;
    bundle.wallClock = std::chrono::local_days(2024y / 1 / 13);
    bundle.Wake("consent: silent");
    // The consent service would stay silent, and no frame has run, so a start at this point means
    // that nothing waited for it.
    EXPECT_THAT(bundle.ads->calls, Contains("start"));
}

TEST(StartUp, WithoutSettingsNothingStartsAndTheGameGetsNoAds) {
    Bundle bundle;
    bundle.content.Remove("SDKBundle/Settings.yaml");
    bundle.Wake();
    bundle.Manager().ShowBannerAD();
    bundle.Manager().HideBannerAD();
    bundle.Manager().ShowInterstitialAD();
    // A rewarded ad without settings must not pay, however long the game goes on.
    bundle.Manager().ShowRewardAD("Spin", [] { ADD_FAILURE(); });
    bundle.Play(70s);
    EXPECT_THAT(bundle.log.TakeErrors(), ElementsAre(HasSubstr("Can't find TQSDKBundle Settings file.")));
    EXPECT_THAT(bundle.ads->calls, IsEmpty());
    // The getter still answers without settings, with the same 180 seconds that a first run waits.
    EXPECT_EQ(SDKBundle::GetFirstOpenInterIntervalTime(), 180);
}

TEST(StartUp, MisplacedAndSecondComponentsStepAside) {
    Bundle bundle;
    bundle.Boot();
    // As a child of another object the component is refused with an error.
    bundle.Build("children: [{TQSDKBundleBehaviour: {}}]");
    EXPECT_THAT(bundle.log.TakeErrors(), ElementsAre(HasSubstr("root level")));

    // Handles turn false when their object is gone, which shows who stepped aside: the newcomers
    // do, and the first manager stays.
    const engine::Handle second = &bundle.Build("TQSDKBundleBehaviour: {}");
    const engine::Handle manager = &bundle.Manager();
    const engine::Handle spare = &engine::SceneObject::Create("Spare").Add<Tequora::AdManager>().Object();
    bundle.Frame();
    EXPECT_FALSE(second);
    EXPECT_FALSE(spare);
    EXPECT_TRUE(manager);
    EXPECT_EQ(bundle.log.Count("has instance destory AdManager"), 1);
}

TEST(StartUp, GameAnalyticsRunsOnlyForStoreInstalls) {
    Bundle bundle;
    bundle.Boot("installer: org.example.shop");
    SDKBundle::TrackCustomEvent("level", 3);
    EXPECT_THAT(bundle.journal.TakeEvents(), IsEmpty());

    struct Unreachable : services::InstallSource {
        std::string GetPackageInstallerName() const override { throw std::runtime_error("no plugin"); }
    };
    bundle.Restart();
    // Wake would name an installer, so the scene is built by hand. The throwing source has to
    // replace the local one before the bundle wakes and asks it.
    bundle.Build("LocalServices: {}");
    services::Provide<services::InstallSource>(std::make_shared<Unreachable>());
    bundle.Build("TQSDKBundleBehaviour: {}");
    bundle.Frame();
    EXPECT_THAT(bundle.log.TakeErrors(), ElementsAre(" SDKBundle/TQSDKBundle: no plugin"));
    EXPECT_THAT(bundle.journal.TakeEvents("game"), IsEmpty());
    // The exception costs the game analytics, but the ads still come up.
    EXPECT_TRUE(bundle.Handler().IsInitSuccess());
}

TEST(StartUp, TheFrameRateShowsWhenTheSettingsAsk) {
    Bundle bundle("enableFPS: true");
    bundle.Build("LocalServices: {}");
    // The overlay starts inactive, so a text in its label shows that the setting switched it on.
    const auto& root = bundle.Build(
        "TQSDKBundleBehaviour: {mFpsOverlay: Fps}\n"
        "children: [{name: Fps, active: false, LayoutRect: {}, Label: {}, FpsOverlay: {mTxtFps: .}}]");
    for (const double seconds : {0.25, 0.125, 0.25, 0.125}) bundle.Frame(seconds);
    // The average of the first three frames: 0.25 + 0.125 + 0.25 = 0.625 s, which is 4.80 frames a
    // second or 208.33 ms each. With the fourth frame it would be 5.33.
    EXPECT_EQ(root.Child(0).Require<engine::Label>().Text(), "FPS: 4.80 (208.33 ms)");
}

TEST(StartUp, TheFrameRateIsWrittenBoldInGreenAtSize30) {
    Bundle bundle;
    bundle.content.CopyShipped();
    const auto& label = bundle.Build("include: SDKBundle/FpsOverlay").Child(0).Require<engine::Label>();
    EXPECT_TRUE(label.Bold());
    EXPECT_EQ(label.FontSize(), 30);
    EXPECT_EQ(label.GetColor(), (engine::Color{0, 1, 0, 1}));
}

TEST(TaggedLog, EachLevelLetsMoreThrough) {
    Sandbox sandbox;
    // Writes one line at each of three levels and returns how many got through.
    const auto linesWritten = [&] {
        const auto before = sandbox.log.Lines().size();
        for (const auto write : {TQLog::Log, TQLog::LogW, TQLog::LogE}) write("Tag", "text");
        sandbox.log.TakeErrors();
        return sandbox.log.Lines().size() - before;
    };
    // Errors alone pass by default. DisableLogs stops those too, and a later Initialize lets lines
    // through again.
    EXPECT_EQ(linesWritten(), 1u);
    TQLog::DisableLogs();
    EXPECT_EQ(linesWritten(), 0u);
    TQLog::Initialize(TQLogLevel::WARNING);
    EXPECT_EQ(linesWritten(), 2u);
    TQLog::Initialize(TQLogLevel::DEBUG);
    EXPECT_EQ(linesWritten(), 3u);
    EXPECT_EQ(sandbox.log.Lines().back(), " SDKBundle/Tag: text");
}

// Counts the frames it lives through and has no end of its own. The count goes up after the wait,
// so starting it adds nothing. The pointer has to stay valid for as long as the routine runs.
engine::Routine CountFrames(int* frames) {
    for (;; ++*frames) co_await engine::NextFrame();
}

TEST(RoutineHost, StopsRoutinesByHandleByThemselvesAndByName) {
    Sandbox sandbox;
    int unnamed = 0, itself = 0, named = 0, other = 0;
    const auto handle = TQCoDelegator::RunRoutine(CountFrames(&unnamed));
    engine::Routine routine = CountFrames(&itself);
    // Read before the move, after which the local routine no longer owns anything to ask.
    const engine::RoutineId id = routine.Id();
    TQCoDelegator::RunRoutine(std::move(routine), "other");
    TQCoDelegator::RunRoutine(CountFrames(&named), "twin");
    TQCoDelegator::RunRoutine(CountFrames(&named), "twin");
    TQCoDelegator::RunRoutine(CountFrames(&other), "other");
    sandbox.Frame();
    TQCoDelegator::StopRoutine(handle);
    // Stops just this routine, though another one runs under the same name.
    TQCoDelegator::StopRoutine(id);
    TQCoDelegator::StopRoutine("twin");
    sandbox.Frame();
    // The first frame counts everyone once, and the two twins share a counter, hence 2. In the
    // second frame the last routine alone is left and reaches 2.
    EXPECT_THAT((std::array{unnamed, itself, named, other}), ElementsAre(1, 1, 2, 2));
}

TEST(Versions, CompareByNumbersWithBetasFirst) {
    // Parts compare as numbers, so 10 is above 9, and a missing part equals 0. A beta comes before
    // its own release but after the previous one, and a part that is no number ranks below 1.
    const std::tuple<const char*, const char*, int> cases[] = {
        {"1.2.10", "1.2.9", 1},  {"1.2-beta1", "1.2", -1}, {"1.2-beta1", "1.2-beta3", -1},
        {"1.3-beta1", "1.2", 1}, {"1.2", "1.2.0", 0},      {"1.x", "1.1", -1},
        {"2.0", "2.0", 0},
    };
    for (const auto& [a, b, order] : cases) {
        EXPECT_EQ(Tracking::CompareVersions(a, b), order) << a << " " << b;
        // Swapping the two must turn the sign around; equal versions stay at 0.
        EXPECT_EQ(Tracking::CompareVersions(b, a), -order) << b << " " << a;
    }
}

TEST(DesignEvents, JoinTheirPartsWithColons) {
    Bundle bundle;
    bundle.Boot();
    SDKBundle::GameLevelEvent(3, 7);
    SDKBundle::GameFailed("boss", 12);
    // Parameters become one event each, not one event for the whole map.
    SDKBundle::TrackCustomEvent("shop", Parameters{{"item", "hat"}, {"price", 5.0}, {"share", 1e-5}});
    SDKBundle::TrackCustomEvent("bare", std::nullopt);
    SDKBundle::TrackCustomEvent("four", 1, 2, 3, 4);
    // Four values are the limit. Five log an error, but the event is still sent in full.
    SDKBundle::TrackCustomEvent("five", 1, 2, 3, 4, "x");
    // Numbers are shortened: 0.1 + 0.2 is not exactly 0.3 in binary but is written so, and the
    // float keeps its own short form instead of the longer digits of a double.
    SDKBundle::TrackCustomEvent("ratio", 0.1 + 0.2, 1e20, 0.1f);
    EXPECT_THAT(bundle.journal.TakeEvents(),
                ElementsAre("game level:3:7", "game GameFailed:boss:12", "game shop:item:hat", "game shop:price:5",
                            "game shop:share:1E-05", "game bare", "game four:1:2:3:4", "game five:1:2:3:4:x",
                            "game ratio:0.3:1E+20:0.1"));
    EXPECT_THAT(bundle.log.TakeErrors(),
                ElementsAre(" SDKBundle/Event Error: More than  4 events count, please use other methods!"));
}

TEST(AppAnalytics, EarlyEventsGoOutOnAFixedFrameAsNamesThenMapsThenLists) {
    Bundle bundle;
    bundle.Wake("");
    auto& analytics = AppAnalyticsMgr::Instance();
    // Logged in the reverse of the order expected below, so the sorting by kind is visible.
    analytics.Log_Event("list", Parameters{{"a", 1.0}, {"b", "two"}});
    analytics.Log_Event("map", "level", 3.0);
    // With an empty map TrackEvent sends nothing, whereas Log_Event sends the bare name.
    analytics.TrackEvent("empty", Parameters{});
    analytics.Log_Event("name", Parameters{});
    bundle.Frame();
    bundle.Frame();
    // Two frames are not enough; the waiting events leave in the third.
    EXPECT_THAT(bundle.journal.TakeEvents("app "), IsEmpty());
    bundle.Frame();
    // A single pair carries its number as text, "3", while a list keeps numbers as numbers.
    EXPECT_THAT(bundle.journal.TakeLines(),
                ElementsAre(R"({"service": "app", "event": "name", "params": {}})",
                            R"({"service": "app", "event": "map", "params": {"level": "3"}})",
                            R"({"service": "app", "event": "list", "params": {"a": 1, "b": "two"}})"));
}

TEST(AdRevenue, IsSummedAcrossRunsUntilItReachesACent) {
    Bundle bundle;
    bundle.Boot();
    bundle.Inter().revenuePaid.Invoke({0.004, "net", "inter", "Interstitial"});
    EXPECT_THAT(bundle.journal.TakeLines(),
                ElementsAre(HasSubstr(R"("ad_impression", "params": {"ad_platform": "local", "ad_source": "net", )"
                                      R"("ad_unit_name": "inter", "ad_format": "Interstitial", "value": 0.004, )"
                                      R"("currency": "USD"})"),
                            HasSubstr("Ad_Impression_Revenue"), HasSubstr(R"("currency": "USD", "revenue": 0.004)")));
    bundle.Banner().revenuePaid.Invoke({0.004});
    // 0.004 + 0.004 = 0.008 is below a cent, so the sum is saved and not yet reported.
    EXPECT_EQ(bundle.Saved().FindFloat("AD_REVENUE_001"), 0.008f);

    bundle.Reboot();
    // 0.008 + 0.003 = 0.011 passes the cent. The total goes out between the two usual reports of
    // the payment and the one to attribution, and the saved sum returns to 0.
    bundle.Video().revenuePaid.Invoke({0.003});
    EXPECT_THAT(
        bundle.journal.TakeLines(),
        ElementsAre(_, _, HasSubstr(R"(Total_Ads_Revenue_001", "params": {"ad_platform": "local", "value": 0.011)"),
                    HasSubstr(R"("social", "event": "revenue", "params": {"amount": 0.0109999)"),
                    HasSubstr(R"("Total_Revenue", "params": {"value": 0.011)"), HasSubstr("attribution")));
    EXPECT_EQ(bundle.Saved().FindFloat("AD_REVENUE_001"), 0.0f);
}

TEST(AdRevenue, WithFailingServicesOnlyAttributionHearsOfIt) {
    Bundle bundle;
    bundle.Boot("analytics: failing, social: failing");
    EXPECT_THAT(bundle.log.TakeErrors(), ElementsAre(HasSubstr("social SDK failed"), HasSubstr("Unavailable")));
    bundle.Video().revenuePaid.Invoke({0.004});
    EXPECT_THAT(bundle.journal.TakeEvents(), ElementsAre("attribution ad_revenue"));
    // Without analytics the payment is not added to the saved sum either.
    EXPECT_FALSE(bundle.Saved().Has("AD_REVENUE_001"));
}

TEST(Social, EventsWaitForAStartThatSucceedsAtALaterResume) {
    Bundle bundle;
    bundle.Boot("social: failing");
    bundle.log.TakeErrors();
    // These three come while the social service is down. The first two are held and later sent
    // with the bare name ahead of the pair; the purchase does not appear afterwards.
    SDKBundle::TrackSocialCustomEvent("pair", "level", 3.0);
    SDKBundle::TrackSocialCustomEvent("name");
    SDKBundle::TrackSocialFakePurchaseEvent(1, "USD", {});

    // Writes to the folder that the bundle's journal reader watches, so the replacement's events
    // are seen there.
    const auto journal =
        std::make_shared<services::Journal>(std::make_shared<engine::HeldFolder>(bundle.saveFolder.Path()));
    services::Provide<services::Social>(std::make_shared<services::LocalSocial>(journal, services::Health::Available));
    // The first resume starts the new service and sends what was waiting. The second adds just
    // another activation, so nothing is sent twice.
    for (int resumes = 0; resumes < 2; ++resumes) {
        engine::Runtime::Current().SetFocus(false);
        engine::Runtime::Current().SetFocus(true);
        bundle.Frame();
    }
    EXPECT_THAT(bundle.journal.TakeEvents(),
                ElementsAre("social activate_app", "social name", "social pair", "social activate_app"));
}

TEST(PlayTime, TheFirstDayReportsEachMinuteTwice) {
    Bundle bundle;
    bundle.wallClock -= 11h;
    engine::Device::Current().utcOffset = 2h;
    bundle.Wake();
    // Minute 0 is reported at the start and minute 1 after 60 seconds, each under both names.
    bundle.Play(60s);
    EXPECT_THAT(bundle.journal.TakeEvents("minutes"),
                ElementsAre("game minutes_thousand:0", "game minutes:0", "game minutes_thousand:1", "game minutes:1"));
    // The first day is saved as a date at midnight, without the hour of the start.
    EXPECT_EQ(bundle.Saved().FindString("TQSDK_FIRST_TIME_KEY"), "1/14/2030 12:00:00 AM");
}

TEST(PlayTime, LaterRunsDependOnWhatWasSaved) {
    using Events = std::vector<std::string>;
    // The first name is reported up to minute 300, the second up to 49 and only while the day
    // count is not above 0.
    const Events both{"game minutes_thousand:49", "game minutes:49"}, one{"game minutes_thousand:49"};
    // The first three fields are saved before the start; the last two are the events and the day
    // count expected afterwards. From 12/31/2029 to the test's 1/15/2030 is 15 days, but a saved
    // count of 1 is left as it is. A first day in the future gives a negative count, and an
    // impossible or unreadable date counts as today.
    const struct {
        int minutes;
        const char* firstRun;
        int days;
        Events events;
        int daysAfter;
    } cases[] = {
        {48, "1/15/2030 12:00:00 AM", 0, both, 0},
        {49, "1/15/2030 12:00:00 AM", 0, {"game minutes_thousand:50"}, 0},
        {48, "12/31/2029 12:00:00 AM", 0, one, 15},
        {48, "12/31/2029 12:00:00 AM", 1, one, 1},
        {48, "1/17/2030 12:00:00 AM", 0, both, -2},
        {48, "2/30/2029 12:00:00 AM", 0, both, 0},
        {48, "yesterday", 0, both, 0},
        {299, "1/15/2030 12:00:00 AM", 0, {"game minutes_thousand:300"}, 0},
        {300, "1/15/2030 12:00:00 AM", 0, {}, 0},
    };
    for (const auto& saved : cases) {
        SCOPED_TRACE(fmt::format("{} minutes since {}", saved.minutes, saved.firstRun));
        Bundle bundle;
        // The saved values have to be in place before Wake, which starts the count from them.
        bundle.Saved().SetInt("TQSDK_COUNT_MINUTE_KEY", saved.minutes);
        bundle.Saved().SetString("TQSDK_FIRST_TIME_KEY", saved.firstRun);
        bundle.Saved().SetInt("TQSDK_COUNT_DAY_KEY", saved.days);
        bundle.Wake();
        // One minute passes and is reported: 48 saved minutes lead to 49. The saved minute itself
        // is not repeated at the start.
        bundle.Play(61s);
        EXPECT_EQ(bundle.journal.TakeEvents("minutes"), saved.events);
        EXPECT_EQ(bundle.Saved().FindInt("TQSDK_COUNT_DAY_KEY"), saved.daysAfter);
    }
}

}  // namespace
