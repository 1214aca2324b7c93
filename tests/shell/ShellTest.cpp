/*
 * Tests the shell around the play: the launch and its failures, the state that DataMgr keeps, and
 * the windows for messages, settings, currency and hints. Each test starts a Game, often with a
 * changed save, content file or setting, then acts through taps, managers or broadcast events and
 * reads the result from the screen, the log or the saved preferences. Reopen and Restart show what
 * outlives a run. TakeErrors empties the list that it returns, so a later call covers just what
 * happened in between.
 */
#include <fstream>

#include "engine/anim/Animator.h"
#include "engine/core/Device.h"
#include "engine/locale/Localization.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/Widget.h"
#include "framework/Simulation.h"
#include "framework/engine/CameraMgr.h"
#include "playtest/Target.h"
#include "shell/CoinMgr.h"
#include "shell/DataMgr.h"
#include "shell/launch/GameLaunch.h"
#include "shell/ui/CoinWindow.h"
#include "shell/ui/FlashTxtWindow.h"
#include "shell/ui/FxCoinProxy.h"
#include "shell/ui/HintWindow.h"
#include "shell/ui/LanguagesWindow.h"
#include "shell/ui/MsgTipWindow.h"
#include "support/Files.h"
#include "support/Game.h"
#include "support/Paths.h"

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using Veltrix::EventManager;

namespace {

// Takes the components in the scene tree that are switched on. The pointers stay usable after an
// object has been switched off, but not after it has been destroyed.
template <class T>
std::vector<T*> AllActive() {
    return Scene::Current().Root().GetAllInChildren<T>();
}

// A file that cannot be opened gives an empty string, so a check for a text in it fails without a
// separate message.
std::string FileText(const std::filesystem::path& file) {
    std::ifstream stream(file);
    return {std::istreambuf_iterator<char>(stream), {}};
}

TEST(Launch, TheSplashGivesWayToTheCurrencyBar) {
    Game game;
    game.Restart();
    // The first frame after a start shows nothing but the splash and leaves the status at Idle.
    // The second opens the windows and makes the game Ready, so no other frame may slip in between
    // the checks.
    game.Frame();
    EXPECT_THAT(game.Windows(), ElementsAre("LoadingWindow"));
    EXPECT_EQ(DataMgr::Instance().mStatus(), GameMainStatus::Idle);

    game.Frame();
    EXPECT_THAT(game.Windows(), Contains("CoinWindow"));
    EXPECT_FALSE(game.IsOpen("LoadingWindow"));
    EXPECT_EQ(DataMgr::Instance().mStatus(), GameMainStatus::Ready);
}

TEST(Launch, TheSavedVersionFollowsTheGames) {
    // A new player and one who comes from an older version must both end with the version of the
    // running game.
    for (const PrefMap& save : {PrefMap{}, PrefMap{{"Game_Version", "0.9"}}}) {
        Game game({.save = save});
        EXPECT_EQ(game.Pref("Game_Version"), PrefValue(Runtime::Current().Setup().version));
    }
}

TEST(Launch, TheSavedVersionIsReadOnTheFirstFrame) {
    Game game;
    game.Restart();
    game.Frame();
    EXPECT_THAT(game.Windows(), ElementsAre("LoadingWindow"));
    EXPECT_THAT(Veltrix::CfgPublicData::mCfgKeys(), Contains("Game_Version"));
    // Asserted before it is dereferenced, as the value is not there until the launch has read it.
    ASSERT_TRUE(K417Hospital::GameLaunch::Instance().mGameVersion);
    EXPECT_EQ(K417Hospital::GameLaunch::Instance().mGameVersion->Val(), Runtime::Current().Setup().version);
}

TEST(Launch, TheGameIsSavedEachMinuteAndOnLeavingButNotOnReturning) {
    // A low frame rate keeps the minute of simulated time cheap.
    Game game({.fps = 10});
    const auto saves = [&] { return game.log.Count("DataMgr SaveData"); };
    game.Wait(59s);
    EXPECT_EQ(saves(), 0);
    game.Wait(2s);
    EXPECT_EQ(saves(), 1);
    game.Away(1s);
    // Leaving adds one save. If returning saved as well, the count would be 3 here.
    EXPECT_EQ(saves(), 2);
    game.Restart();
    EXPECT_EQ(saves(), 3);
}

TEST(Launch, WithTheOtherManagersSwitchedOffTheSchedulerStandsStill) {
    Game game({.overrides = {"GameLaunch.mIsUpdateOtherMgr=false"}});
    // Due after 0.1 seconds, yet a full second passes without it being called. Once the switch is
    // on again, a single frame is enough.
    const auto call = Veltrix::Simulation::ScheduleCall(0.1f, [] {});
    game.Wait(1s);
    EXPECT_FALSE(call->IsTriggered);

    K417Hospital::GameLaunch::Instance().mIsUpdateOtherMgr = true;
    game.Frame();
    EXPECT_TRUE(call->IsTriggered);
}

/// A scene cut short is still a scene, but it has no game in it.
TEST(Launch, ASceneWithoutItsLauncherSaysSo) {
    Game game({.files = {{"Scene.yaml", "# The one scene.\nchildren:\n  - name: CameraRig\n"}}});
    EXPECT_THAT(game.log.TakeErrors(),
                testing::ElementsAre("Scene.yaml has no LocalServices, so the outside services stand in with their "
                                     "defaults",
                                     "Scene.yaml has no GameLaunch, so there is no game to start"));
    EXPECT_FALSE(game.IsPlayable());
}

/// Without them every ad, consent and analytics call would fail.
TEST(Launch, ASceneWithoutTheOutsideServicesPlaysOnTheirDefaults) {
    std::string scene = ReadFile(ShippedContent() / "Scene.yaml");
    const std::size_t services = scene.find("    LocalServices: {");
    // Cuts the whole line including its newline: the count runs from the start of the entry to one
    // past the line's end.
    scene.erase(services, scene.find('\n', services) + 1 - services);
    Game game({.files = {{"Scene.yaml", scene}}});
    EXPECT_THAT(game.log.TakeErrors(),
                testing::ElementsAre("Scene.yaml has no LocalServices, so the outside services stand in with their "
                                     "defaults"));
    game.Wait(30s);
    EXPECT_TRUE(game.IsPlayable());
    // The error about the missing services was taken above, so this asks whether 30 seconds of
    // play added another.
    EXPECT_THAT(game.log.TakeErrors(), testing::IsEmpty());
}

TEST(Launch, AStartThatFailsSaysSoOnTheSplash) {
    Game game({.files = {{"Hospital/Refdata/Factory.tsv", ""}}});
    EXPECT_THAT(game.log.TakeErrors(), Contains("The game cannot start: Hospital/Refdata/Factory.tsv lists no world"));
    // The splash has to stay, since it is where the reason is shown. The version is not saved
    // either when the start has failed.
    EXPECT_TRUE(game.IsOpen("LoadingWindow"));
    EXPECT_EQ(game.Text("LoadingArtWin.mTxtReason"), "Hospital/Refdata/Factory.tsv lists no world");
    EXPECT_EQ(game.Pref("Game_Version"), std::nullopt);
}

/// A scene that names a project folder which the content lacks is told once, by its line, in place of every table,
/// window and world that it would cost.
TEST(Launch, AProjectFolderThatIsNotThereIsToldOnceOnTheSplash) {
    const std::string shipped = ReadFile(ShippedContent() / "Scene.yaml");
    // Counts the newlines before the key and adds one. The messages expected here and in the test
    // of the content numbers contain fixed line numbers, so a line added to the shipped scene
    // above this key means changing them too; this assertion is the first to tell.
    const std::size_t line = std::ranges::count(shipped.substr(0, shipped.find("mProjectShortName: ")), '\n') + 1;
    ASSERT_EQ(line, 69);
    // A name that does not exist, a path that climbs out of the content, and a file where a folder
    // is needed.
    for (const char* folder : {"Hosp~", "../content/Hospital", "Hospital/Refdata/Factory.tsv"}) {
        std::string scene = shipped;
        // 27 is the length of "mProjectShortName: Hospital". The new value is quoted so that YAML
        // takes it as a plain string whatever it contains.
        scene.replace(scene.find("mProjectShortName: Hospital"), 27, fmt::format("mProjectShortName: \"{}\"", folder));
        Game game({.files = {{"Scene.yaml", scene}}});
        const std::string why =
            fmt::format("Scene.yaml:69: mProjectShortName is {}, but the content has no folder {}", folder, folder);
        EXPECT_THAT(game.log.TakeErrors(), testing::ElementsAre("The game cannot start: " + why));
        EXPECT_TRUE(game.IsOpen("LoadingWindow"));
        EXPECT_EQ(game.Text("LoadingArtWin.mTxtReason"), why);
    }
}

TEST(Launch, ThePlayerIsToldOfADamagedSaveUntilTheyTap) {
    // Declared before the driver, so that the folders still exist while the game shuts down.
    GameSurroundings surroundings;
    const playtest::Options options = surroundings.Prepare({.save = {{"Global_Diamond", "7"}}});
    // Overwrites the database after Prepare has written the save and before the driver starts. The
    // temporary stream is closed at the end of the statement, so the damage is on disk by then.
    std::ofstream(surroundings.saveFolder.Path() / "prefs.sqlite") << "not a database";

    playtest::Driver game(options);
    game.Wait(5s);
    EXPECT_THAT(game.Show("HintArtWin.mTxtContent").text.value_or(""), HasSubstr("last sound copy"));
    // The amount from before the damage shows that the copy was really loaded and not a new save
    // begun.
    EXPECT_EQ(game.Show("CoinArtWin.mTxtDiamond").text, "7");
    game.Tap("HintArtWin.mBtnClose");
    EXPECT_THAT(game.Windows(), Not(Contains("HintWindow")));
}

TEST(Launch, AnOpenPopUpHoldsTheCameraStill) {
    Game game;
    // Drags over the same stretch both times, so the pop-up is the one difference between the two
    // calls.
    const auto dragMoves = [&] {
        const SceneObject& target = *Veltrix::CameraMgr::Instance().mCameraFollow;
        const Vec3 before = target.Position();
        game.Drag({270, 300}, {270, 600});
        game.Wait(1s);
        return target.Position() != before;
    };
    game.Open("SettingsWindow");
    EXPECT_FALSE(dragMoves());
    game.Tap("SettingsArtWin.mBtnClose");
    // Gives the window time to close before the next drag.
    game.Wait(0.5s);
    EXPECT_TRUE(dragMoves());
}

TEST(DataMgr, StatusChangesAreAnnouncedOnceAndTheStackIsBounded) {
    using enum GameSubStatus;
    Game game;
    DataMgr& data = DataMgr::Instance();
    std::vector<std::string> heard;
    data.ActGameStatusChange.Add(&data, [&](const GameStatusData& change) {
        heard.push_back(fmt::format("{}>{}", change.OldStatus, change.NewStatus));
    });
    // Four changes make two announcements. The first stays within the status Ready, and the
    // repeated Continue changes nothing; only Ready to Running and Running to End are told.
    for (const auto sub : {Ready, Continue, Continue, EndFail}) data.ChangeStatus(sub);
    data.PopStatus();
    EXPECT_EQ(data.mSubStatus(), Continue);
    EXPECT_THAT(heard, ElementsAre("Ready>Running", "Running>End"));

    // Nineteen more changes overfill the stack. The last two are Running at depth 20 and Pause at
    // 21, so an unbounded stack would pop back to Running; the bounded one falls back to Ready.
    for (int depth = 3; depth <= 21; ++depth) data.ChangeStatus(depth % 2 == 0 ? Running : Pause);
    data.PopStatus();
    EXPECT_EQ(heard.back(), "Pause>Ready");
}

TEST(DataMgr, ItemIdsAreNeverHandedOutTwice) {
    Game game;
    const int first = DataMgr::Instance().NewItemID();
    game.Reopen();
    // The counter must be saved with the game: a new run that began again from its start could
    // hand out an id that is already in use.
    EXPECT_EQ(DataMgr::Instance().NewItemID(), first + 1);
}

TEST(DataMgr, APlacementWithoutACapGetsTheDefault) {
    // The override names one placement, so the other two, one of each kind of reward, have to fall
    // back to 10.
    Game game({.overrides = {"DataMgr.mCommonAd2CountDict={CommonAD_Spin: 3}"}});
    EXPECT_EQ(DataMgr::Instance().CommonAD2LimitCount(CommonAdType::CommonAD_Spin), 3);
    EXPECT_EQ(DataMgr::Instance().CommonAD2LimitCount(CommonAdType::CommonAD_Gift), 10);
    EXPECT_EQ(DataMgr::Instance().CommonAD2LimitCount(FlyRewardType::Investor), 10);
}

TEST(DataMgr, ATouchSpeedsTheGameUpForAMoment) {
    Game game;
    DataMgr::Instance().AddTouchAcc();
    game.Wait(0.3s);
    // The speed is still raised 0.3 seconds after the touch and must be exactly 1 again at 0.6.
    EXPECT_NEAR(DataMgr::Instance().mTouchSpeed, 1.79, 0.01);
    game.Wait(0.3s);
    EXPECT_EQ(DataMgr::Instance().mTouchSpeed, 1);
}

TEST(DataMgr, ARaisedFloorOfTheTouchAccelerationHoldsEveryFrame) {
    Game game({.overrides = {"DataMgr.Touch_MinAcc=1"}});
    const float before = DataMgr::Instance().mTouchSpeed;
    game.Wait(0.5s);
    // With a floor of 1 the speed rises by 1 a second without any touch, which makes 0.5 in half a
    // second.
    EXPECT_NEAR(DataMgr::Instance().mTouchSpeed - before, 0.5, 0.02);
}

TEST(DataMgr, AWatchedAdIsPaidCountedAndReported) {
    // The save starts with 3 rewarded ads and 2 interstitials. One more makes 4 rewarded and 4 + 2
    // = 6 in all, and the journal pads both numbers to four digits.
    Game game({.save = {{"Global_AdRewardCount", 3}, {"Global_AdInterCount", 2}},
               .overrides = {"LocalServices.installer=com.android.vending"}});
    game.Wait(3s);
    int paid = 0;
    std::string placement;
    EventManager::AddListener<LGRVRewardUser>(&DataMgr::Instance(),
                                              [&](const LGRVRewardUser& ad) { placement = ad.mRewardType.mName; });
    DataMgr::Instance().ShowRewardAD(FlyRewardType::Investor, [&] { ++paid; });
    // Six seconds cover the five of the ad and the moment after it in which the reward is paid.
    game.Wait(6s);

    EXPECT_EQ(paid, 1);
    EXPECT_EQ(placement, "Investor");
    EXPECT_EQ(game.Pref("Global_AdRewardCount"), PrefValue(4));
    const std::string events = FileText(game.saveFolder.Path() / "events.jsonl");
    EXPECT_THAT(events, HasSubstr("AdRewardCount:0004"));
    EXPECT_THAT(events, HasSubstr("AdTotalCount:0006"));
}

TEST(DataMgr, WithNoAdToShowThePlayerIsAskedToWaitAndNotPaid) {
    Game game({.overrides = {"LocalServices.ads=no-fill"}});
    game.Wait(3s);
    DataMgr::Instance().ShowRewardAD(CommonAdType::CommonAD_Spin, [] { FAIL(); });
    EXPECT_EQ(game.Text("MsgTipArtWin.txtTitle"), "Please wait, AD not ready");
    // Keeps the game running for longer than an ad takes, so that a reward paid late would still
    // run into the FAIL above.
    game.Wait(6s);
}

TEST(Toast, ASecondMessageClosesOnTheTimeOfTheFirst) {
    Game game;
    MsgTipWindow::Instance().ShowTip("First");
    game.Wait(1s);
    // Set before the second message, whose text must come out translated.
    DataMgr::Instance().SetLaungue("Deutsch");
    MsgTipWindow::Instance().ShowTip("Settings");
    game.Wait(0.9s);
    EXPECT_EQ(game.Text("MsgTipArtWin.txtTitle"), "Einstellungen");
    // The first message came 2.1 seconds ago and the second 1.1. A toast lasts two seconds, so it
    // closes on the time of the first; a timer started anew would keep it open.
    game.Wait(0.2s);
    EXPECT_FALSE(game.IsOpen("MsgTipWindow"));
}

TEST(Toast, ATapClosesItEarlyAndTheNextOneGetsItsFullTime) {
    Game game;
    MsgTipWindow::Instance().ShowTip("First");
    game.Wait(0.2s);
    game.Tap("MsgTipArtWin.btnClose");
    const Animator& toast = *AllActive<MVArt::MsgTipArtWin>().at(0)->m_anim;
    // Read without a frame in between: an extra one here would already start the closing.
    EXPECT_NE(toast.StateName(), "Close") << "the closing starts in the frame after the tap";
    game.Frame();
    EXPECT_EQ(toast.StateName(), "Close");
    game.Wait(0.1s);
    // A second tap while the toast is closing must not start the closing over, or it would still
    // be open after the wait.
    game.Tap("MsgTipArtWin.btnClose");
    game.Wait(0.45s);
    EXPECT_FALSE(game.IsOpen("MsgTipWindow"));

    MsgTipWindow::Instance().ShowTip("Second");
    // The first toast was opened less than a second before this one. If its timer were still
    // running, it would close the second one well before these 1.9 seconds are over.
    game.Wait(1.9s);
    EXPECT_TRUE(game.IsOpen("MsgTipWindow"));
}

TEST(CurrencyBar, AmountsAreRoundedDownAndDiamondsFollowAtOnce) {
    Game game;
    CoinMgr::Instance().mCoinBean().ForceSetMoney(1999.9);
    game.Wait(0.25s);
    // 1999.9 is 1.9999K. Rounding to the nearest would show 2.00K, more than the player can spend.
    EXPECT_EQ(game.Text("CoinArtWin.mTxtCoin"), "1.99K");
    CoinMgr::Instance().AddDiamond(18);
    // Read without a wait, unlike the coins above, whose counter is given a quarter of a second to
    // follow.
    EXPECT_EQ(game.Text("CoinArtWin.mTxtDiamond"), "18");
}

TEST(CurrencyBar, IconsSpreadOutThenFlyToTheirCounterAndAreReused) {
    Game game;
    const Vec3 counter = AllActive<MVArt::CoinArtWin>().at(0)->mImgDiamond->Object().Position();
    const Vec3 start(0, -3, counter.z);
    EventManager::Broadcast(LGCoinFly(CurrencyType::Prestige, start, 5));
    // The z of 77 must not matter: the icons are expected around start, which lies at the depth of
    // the counter.
    EventManager::Broadcast(LGCoinFly(CurrencyType::Biz, {0, -3, 77}, 20));
    const auto icons = AllActive<FxCoinProxy>();
    ASSERT_THAT(icons, SizeIs(20));

    game.Wait(0.36s);
    // At this point the icons have spread out to a circle of radius 0.75 and not yet set off.
    for (const auto* icon : icons) EXPECT_NEAR(Distance(icon->Object().Position(), start), 0.75, 0.01);
    game.Wait(2s);
    EXPECT_THAT(AllActive<FxCoinProxy>(), IsEmpty());
    // The icons are switched off but not destroyed, so the kept pointers still tell where they
    // ended.
    for (const auto* icon : icons) EXPECT_NEAR(Distance(icon->Object().Position(), counter), 0, 0.01);

    EventManager::Broadcast(LGCoinFly(CurrencyType::Coin, start, 20));
    // The same twenty objects must come back, in whatever order, and no new ones.
    EXPECT_THAT(AllActive<FxCoinProxy>(), testing::UnorderedElementsAreArray(icons));
}

TEST(Settings, VibrationCanBeSwitchedOffForGood) {
    Game game;
    int pulses = 0;
    Device::Current().haptics.Add(&DataMgr::Instance(), [&] { ++pulses; });
    DataMgr::Instance().LightImpact();
    game.Open("SettingsWindow");
    game.Wait(0.5s);
    EXPECT_FALSE(game.Shows("SettingsArtWin.mBtnSound"));
    EXPECT_FALSE(game.Shows("SettingsArtWin.mImgVibrationOff"));

    game.Tap("SettingsArtWin.mBtnVibration");
    DataMgr::Instance().LightImpact();
    // The impact before the switch was counted and the one after it was not.
    EXPECT_EQ(pulses, 1);
    EXPECT_TRUE(game.Shows("SettingsArtWin.mImgVibrationOff"));
    EXPECT_FALSE(game.Shows("SettingsArtWin.mImgVibrationOn"));
    game.Reopen();
    EXPECT_FALSE(DataMgr::Instance().mVibration());
}

TEST(Settings, TheChosenLanguageAppliesAtOnceAndAfterARestart) {
    Game game;
    game.Open("SettingsWindow");
    game.Wait(0.5s);
    game.Tap("SettingsArtWin.mBtnLanguage");
    game.Wait(0.5s);
    // The second entry of the list is Español. A tap on it closes the window without any further
    // confirmation.
    game.Tap(AllActive<MVArt::LanguagesArtWin>().at(0)->mBtnContainer->Child(1));
    EXPECT_FALSE(game.IsOpen("LanguagesWindow"));
    EXPECT_EQ(game.Text("SettingsArtWin.mTxtLanguage"), "Español");

    game.Reopen();
    EXPECT_EQ(game.Pref("Global_Lauguage"), PrefValue("Español"));
    // The translation itself is asked for after the reopening, since the saved name alone would
    // not prove that the language is in use.
    EXPECT_EQ(Translate("Settings"), "Ajustes");
}

TEST(WindowOpener, ATemplatesButtonOpensAWindow) {
    Game game({.files = {{"ui/Win_FlashTxtWindow.yaml", R"(
include: Kit/Window
with: {type: System}
FlashTxtArtWin: {mTxtParent: Words, mTxt: Words}
children:
  - {name: Words, Label: {}}
  - {include: Kit/IconButton, WindowOpener: {window: SettingsWindow}}
  - {include: Kit/IconButton, name: Wrong, position: [0, -150, 0], WindowOpener: {window: SetingsWindow}}
  - {name: Bare, WindowOpener: {window: SettingsWindow}})"}}});
    game.Open("FlashTxtWindow");
    game.Wait(0.1s);
    // A name that is no window, or an opener with no button, is told once, with the file that gives it.
    EXPECT_THAT(game.log.TakeErrors(), testing::ElementsAre(testing::AllOf(
                                           testing::StartsWith("ui/Win_FlashTxtWindow.yaml: "),
                                           testing::EndsWith("/Bare has no Button to open SettingsWindow with"))));
    // This target is the opener called Wrong, as the error below shows. Its window is looked up
    // when it is tapped, so opening the template raised no error for it, and two taps must still
    // give one.
    for (int tap = 0; tap < 2; ++tap) game.Tap("WindowOpener[2]");
    EXPECT_THAT(game.log.TakeErrors(), testing::ElementsAre(testing::AllOf(
                                           testing::StartsWith("ui/Win_FlashTxtWindow.yaml: "),
                                           testing::EndsWith("/Wrong opens SetingsWindow, which is no window"))));
    // Without an index the first opener is meant, the one that names a real window.
    game.Tap("WindowOpener");
    EXPECT_TRUE(game.IsOpen("SettingsWindow"));
}

TEST(Hint, TheBubbleStaysOnTheScreen) {
    Game game;
    const auto& art = HintWindow::Instance().Object().Require<MVArt::HintArtWin>();
    // Asked for near the right edge, where the bubble has to be pushed back.
    HintWindow::Instance().ShowHint("Here", {400, 60});
    game.Wait(0.5s);
    const Rect face = ScreenRectOf(*art.mContent->Object().Find("Face")).value();
    EXPECT_GT(Device::Current().screen.x - face.max.x, 8) << "what is pushed to the edge still stands clear of it";

    const struct {
        float textWidth, asked, placed;
    } cases[] = {{190, 400, 275}, {190, -400, -275}, {190, 100, 100}, {790, 0, -25}};
    for (const auto& [textWidth, asked, placed] : cases) {
        art.mTxtContent->Transform().SetWidth(textWidth);
        HintWindow::Instance().ShowHint("Here", {asked, 60});
        EXPECT_EQ(art.mContent->AnchoredPosition(), Vec2(placed, 60));
    }
}

TEST(FlashText, StandsClearOfTheButtonsOfTheMainWindow) {
    Game game;
    game.Open("FlashTxtWindow");
    // Shown for 60 seconds, so that the text lasts through all the screen shapes below.
    EventManager::Broadcast(LGFlashTxt("PROFIT X2 For 30 SEC!", true, 60));
    const SceneObject& main = *Scene::Current().Root().Find("Interface/Normal/Win_MainWindow");
    const SceneObject& text = *playtest::FindTarget("FlashTxtArtWin.mTxt");
    // A tall narrow screen, the usual shape and a wide one, as the distances between text and
    // buttons change with the shape.
    for (const IVec2 shape : {IVec2(450, 1050), IVec2(540, 960), IVec2(720, 960)}) {
        Device::Current().screen = shape;
        // The rectangles are read without a frame in between, so the layout has to be brought up
        // to the new screen here.
        FlushLayout();
        const Rect words = ScreenRectOf(text).value();
        for (const Button* button : main.GetAllInChildren<Button>()) {
            const Rect rect = button->Transform().ScreenRect().value();
            // Two rectangles are apart when one ends before the other begins in x or in y. The
            // comparisons are strict, so touching edges count as an overlap.
            const bool apart = rect.max.x < words.min.x || words.max.x < rect.min.x || rect.max.y < words.min.y ||
                               words.max.y < rect.min.y;
            EXPECT_TRUE(apart) << button->Object().Path() << " at " << shape.x << "x" << shape.y;
        }
    }
}

TEST(FlashText, EachTextGetsItsOwnTime) {
    Game game;
    game.Open("FlashTxtWindow");
    EventManager::Broadcast(LGFlashTxt("One", true, 2));
    game.Wait(1s);
    EventManager::Broadcast(LGFlashTxt("Two", true, 2));
    game.Wait(1.9s);
    // 2.9 seconds in, the time of "One" ran out 0.9 seconds ago and must not have taken "Two" with
    // it, which lasts until 3.
    EXPECT_EQ(game.Text("FlashTxtArtWin.mTxt"), "Two");
    game.Wait(0.2s);
    EXPECT_FALSE(game.Shows("FlashTxtArtWin.mTxt"));

    EventManager::Broadcast(LGFlashTxt("Three", true, 2));
    // A broadcast with false hides the text at once, though "Three" has its full time left.
    EventManager::Broadcast(LGFlashTxt("", false, 0));
    EXPECT_FALSE(game.Shows("FlashTxtArtWin.mTxt"));
}

/// The shipped file with `from` replaced by `to`.
std::string Replaced(std::string_view file, std::string_view from, std::string_view to) {
    std::string text = ReadFile(ShippedContent() / file);
    // Replaces the first occurrence. If from is not in the file, find gives npos and replace
    // throws, so a test cannot go on with an unchanged file by mistake.
    return text.replace(text.find(from), from.size(), to);
}

TEST(ContentNumbers, OutsideWhatTheirUseAllowsAreNamedWhereTheyStandAndTheGameGoesOnWithTheDefaults) {
    std::string scene = Replaced("Scene.yaml", "DataMgr: {mEnableDiamond: true}",
                                 "DataMgr: {mEnableDiamond: true, Touch_MaxSpeed: 0, MaxProfitSecs: -2147483648,\n"
                                 "             OfflineRewardMaxSeconds: -9223372036854775808, FlyTxtBaseScale: -1}");
    scene.insert(scene.find("mProjectShortName: Hospital\n"), "mUnlockSecondLv: 0\n      ");
    Game game(
        {.files = {{"Scene.yaml", scene},
                   {"ui/Win_HintWindow.yaml", Replaced("ui/Win_HintWindow.yaml", "animTime: 0.15", "animTime: -1")}}});

    // A top speed of 0 would leave a touch nothing to speed up.
    DataMgr::Instance().AddTouchAcc();
    game.Wait(0.3s);
    EXPECT_NEAR(DataMgr::Instance().mTouchSpeed, 1.79, 0.01);
    const DataMgr& data = DataMgr::Instance();
    // These are the defaults, so a refused value was not clamped to its bound: the bound for this
    // one is 0, and 60 is kept.
    EXPECT_EQ(data.MaxProfitSecs, 60);
    EXPECT_EQ(data.OfflineRewardMaxSeconds, 300);
    EXPECT_EQ(data.FlyTxtBaseScale, 0.1f);
    EXPECT_EQ(K417Hospital::GameLaunch::Instance().mUnlockSecondLv, 10);

    // The hint still fades in over its default time.
    HintWindow::Instance().ShowHint("Here", {0, 60});
    // About halfway through the default of 0.15 seconds, 0.07 / 0.15 = 0.47. The wide bounds leave
    // room for the length of a frame, while a fade that had been skipped or not begun would fall
    // outside them.
    game.Wait(0.07s);
    const float alpha = HintWindow::Instance().Object().Require<AlphaGroup>().Alpha();
    EXPECT_GT(alpha, 0.2);
    EXPECT_LT(alpha, 0.8);

    EXPECT_THAT(
        game.log.TakeErrors(),
        ElementsAre("Scene.yaml:63: Touch_MaxSpeed is 0, but it must be at least 1; the default is used",
                    "Scene.yaml:63: MaxProfitSecs is -2147483648, but it must be at least 0; the default is used",
                    "Scene.yaml:64: OfflineRewardMaxSeconds is -9223372036854775808, but it must be at least 0; the "
                    "default is used",
                    "Scene.yaml:64: FlyTxtBaseScale is -1, but it must be at least 0; the default is used",
                    "Scene.yaml:70: mUnlockSecondLv is 0, but it must be at least 1; the default is used",
                    "ui/Win_HintWindow.yaml:6: animTime is -1, but it must be at least 0; the default is used"));
}

}  // namespace
