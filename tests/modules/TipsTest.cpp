/*
 * Follows tips from the timer or manager call that creates them, through the list of waiting tips,
 * to the window that pays out or leads elsewhere. TipMgr keeps that list and announces a new tip
 * with LGEventShowTip; TipScreen hears it and puts the tip on its button, and TapTip opens it. A
 * tip leaves the list once its window is dealt with or closed, which is why many tests end on an
 * empty Waiting. TipScreen has to be declared after Game, since it uses the canvas and resources
 * of the running game.
 */
#include "ModuleGame.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "modules/tips/TipBtnView.h"
#include "modules/tips/TipWindows.h"
#include "shell/events/ModuleEvents.h"
#include "shell/ui/UIRootTwoD.h"
#include "shell/ui/WindowMgr.h"

using namespace engine;
using namespace testing;
using enum app::Module;

namespace {

/// The screen that a game with tips supplies, with one button for the newest tip.
struct TipScreen : Tracked {
    TipScreen() {
        Veltrix::EventManager::AddListener<LGEventShowTip>(
            this, [this](const LGEventShowTip& event) { button.Show(*TipMgr::Instance().TipInfoOfID(event.mTipID)); });
    }

    TipBtnView button{Resources::Load<Template>("Hospital/UI/Modules/TipButton")
                          ->Instantiate(&UIRootTwoD::Instance().normalCanvas->Object())
                          .Require<MVArt::TipBtnArtView>()};
};

void TapTip(Game& game) {
    game.Tap("TipBtnArtView.btnTip");
    // The window that the tap opens needs this moment before its texts and buttons are used.
    game.Wait(0.3s);
}

TipMgr& Manager() {
    return TipMgr::Instance();
}

// The order is that of the manager's list, oldest first, and the tests depend on it.
std::vector<TipType> Waiting() {
    std::vector<TipType> types;
    for (const auto& tip : Manager().mShowInfos()) types.push_back(tip->tipType);
    return types;
}

TEST(Tips, ComeOnTheirTimersUntilTwoOfAKindAreWaiting) {
    using enum TipType;
    Game game({.modules = {Tips}, .fps = 10});
    // The first gift and the first guide fall between 118 and 121 seconds, and the second gift
    // comes by 181. After 781 seconds there are still only two of each kind.
    game.Wait(118s);
    EXPECT_THAT(Waiting(), IsEmpty());
    game.Wait(3s);
    EXPECT_THAT(Waiting(), ElementsAre(Gift, Guide));
    game.Wait(60s);
    EXPECT_THAT(Waiting(), ElementsAre(Gift, Guide, Gift));
    game.Wait(600s);
    // An assertion that stops the test, because guideOf reads places 1 and 3 of the list next.
    ASSERT_THAT(Waiting(), ElementsAre(Gift, Guide, Gift, Guide));

    const auto guideOf = [](int index) { return Manager().mShowInfos()[index]->Row<RefTipGuide>()->TipGuideType; };
    EXPECT_THAT((std::array{guideOf(1), guideOf(3)}), UnorderedElementsAre(TipGuideType::Shop, TipGuideType::Spin))
        << "a type rests after its turn, and none leads to a module that is off";
}

TEST(Tips, AHintTypeRestsForItsOwnTimeEvenWhileItsModuleIsOff) {
    Game game({.modules = {Tips}, .fps = 10});
    const RefTipGuide& achievements = *RefTipGuide::Find(2);
    // CanGuideShow looks at the rest alone: the achievements module is off here, and the answer is
    // still true.
    EXPECT_TRUE(Manager().CanGuideShow(achievements));
    Manager().UseGuide(achievements);
    // The rest lasts 600 seconds, so it is probed at 599 and at 601.
    game.Wait(599s);
    EXPECT_FALSE(Manager().CanGuideShow(achievements));
    game.Wait(2s);
    EXPECT_TRUE(Manager().CanGuideShow(achievements));
}

TEST(Tips, ResearchBringsGoldSoonerAndMakesItWorthMore) {
    Game game({.save = {{"Upgrade_5_LV", 5}, {"Upgrade_4_LV", 5}},
               .overrides = {"DataMgr.GoldCashRewardMinSeconds=40", "DataMgr.GoldCashRewardMaxSeconds=40"},
               .modules = {Tips, Research},
               .files = {Table("tipguide", "Index\n"),
                         Table("tipgift", "Index|TipGiftType|IconStr|Desc\n1|GoldProduct|tip-gold|Gold\n")},
               .fps = 10});
    // The table of guides holds nothing but its heading, so that no guide comes between the gold
    // tips. That is logged as an error, which has to be taken out of the log here or it would fail
    // the test.
    EXPECT_THAT(game.log.TakeErrors(),
                ElementsAre("refdata/tipguide.tsv:2: there is no row under the column names, so the table is empty"));
    FixedIncome income(10);
    TipScreen screen;
    game.Wait(181s);
    TapTip(game);
    // Equal bounds fix the reward at 40 seconds of income, 40 x 10 = 400, and the research raises
    // it by half to 600.
    EXPECT_EQ(game.Text("TipGoldItemArtWin.txtCount"), "600");
    const double before = Money().mCoin();
    game.Tap("TipGoldItemArtWin.btnSell");
    EXPECT_NEAR(Money().mCoin() - before, 600, 1e-3);
    // The next gold is due between 126 and 130 seconds after the sale.
    game.Wait(126s);
    EXPECT_THAT(Waiting(), IsEmpty());
    game.Wait(4s);
    EXPECT_THAT(Waiting(), SizeIs(1));
}

TEST(Tips, ACashGiftPaysATenthAfterAWaitOrAllOfItForAnAd) {
    Game game({.overrides = {"DataMgr.GoldCashRewardMinSeconds=30", "DataMgr.GoldCashRewardMaxSeconds=30"},
               .modules = {Tips}});
    FixedIncome income(100);
    TipScreen screen;
    const double before = Money().mCoin();
    // Thirty seconds at an income of 100 make 3000 coins. The plain button gives a tenth, 300, and
    // the ad gives the whole.
    Manager().RandomGift();
    TapTip(game);
    EXPECT_FALSE(screen.button.isActiveAndEnabled());
    EXPECT_EQ(game.Text("TipGiftArtWin.txtRewardCount"), "300");
    EXPECT_EQ(game.Text("TipGiftArtWin.txtAdMul"), "x10");
    EXPECT_EQ(game.Text("TipGiftArtWin.txtADReward"), "3K");
    // The button for the tenth appears only after a wait, while the ad is offered at once.
    EXPECT_FALSE(game.Shows("TipGiftArtWin.btnOK"));
    game.Wait(2s);
    game.Tap("TipGiftArtWin.btnOK");
    EXPECT_NEAR(Money().mCoin() - before, 300, 1e-3);
    EXPECT_THAT(Waiting(), IsEmpty());

    game.Wait(0.3s);
    // No tip is waiting now, so opening the window this way makes a fresh gift. Its 3000 on top of
    // the earlier 300 gives 3300.
    OpenAndSettle(game, "TipGiftWindow");
    game.Tap("TipGiftArtWin.btnAD");
    game.Wait(kAdLength);
    EXPECT_NEAR(Money().mCoin() - before, 3300, 1e-3);
    EXPECT_THAT(Waiting(), IsEmpty());
}

TEST(Tips, AScriptOpensEachWindowOnAWaitingTipOrAFreshOne) {
    Game game({.modules = {Tips}});
    WindowMgr::Instance().OpenWindow<TipGiftWindow>();
    EXPECT_FALSE(game.IsOpen("TipGiftWindow")) << "without a tip it has nothing to show";

    // This gold tip serves the first window, so the list must stay at one instead of growing to
    // two. The other three windows find the list empty and get a fresh tip.
    Manager().RandomGold();
    for (const char* window : {"TipGoldItemWindow", "TipGiftWindow", "TipGuideWindow", "TipNewsWindow"}) {
        OpenAndSettle(game, window);
        EXPECT_EQ(game.Windows().back(), window);
        EXPECT_THAT(Waiting(), SizeIs(1));
        WindowMgr::Instance().CloseWindow(window);
        EXPECT_THAT(Waiting(), IsEmpty());
    }
}

TEST(Tips, EachGuideLeadsToItsWindowAndNewsIsRead) {
    Game game({.modules = {Tips, Research, Missions, Achievements}});
    TipScreen screen;
    std::vector<std::string> reached;
    // A guide type rests after its turn, so five rounds reach five different windows. Their order
    // is left to chance, hence the unordered comparison.
    for (int guide = 0; guide < 5; ++guide) {
        Manager().RandomGuide();
        TapTip(game);
        // Caption read before the tap, which leaves this window for the one it leads to.
        const std::string caption = game.Text("TipGuideArtWin.txtBtn");
        game.Tap("TipGuideArtWin.btnOK");
        game.Wait(0.3s);
        const std::string window = game.Windows().back();
        reached.push_back(fmt::format("{} {}", caption, window));
        WindowMgr::Instance().CloseWindow(window);
        game.Wait(0.5s);
    }
    EXPECT_THAT(reached, UnorderedElementsAre("GO UpgradeV2Window", "OK AchievementV2Window", "OK MissionV2Window",
                                              "GO ShopV2Window", "GO SpinWindow"));
    // The rounds took only a few seconds and the rest lasts 600, so no type is free for a sixth
    // guide.
    Manager().RandomGuide();
    EXPECT_THAT(Waiting(), IsEmpty());

    Manager().RandomNews();
    // The title has to be fetched while the tip is still waiting; the OK button removes it from
    // the list.
    const std::string title = Manager().mShowInfos().at(0)->Row<RefTipNew>()->Title;
    TapTip(game);
    EXPECT_EQ(game.Text("TipNewsArtWin.txtNewsTitle"), title);
    game.Tap("TipNewsArtWin.btnOK");
    EXPECT_THAT(Waiting(), IsEmpty());
}

}  // namespace
