/*
 * Plays games on small tables written in place to check the achievement and report modules, and
 * that a game without modules carries no trace of them. Each test builds a Game first, because the
 * singletons, prefs and windows it asks about belong to that running game. Posted events drive the
 * counters; results are then read from window texts, from the managers and from the saved prefs.
 * Game::Reopen divides several tests in two, so that what follows it rests on what was saved.
 */
#include "ModuleGame.h"
#include "modules/achievements/AchievementMgr.h"
#include "modules/report/ReportMgr.h"
#include "shell/events/EconomyEvents.h"
#include "shell/events/ModuleEvents.h"
#include "shell/events/ShellEvents.h"
#include "shell/events/WorldEvents.h"

using namespace testing;
using engine::PrefValue;

namespace {

/// How many listen to the events that the modules hear.
std::vector<std::size_t> Listeners() {
    using Veltrix::EventManager;
    // LGEventReportEvent has to stay last, because a test reads back() as the count for that event
    // alone.
    return {EventManager::ListenerCount<LGCoinChange>(),       EventManager::ListenerCount<LGPlayTimeChange>(),
            EventManager::ListenerCount<LGRVRewardUser>(),     EventManager::ListenerCount<LGEventKillEnemy>(),
            EventManager::ListenerCount<LGEventKillBoss>(),    EventManager::ListenerCount<LGEventFactoryUnlock>(),
            EventManager::ListenerCount<LGEventFloorUnlock>(), EventManager::ListenerCount<LGEventAddHero>(),
            EventManager::ListenerCount<LGEventMergeHero>(),   EventManager::ListenerCount<LGEventUpgradeAttr>(),
            EventManager::ListenerCount<LGEventAddProduct>(),  EventManager::ListenerCount<LGEventReportEvent>()};
}

TEST(Modules, TheShippedGameHasNoneOfThem) {
    std::vector<std::size_t> withModules;
    {
        using enum app::Module;
        // This game lives only inside the braces, so its listeners are gone before the second game
        // is counted. Both games are developer builds, which leaves the modules as the only
        // difference between the two counts.
        Game game({.modules = {Missions, Research, Achievements, Tips, Report}, .developer = true});
        withModules = Listeners();
    }
    Game game({.developer = true});
    // Lt is strict and applies pair by pair, so a new event belongs in Listeners only if some
    // module adds a listener to it.
    EXPECT_THAT(Listeners(), Pointwise(Lt(), withModules));
    EXPECT_EQ(Listeners().back(), 0);
    for (const char* window : {"MissionV2Window", "UpgradeV2Window", "AchievementV2Window", "TipGuideWindow"}) {
        EXPECT_THROW(game.Open(window), playtest::Failure);
    }
    EXPECT_THAT(Veltrix::CfgPublicData::mCfgKeys(),
                Each(Not(ContainsRegex("^(Mission|Upgrade_|Achievement_|ReportMgr_)"))));
    EXPECT_TRUE(RefMission::cacheMap().empty() && RefUpgrade::cacheMap().empty() &&
                RefAchievement::cacheMap().empty() && RefTipGift::cacheMap().empty());
}

// The target is Condition times Difficulty: 10 x 1.5 = 15 for row 1 and 300 x 1.3 = 390 for row 2.
// Row 3 gives 0.9, less than one product. FloorID 0 counts products of any floor, while row 2
// takes floor 2 alone.
GameSetup WithGoals(engine::PrefMap save = {}) {
    return {.save = std::move(save),
            .modules = {app::Module::Achievements},
            .files = {Table("achievement",
                            "Index|FactoryID|Desc|FloorID|Condition|Difficulty|Profit\n"
                            "1|1|Make {0}|0|10|1.5|0.25\n"
                            "2|1|Make {0}|2|300|1.3|0.1\n"
                            "3|1|Make {0}|0|10|0.09|0.5\n"
                            "4|2|Make {0}|0|10|1|0.1\n")}};
}

TEST(Achievements, CountTheirOwnProductsUpToTheTargetAndAreCompletedByATap) {
    Game game(WithGoals());
    Post(LGEventAddProduct(1, 2, 7), 4);
    // The first argument is the factory, so this product of factory 5 must leave the count of
    // factory 1 at 4.
    Post(LGEventAddProduct(5, 2, 7));
    OpenAndSettle(game, "AchievementV2Window");
    EXPECT_EQ(game.Text("AchievementItemArtView.txtFill"), "4/15");
    EXPECT_EQ(game.Text("AchievementItemArtView.txtReward"), "Reward: profit +25%");
    EXPECT_EQ(game.Show("AchievementItemArtView[2].imgFill").fill, 1);
    game.Tap("AchievementItemArtView.btnComplete");
    EXPECT_FALSE(game.IsOpen("AchievementCompleteWindow"));

    // Twenty more products of floor 1 would bring row 1 to 24, but it stops at its target of 15.
    // Row 2 stays at 4, since it counts another floor.
    Post(LGEventAddProduct(1, 1, 0), 20);
    EXPECT_EQ(game.Text("AchievementItemArtView[1].txtFill"), "4/390");
    EXPECT_FALSE(game.Shows("AchievementItemArtView.unActive"));
    EXPECT_EQ(AchievementMgr::Instance().GetCanCompleteCount(1), 2);
    game.Tap("AchievementItemArtView.btnComplete");
    game.Wait(0.3s);
    EXPECT_EQ(game.Text("AchievementCompleteArtWin.txtTip"), "Reward: Factory 1 profit +25%");
    game.Tap("AchievementCompleteArtWin.btnOK");
    EXPECT_TRUE(game.Shows("AchievementItemArtView.imgComplete"));
    EXPECT_TRUE(game.Shows("AchievementItemArtView.unActive"));
    EXPECT_FALSE(game.Shows("AchievementItemArtView.btnComplete"));

    game.Reopen();
    // Row 3 has also reached its target but was not tapped, so its 0.5 is missing from the profit.
    EXPECT_EQ(AchievementMgr::Instance().GetProfit(1), 0.25f);
    EXPECT_EQ(game.Pref("Achievement_1_CurValue"), PrefValue(15));
    EXPECT_EQ(game.Pref("Achievement_4_CurValue"), std::nullopt);
}

TEST(Achievements, AGoalWithAnUnsoundSaveCountsOn) {
    Game game(WithGoals({{"Achievement_1_State", "Lost"}, {"Achievement_1_CurValue", -7}}));
    // Exactly 15 products suffice only if the saved -7 is read as 0; counting on from -7 would end
    // at 8.
    Post(LGEventAddProduct(1, 1, 0), 15);
    EXPECT_TRUE(AchievementMgr::Instance().GetDataList(1).front().mCanComplete());
}

TEST(Report, RecordsEveryTenSecondsUntilTheFirstHourIsOver) {
    // Play starts 40 seconds before the end of the first hour, at 3600. Records fall at 3570, 3580
    // and, after the reopening, 3590.
    Game game({.save = {{"Global_PlaySecs", "3560"}, {"ReportMgr_HistoryCoins", "1500,junk"}},
               .modules = {app::Module::Report},
               .developer = true});
    FixedIncome income(7.6);
    for (const double total : {2.5, 3.5}) {
        Money().mCoinBean().ForceSetMoney(total);
        Post(LGEventReportEvent("AddHero"));
        game.Wait(10s);
    }

    game.Reopen();
    Money().mCoinBean().ForceSetMoney(4);
    // Spending must not show in the history: 3 coins are left, yet the last record is 4.
    Money().AddCoin(-1);
    Post(LGEventReportEvent("AddHero"));
    Post(LGEventReportEvent("MergeHero"));
    game.Wait(40s);
    Post(LGEventReportEvent("TooLate"));
    // The unreadable "junk" is dropped and 1500 kept. Halves go to the even neighbour, so 2.5
    // becomes 2 and 3.5 becomes 4.
    EXPECT_EQ(game.Pref("ReportMgr_HistoryCoins"), PrefValue("1500,2,4,4"));
    EXPECT_EQ(game.Pref("ReportMgr_HistoryIncomes"), PrefValue("8,8,0"));
    EXPECT_EQ(game.Pref("ReportMgr_ReportKeys"), PrefValue("AddHero,,MergeHero"));
    EXPECT_EQ(game.Pref("ReportMgr_Dynamic_AddHero"), PrefValue("3560,3570,3580"));

    const ReportEventItem& heroes = ReportMgr::Instance().GetOrCreateReport("AddHero");
    EXPECT_EQ(heroes.Playtime2Val(20, 3580), 3);
    EXPECT_EQ(heroes.Playtime2Val(20, 3570), 0);
    EXPECT_EQ(heroes.Playtime2Val(0, 3570), 0);
    ReportMgr::Instance().DebugHistory();
    EXPECT_EQ(game.log.Count("1.5K,2,4,4"), 1);
}

TEST(Report, NeedsADevelopersBuild) {
    Game game({.modules = {app::Module::Report}});
    EXPECT_FALSE(ReportMgr::HasInstance());
}

}  // namespace
