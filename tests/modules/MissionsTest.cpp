/*
 * Plays missions through a Game: a test writes its mission table and save, moves money or posts
 * events, and reads the slots or the window. MissionMgr keeps three slots of different kinds,
 * filled from the table's active rows in order and generated when no row fits. T_ kinds follow
 * lifetime totals, while C_ kinds count from the moment their slot was filled. Completing a slot
 * pays its reward and refills it at once, but the window's row changes later.
 */
#include <set>

#include "ModuleGame.h"
#include "modules/missions/MissionMgr.h"
#include "shell/events/ShellEvents.h"
#include "shell/events/WorldEvents.h"

using namespace testing;
using enum MissionType;

namespace {

// Cells in `rows` are split by '|', and `save` presets the preferences that the game starts with.
// Empty `rows` leave just the column names, which logs the error taken below.
GameSetup WithMissions(const std::string& rows, engine::PrefMap save = {}) {
    return {
        .save = std::move(save),
        .modules = {app::Module::Missions},
        .files = {Table("mission", "MissionId|IsActive|MissionType|Condition|Desc|RewardType|RewardValue\n" + rows)}};
}

/// Without rows every mission is generated, and the emptied table is told.
void TakeEmptyTableError(Game& game) {
    EXPECT_THAT(game.log.TakeErrors(),
                ElementsAre("refdata/mission.tsv:2: there is no row under the column names, so the table is empty"));
}

MissionMgr& Missions() {
    return MissionMgr::Instance();
}

MissionInfo& Slot(int index) {
    return *Missions().mCurMissionList().at(index);
}

double Progress(int index) {
    return Slot(index).mKeyData.Val();
}

// Rows 1 and 2 share a kind and row 3 is inactive, so the three slots take rows 1, 4 and 5, and
// row 2 waits until row 1 has been claimed.
const std::string kRows =
    "1|1|C_Earn|50|Earn {0} cash|Diamond|3\n"
    "2|1|C_Earn|2000|Earn {0} cash|Coin|40\n"
    "3|0|T_Spend|1|Inactive|Coin|1\n"
    "4|1|T_Earn|500|Earn {0} cash in all|BizPoint|7\n"
    "5|1|C_PlayTime|2|Play for {0}m|Diamond|5\n";

TEST(Missions, SlotsTakeOneActiveRowOfAKindAndSurviveARestart) {
    Game game(WithMissions(kRows));
    EXPECT_THAT(Missions().mCurMissionTypes(), ElementsAre(C_Earn, T_Earn, C_PlayTime));
    Money().AddCoin(49);
    Money().AddCoin(-10);
    // Neither the spending nor the forced balance counts as earning, so the mission stands at 49
    // of 50 and the claim is refused.
    Money().mCoinBean().ForceSetMoney(1000);
    Missions().CompleteMission(0);
    EXPECT_EQ(Money().mDiamond(), 0);

    Money().AddCoin(1);
    EXPECT_EQ(Missions().CompleteCount(), 1);
    Missions().CompleteMission(0);
    EXPECT_EQ(Money().mDiamond(), 3);
    EXPECT_EQ(Missions().CompleteCount(), 0);
    Money().AddCoin(8);
    game.Wait(30s);

    game.Reopen();
    EXPECT_EQ(Slot(0).mKeyMissionID.Val(), 2);
    EXPECT_EQ(Progress(0), 8);
    EXPECT_EQ(Progress(1), 58);
    EXPECT_NEAR(Progress(2), 0.5, 1e-9);
    EXPECT_EQ(game.Pref("MissionData_1_State"), engine::PrefValue("Complete"));
    EXPECT_EQ(game.Pref("MissionMgr_TotalSpend"), engine::PrefValue("10"));
}

TEST(Missions, EarningsCountOnlyWhatTheBalanceCouldStillTake) {
    Game game(WithMissions(kRows));
    Money().mCoinBean().ForceSetMoney(9e307);
    Money().AddCoin(5e307);
    Money().AddCoin(40);
    EXPECT_EQ(Money().mCoin(), 1e308);
    // The balance had room for 1e308 - 9e307. Doubles are about 2e292 apart there, which the
    // tolerance of 1e294 covers.
    EXPECT_THAT(Progress(0), DoubleNear(1e307, 1e294)) << "after the first, the balance stays at the most";
    EXPECT_THAT(Progress(1), DoubleNear(1e307, 1e294));
}

TEST(Missions, TimeWarpsAreWorthTheIncomeAtFilling) {
    Game game(
        WithMissions("1|1|C_Earn|1|a|Diamond|1\n2|1|C_Spend|1|b|Diamond|1\n3|1|C_PlayTime|1|c|Diamond|1\n"
                     "4|1|C_Earn|1|d|TimeWarp|5\n5|1|C_Earn|1|e|TimeWarpMinutes|2\n6|1|C_Earn|1|f|TimeWarp|1B\n"
                     "7|1|C_Earn|1|g|BigBox|9\n"));
    FixedIncome income(2.5);
    Missions().OnCompleteMission(Slot(0));
    // The income is 2.5 per second: 5 seconds give 12.5, cut to 12, and 2 minutes give 300. 1B
    // seconds would give 2.5e9, but the reward stops at the largest int, and BigBox pays no coins.
    for (const double expected : {12., 300., 2147483647., 0.}) {
        const double before = Money().mCoin();
        Missions().OnCompleteMission(Slot(0));
        EXPECT_EQ(Money().mCoin() - before, expected);
    }
}

TEST(Missions, GeneratedOnesDifferInKindAndNeedAnIncomeToAskForCoins) {
    Game game(WithMissions(""));
    TakeEmptyTableError(game);
    FixedIncome income(0);
    const auto drawMany = [&] {
        std::set<MissionType> seen;
        for (int draw = 0; draw < 100; ++draw) {
            Missions().OnCompleteMission(Slot(0));
            const MissionType type = Slot(0).mMissionType();
            seen.insert(type);
            EXPECT_THAT(Missions().mCurMissionTypes(), Contains(type).Times(1));
            EXPECT_THAT(Slot(0).mKeyReward.Val(), AllOf(Ge(6), Le(10)));
            const bool isCoins = type == C_Earn || type == C_Spend;
            // With an income of 2 per second, 2400 to 6000 coins are 20 to 50 minutes' worth.
            EXPECT_THAT(Slot(0).mKeyTarget.Val(), AllOf(Ge(isCoins ? 2400 : 1), Le(isCoins ? 6000 : 5)));
        }
        return seen;
    };
    // Slots 1 and 2 keep their kinds all along, so slot 0 cannot draw those two, and the sizes
    // count what is left.
    EXPECT_THAT(drawMany(), AllOf(SizeIs(5), Not(Contains(C_Earn)), Not(Contains(C_Spend))));
    income.perSec = 2;
    EXPECT_THAT(drawMany(), AllOf(SizeIs(7), Contains(C_Earn), Contains(C_Spend)));
}

TEST(Missions, EachKindCountsItsOwnEvent) {
    Game game(WithMissions(""));
    TakeEmptyTableError(game);
    for (int index = 0; index < 3; ++index) Slot(index).Reset();
    const auto postAll = [] {
        Post(LGEventFactoryUnlock(4));
        Post(LGEventFloorUnlock(1, 9), 2);
        Post(LGEventAddHero(1, 1), 3);
        Post(LGEventMergeHero(1, 1, {}), 5);
        Post(LGEventUpgradeAttr(), 6);
        Post(LGEventKillEnemy(7));
        Post(LGEventKillBoss(), 8);
        Post(LGRVRewardUser(CommonAdType::CommonAD_Multi));
        Post(LGRVRewardUser(CommonAdType::CommonAD_Spin));
        Money().AddCoin(-11);
    };
    // Every round adds to the lifetime counters, so those kinds expect their count times the round's number.
    const std::pair<MissionType, double> cases[] = {
        {T_WinFloor, 2},        {T_SummonHeroTimes, 6}, {T_MergeHeroTimes, 15}, {T_UpgradeAttrTimes, 24},
        {T_KillEnemyCount, 35}, {T_KillBossCount, 48},  {T_Spend, 77},          {T_ReachFactory, 4},
        {T_ReachFloor, 9},      {C_WinFloor, 2},        {C_MergeHeroTimes, 5},  {C_KillEnemyCount, 7},
        {C_KillBossCount, 8},   {C_Spend, 11},          {C_AdClickMulti, 1},    {T_HireWorkerNum, 0},
        {C_AdClickCount, 0},
    };
    // T_ReachFactory and T_ReachFloor hold the level reached instead of a sum. The lifetime
    // expectations depend on a row's position, and C_AdClickCount has to be last because the check
    // after the loop goes on with it.
    for (const auto& [type, expected] : cases) {
        // The target of 100 lies above the largest expected count, 77, so no round completes the
        // mission. A C_ kind starts again from 0 here.
        Slot(0).SetData(type, 100, 1, RewardType::Diamond, "");
        postAll();
        EXPECT_EQ(Progress(0), expected) << engine::EnumName(type);
    }
    game.Wait(1.1s);
    postAll();
    EXPECT_EQ(Progress(0), 2) << "ads count once the mission is a second old";
}

TEST(Missions, AClaimPaysOnceAndTheRowComesBackWithTheNextMission) {
    Game game(WithMissions(kRows));
    OpenAndSettle(game, "MissionV2Window");
    Money().AddCoin(20);
    EXPECT_EQ(game.Text("MissionItemArtView.txtProfress"), "20/50");
    EXPECT_EQ(game.Show("MissionItemArtView.imgFill").fill, 0.4f);

    Money().AddCoin(30);
    game.Tap("MissionItemArtView.btnComplete.btnMain");
    // The slot already holds row 2 while the old row is still shown, so a second tap must neither
    // pay again nor claim the successor.
    game.Tap("MissionItemArtView.btnComplete.btnMain");
    Money().AddCoin(1);
    EXPECT_EQ(Slot(0).mKeyMissionID.Val(), 2);
    EXPECT_EQ(Money().mDiamond(), 3);
    EXPECT_EQ(game.Text("MissionItemArtView.txtDesc"), "Earn 50 cash");
    game.Wait(kAdLoad);
    EXPECT_EQ(game.Text("MissionItemArtView.txtDesc"), "Earn 2K cash");

    Money().AddCoin(1);
    EXPECT_TRUE(game.Shows("MissionItemArtView.btnComplete.goADInfo"));
    const double before = Money().mCoin();
    game.Tap("MissionItemArtView.btnComplete.btnMain");
    game.Wait(kAdLength);
    EXPECT_EQ(Money().mCoin() - before, 40);
    game.Tap("MissionArtWin.btnClose");
    EXPECT_FALSE(game.IsOpen("MissionV2Window"));
}

TEST(Missions, ALeavingRowDoesNotShowItsSuccessorCatchingUp) {
    Game game(WithMissions("1|1|T_Earn|5|First|Diamond|1\n2|1|T_Earn|50|Second|Diamond|1\n"));
    Money().AddCoin(5);
    OpenAndSettle(game, "MissionV2Window");
    game.Tap("MissionItemArtView.btnComplete.btnMain");
    EXPECT_EQ(game.Text("MissionItemArtView.txtDesc"), "First");
    game.Wait(0.6s);
    // T_Earn starts from the lifetime total, so the second mission begins at 5 instead of 0.
    EXPECT_EQ(game.Text("MissionItemArtView.txtProfress"), "5/50");
}

TEST(Missions, ASlotThatStaysFreeCannotBeClaimedAgain) {
    Game game(WithMissions("1|1|C_Earn|5|a|Diamond|3\n"));
    // Without generated missions the freed slot stays empty, as the table's one row is used up.
    // Index 3 lies past the last slot and is ignored as well.
    Missions().mMissionCfg.mUseDynamicMission = false;
    Money().AddCoin(5);
    Missions().CompleteMission(0);
    Missions().CompleteMission(0);
    Missions().CompleteMission(3);
    EXPECT_EQ(Money().mDiamond(), 3);
    EXPECT_EQ(Missions().CompleteCount(), 0);
    EXPECT_THAT(Missions().mActivedMissionList(), SizeIs(2));
}

TEST(Missions, UnsoundSlotsAreRefilledAndATargetOfZeroNeverCompletes) {
    // Slot 0 has no known kind and slot 1 a negative reward, so both are refilled. Slot 2 stays,
    // though its row ID is not in the table. Its unreadable target becomes 0, so the bar has to
    // show 0 rather than the NaN of 0 / 0, and the target must not count as reached.
    Game game(WithMissions(kRows, {{"MissionInfo_0_Type", "57"},
                                   {"MissionInfo_1_Type", "C_Spend"},
                                   {"MissionInfo_1_Reward", -5},
                                   {"MissionInfo_2_Type", "C_Spend"},
                                   {"MissionInfo_2_ID", 99},
                                   {"MissionInfo_2_Target", "lots"},
                                   {"MissionInfo_2_Desc", "Spend {7"},
                                   {"MissionMgr_TotalEarn", 4}}));
    EXPECT_THAT(Missions().mCurMissionTypes(), ElementsAre(C_Earn, T_Earn, C_Spend));
    OpenAndSettle(game, "MissionV2Window");
    EXPECT_EQ(game.Show("MissionItemArtView[2].imgFill").fill, 0);
    EXPECT_FALSE(Slot(2).CanComplete().mSuccess);
}

}  // namespace

TEST(Missions, LifetimeSumsStopAtTheLargestAmount) {
    Game game(WithMissions("", {{"MissionMgr_TotalEarn", "1E+308"}}));
    TakeEmptyTableError(game);
    // The saved total is already at the most, so adding 1e308 without a stop would overflow to
    // infinity. T_Earn starts from that total and C_Earn from 0.
    Slot(0).SetData(T_Earn, 100, 1, RewardType::Diamond, "");
    Slot(1).SetData(C_Earn, 100, 1, RewardType::Diamond, "");
    for (int round = 0; round < 2; ++round) Money().AddCoin(1e308);
    EXPECT_EQ(Progress(0), 1e308);
    EXPECT_EQ(Progress(1), 1e308);
    game.Reopen();
    TakeEmptyTableError(game);
    EXPECT_EQ(game.Pref("MissionMgr_TotalEarn"), engine::PrefValue("1E+308"));
}
