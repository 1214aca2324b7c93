/*
 * Plays the whole game and watches how ads, the banner, the consent form and the rating dialog
 * behave in it. Settings given as overrides choose how the outside services act; the tests then
 * call DataMgr or tap the screen, let time pass with Wait, and compare what is shown, what was
 * paid and what was logged. Several checks stand just before and just after a deadline, so the
 * waits within a test add up and cannot be changed one at a time.
 */
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRect.h"
#include "services/RateDialog.h"
#include "services/local/Views.h"
#include "shell/DataMgr.h"
#include "support/Game.h"
#include "support/JournalReader.h"

using namespace engine;

namespace {

/// Stands for the camera and the tip piles, which read the pointer themselves.
struct PointerWatcher : Component {
    // The flag is gathered with |=, so one frame in which the pointer was seen is remembered until
    // the end of the test.
    void Update() override {
        const Input& input = Input::Current();
        noticed |= input.Pressed() || input.Held() || input.Released();
    }

    bool noticed = false;
};

// The callback keeps a reference to paid and may run seconds later, so the counter must outlive
// the ad.
void AskForReward(int& paid) {
    DataMgr::Instance().ShowRewardAD(CommonAdType::CommonAD_Spin, [&paid] { ++paid; });
}

TEST(AdsInGame, AWatchedAdPaysOnceAndASkippedOneNever) {
    Game game({.overrides = {"LocalServices.installer=com.android.vending"}});
    game.Wait(1s);
    int paid = 0;
    AskForReward(paid);
    game.Wait(4s);
    game.Tap("AdCard.mBtnSkip");
    // Long enough to pass the five seconds at which the unskipped ad would have paid.
    game.Wait(3s);
    EXPECT_FALSE(game.Shows("AdCard"));
    EXPECT_EQ(paid, 0);

    AskForReward(paid);
    game.Wait(4.9s);
    // The seconds left are rounded up: 4.9 of 5 seconds have passed, and the remaining 0.1 shows
    // as 1.
    EXPECT_EQ(game.Text("AdCard.mTxtSeconds"), "1");
    game.Wait(0.15s);
    EXPECT_FALSE(game.Shows("AdCard"));
    // At 5.05 seconds the card is gone but the reward is still to come; by 5.2 seconds it must
    // have been paid.
    EXPECT_EQ(paid, 0);
    game.Wait(0.15s);
    EXPECT_EQ(paid, 1);
    game.Wait(10s);
    EXPECT_EQ(paid, 1);
    EXPECT_THAT(JournalReader(game.saveFolder.Path()).TakeEvents(),
                testing::IsSupersetOf({"game AdRewardCount:0001", "app Total_Revenue", "social ad_Reward_Count_1"}));
}

TEST(AdsInGame, AnInterstitialTakesAllInputForTwoSeconds) {
    Game game({.save = {{"AD_IS_FIRST_OPEN", -1}}});
    auto& watcher = SceneObject::Create("Watcher").Add<PointerWatcher>();
    game.Wait(60s);
    DataMgr::Instance().ShowIntertitialAd();
    game.Drag({100, 400}, {400, 600});
    // The press begins under the ad and is let go after it has closed. Neither the press nor that
    // late release may reach the watcher.
    Input::Current().QueueButton(true);
    game.Wait(1.5s);
    EXPECT_TRUE(game.Shows("AdCard"));
    EXPECT_FALSE(game.Shows("AdCard.mBtnSkip"));
    game.Wait(0.5s);
    EXPECT_FALSE(game.Shows("AdCard"));
    Input::Current().QueueButton(false);
    game.Frame();
    EXPECT_FALSE(watcher.noticed);

    // A fresh tap must be noticed again. It also proves that the watcher works, without which the
    // check above would hold for nothing.
    game.Tap(Vec2(270, 480));
    EXPECT_TRUE(watcher.noticed);
}

TEST(AdsInGame, BrokenServicesPayNothingAndBlockNothing) {
    for (const char* fault : {"ads=no-fill", "ads=fail-to-show", "consent=silent"}) {
        SCOPED_TRACE(fault);
        Game game({.overrides = {std::string("LocalServices.") + fault}});
        game.Wait(2s);
        int paid = 0;
        AskForReward(paid);
        game.Wait(1s);
        EXPECT_FALSE(game.Shows("AdCard"));
        // Seven seconds in all, more than the 5.2 in which a working ad has paid.
        game.Wait(6s);
        EXPECT_EQ(paid, 0);
    }
}

TEST(AdsInGame, TheBannerCoversNoButtonAndGivesItsRoomBack) {
    Game game({.overrides = {"DataMgr.mIsShowBanner=true"}});
    game.Open("SpinWindow");
    const SceneObject& root = Scene::Current().Root();
    // Screen y grows upwards, so min.y is the lower edge, and the banner's max.y is the line that
    // windows and buttons must stay above.
    const auto bottomOf = [](const Component* component) { return ScreenRectOf(component->Object())->min.y; };
    game.Wait(2s);
    ASSERT_TRUE(game.Shows("AdBanner"));
    const float top = ScreenRectOf(root.GetInChildren<services::AdBanner>()->Object())->max.y;
    const auto* windows = root.Find("Interface/Normal")->Get<LayoutRect>();
    EXPECT_NEAR(top, 79.2f, 0.1f);
    EXPECT_NEAR(bottomOf(windows), top, 0.1f);
    for (const Button* button : root.Find("Interface")->GetAllInChildren<Button>()) {
        EXPECT_GE(bottomOf(button), top - 0.1f) << button->Object().Path();
    }

    DataMgr::Instance().HideBannerAD();
    game.Frame();
    EXPECT_FALSE(game.Shows("AdBanner"));
    EXPECT_NEAR(bottomOf(windows), 0, 0.1f);
}

TEST(ConsentInGame, TheFormIsShownUntilItIsAnsweredAndALateAnswerCounts) {
    for (const auto& [button, consents] : {std::pair{"mBtnAccept", true}, std::pair{"mBtnDecline", false}}) {
        SCOPED_TRACE(button);
        Game game({.overrides = {"LocalServices.consent=required"}, .fps = 10});
        // Closing the game does not count as an answer: the form must be back afterwards, and the
        // ads still wait for it.
        game.Reopen();
        EXPECT_EQ(game.log.Count("【Ads Initialized】"), 0);
        game.Wait(60s);
        EXPECT_EQ(game.log.Count("the player has not consented"), 1);

        game.Tap(std::string("ConsentForm.") + button);
        game.Wait(0.2s);
        EXPECT_FALSE(game.Shows("ConsentForm"));
        EXPECT_EQ(game.log.Count("the player has consented") > 0, consents);
        game.Reopen();
        EXPECT_FALSE(game.Shows("ConsentForm"));
        // Once after the late answer and once in the reopened game. Declining starts the ads too,
        // so the count is the same for both buttons.
        EXPECT_EQ(game.log.Count("【Ads Initialized】"), 2);
    }
}

TEST(RateDialog, ThanksThePlayerForAMoment) {
    Game game;
    services::Use<services::RateDialog>().ShowRate();
    EXPECT_TRUE(game.Shows("RateThanks"));
    game.Wait(4s);
    EXPECT_FALSE(game.Shows("RateThanks"));
}

}  // namespace
