/*
 * Drives whole hospital games through a Game fixture and checks the money, level, staffing and
 * save rules from the outside. A test typically builds a Game from preferences and replacement
 * tables, acts through World(), Worlds() and Department(), lets time run with Wait, then compares
 * coins, saved keys or logged errors. Reopen starts the game again from its save, so a check
 * placed after it proves that something was stored and not merely held in memory. The managers are
 * reached through Instance(), which makes the order of steps matter: coins, levels and waits carry
 * over from one line to the next. The small helpers turn the world's state into short strings or
 * lists, so that one comparison covers types, places and order together. The later tests feed in
 * damaged saves and tables, and expect bounded numbers and a game that can still be played or that
 * says why not.
 */
#include "economy/buffs/BufferMgr.h"
#include "economy/shop/ShopMgr.h"
#include "economy/skins/SkinLogic.h"
#include "economy/vault/VaultMgr.h"
#include "framework/engine/DebugMgr.h"
#include "shell/DataMgr.h"
#include "support/Files.h"
#include "support/Paths.h"
#include "world/Hospital.h"
#include "world/agents/Cashier.h"
#include "world/agents/Customer.h"
#include "world/model/GuideMgr.h"
#include "world/view/SeatTip.h"

using namespace hospital;
using enum ProducerType;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr auto kWorldsHeader =
    "Worlds\nIndex\tName\tTemplateName\tProducerTypes\tFactoryType\tMaxBlockLV\tUnlockCost\tThumbnail\n";

// The diamonds are added before the loop, so that the unlocks run with a balance to draw on.
void UnlockEveryPerk() {
    CoinMgr::Instance().AddDiamond(1000);
    for (const auto& perk : VaultMgr::Instance().mInfoList()) perk->Unlock();
}

/// Each as its type and place, in capitals when it is open: "A0 a1".
std::string Stations() {
    std::vector<std::string> stations;
    for (const auto& station : World().mProducers()) {
        const std::string name = fmt::format("{}{}", station->mProducerType(), station->mProducerPos());
        // Lower-casing changes just the type letter, as the place is a digit: a closed station of
        // type A at place 0 reads "a0".
        stations.push_back(station->mIsUnlocked() ? name : engine::ToLower(name));
    }
    return fmt::format("{}", fmt::join(stations, " "));
}

// Keeps the order in which the manager hands the tasks out, so a test can check the sorting and
// the content at once. A bought upgrade drops out of the list.
std::vector<int> UpgradesOnSale(int world) {
    std::vector<int> rows;
    for (const MainTaskInfo* task : MainTaskMgr::Instance().TasksOfFacID(world))
        rows.push_back(task->mRefTaskItem().Index);
    return rows;
}

// Counts the agents that exist as objects in the current scene, which is a different thing from
// the people recorded in World().mRobots(): the objects may turn up later than the records.
template <class Agent>
std::size_t InScene() {
    return engine::Scene::Current().Root().GetAllInChildren<Agent>().size();
}

// Looked up afresh at each call, so calling CheapestUpgrade().DoAction() repeatedly buys one
// upgrade after another. An upgrade that could not be applied stays first and is returned again.
MainTaskInfo& CheapestUpgrade() {
    return *engine::Handle(MainTaskMgr::Instance().FirstTaskOfFacID(Worlds().mCurFacID()));
}

TEST(Department, StarsComeInBands) {
    // Progress is the share of the current band already covered. Level 13 lies 3 levels into the
    // band from 10 to 25, so 3 / 15 = 0.2; level 74 lies 24 into the band from 50 to 75, so 0.96;
    // level 125 is halfway from 100 to 150. From 150 on there is no further band, and progress
    // stays at 1.
    const std::tuple<int, int, float> cases[] = {{1, 0, 0.1f},    {9, 0, 0.9f},   {10, 1, 0}, {13, 1, 0.2f},
                                                 {25, 2, 0},      {74, 3, 0.96f}, {75, 4, 0}, {125, 5, 0.5f},
                                                 {149, 5, 0.98f}, {150, 6, 1},    {999, 6, 1}};
    for (const auto& [level, star, progress] : cases) {
        EXPECT_EQ(ProducerBlockInfo::Level2Star(level).star, star) << level;
        EXPECT_FLOAT_EQ(ProducerBlockInfo::Level2Star(level).progress, progress) << level;
    }
}

TEST(Department, CostsPricesAndTimesGrowWithTheType) {
    // World 5 is used because it has departments as far as F, which the table below needs.
    Game game({.save = {{"Fac_CurFacID", 5}}});
    // From one type to the next the unlock cost grows 50 times and the price 40 times: F is five
    // types above A, so its price is 10 x 40^5 = 1,024,000,000. The first level-up costs 1.2 times
    // the unlock, and the time grows by 5 seconds a type.
    const std::tuple<ProducerType, double, double, double, float> cases[] = {
        {A, 5, 6, 10, 5}, {B, 250, 300, 400, 10}, {F, 1'562'500'000, 1'875'000'000, 1'024'000'000, 30}};
    for (const auto& [type, unlock, levelUp, price, secs] : cases) {
        EXPECT_EQ(Department(type).UnlockCost(), unlock);
        EXPECT_EQ(Department(type).UpMainLVCost(), levelUp);
        EXPECT_EQ(Department(type).UnitPrice(), price);
        EXPECT_EQ(Department(type).ProduceSecs(), secs);
    }
    // Nine levels above the first, the price is 10 x 1.08^9 x 2 = 39.98, the factor 2 matching the
    // one star reached at level 10. The next level-up costs 6 x 1.2^9 = 30.9587.
    Department(A).SetLevel(10);
    EXPECT_NEAR(Department(A).UnitPrice(), 39.98, 0.001);
    EXPECT_NEAR(Department(A).UpMainLVCost(), 30.9587, 0.001);
    EXPECT_EQ(Department(A).mFacMaxStarLevel(), 5);
    // 125 is the top level in this world, so the progress reads as full, although Level2Star(125)
    // alone gives 0.5.
    Department(A).SetLevel(125);
    EXPECT_EQ(Department(A).mStarProgress(), 1);
}

TEST(Department, IsPaidForOpenedAndLevelledToTheTop) {
    Game game;
    ProducerBlockInfo& pharmacy = Department(A);
    EXPECT_EQ(pharmacy.CanUpMainLV().mCheckStatus, CheckStatus::Fail_Locked);
    EXPECT_FALSE(World().IsBlockShow(B));

    // The 5 coins of a new world pay for exactly this, which leaves 0. Opening the department
    // brings its first station still closed, and income stays at 0 until that station is opened as
    // well.
    pharmacy.Unlock();
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Stations(), "a0");
    EXPECT_TRUE(World().IsBlockShow(B));
    EXPECT_EQ(pharmacy.CanUnlock().mCheckStatus, CheckStatus::Fail_Unlocked);
    EXPECT_EQ(World().IncomeBasePerSec(), 0);
    World().mProducers()[0]->Unlock();
    EXPECT_DOUBLE_EQ(World().IncomeBasePerSec(), 0.21);

    // With no coins left the level-up is refused: the level stays at 1 and a message tells the
    // player why.
    EXPECT_FALSE(pharmacy.UpMainLV());
    EXPECT_EQ(pharmacy.mLevel(), 1);
    EXPECT_EQ(game.Text("MsgTipArtWin.txtTitle"), "Not enough coins!");

    SetCoins(10'000);
    std::vector<int> starLevels;
    // UpMainLV() returns true just for the level-ups that reach a new star, so the list holds 10
    // and 25 and not each level passed. The loop ends when the world's top level, 25, makes
    // CanUpMainLV() fail.
    while (pharmacy.CanUpMainLV().mSuccess) {
        if (pharmacy.UpMainLV()) starLevels.push_back(pharmacy.mLevel());
    }
    EXPECT_THAT(starLevels, ElementsAre(10, 25));
    // One diamond for each of the two stars reached.
    EXPECT_EQ(CoinMgr::Instance().mDiamond(), 2);
    // The 24 level-ups cost 5 x 1.2^L for L from 1 to 24, together about 2354.91, and 10,000 less
    // that is 7645.09.
    EXPECT_NEAR(Coins(), 7645.09, 0.01);
    EXPECT_EQ(pharmacy.CanUpMainLV().mCheckStatus, CheckStatus::Fail_MAX);
    EXPECT_FALSE(pharmacy.OnUpMainLV());

    game.Reopen();
    EXPECT_EQ(Department(A).mLevel(), 25);
    EXPECT_EQ(Stations(), "A0 a1");
}

TEST(Department, ThePriceFollowsBuffsPerksAndOutfits) {
    Game game;
    EXPECT_EQ(Department(A).UnitPrice(), 10);
    // The buff doubles the price while it lasts and is over by the end of the 4-second wait.
    BufferMgr::Instance().OpenProfitBuff(2);
    EXPECT_EQ(Department(A).UnitPrice(), 20);
    game.Wait(4s);
    EXPECT_EQ(Department(A).UnitPrice(), 10);

    // The perks strengthen the buff and not the plain price: 22 instead of 20 while it runs, and
    // 10 again afterwards.
    UnlockEveryPerk();
    BufferMgr::Instance().OpenProfitBuff(2);
    EXPECT_NEAR(Department(A).UnitPrice(), 22, 1e-5);
    game.Wait(4s);
    EXPECT_EQ(Department(A).UnitPrice(), 10);

    // The bonus of the first item is measured alone, so that the second can be shown to add the
    // same amount on top. The two sum up rather than multiply or replace each other: 10 + 2 x
    // hatBonus.
    SkinLogic::Instance().AddItem(*RefSkin::GetRef(1)).Wear();
    const double hatBonus = Department(A).UnitPrice() - 10;
    SkinLogic::Instance().AddItem(*RefSkin::GetRef(10)).Wear();
    EXPECT_GT(hatBonus, 0);
    EXPECT_DOUBLE_EQ(Department(A).UnitPrice(), 10 + 2 * hatBonus);
}

/// In a game past the ads' wait after the start, `before` brings no interstitial and then `last` brings one.
void ExpectAnInterstitialOnlyAfter(const std::function<void()>& before, const std::function<void()>& last) {
    Game game({.save = {{"AD_IS_FIRST_OPEN", -1}}});
    game.Wait(60s);
    before();
    // Gives an interstitial time to appear, so that its absence is a real result and not a check
    // made too early.
    game.Wait(0.5s);
    EXPECT_FALSE(game.Shows("AdCard"));
    last();
    game.Wait(0.5s);
    EXPECT_TRUE(game.Shows("AdCard"));
}

TEST(Department, OpeningAnyButTheFirstBringsAnInterstitial) {
    ExpectAnInterstitialOnlyAfter([] { Department(A).OnUnlock(); }, [] { Department(B).OnUnlock(); });
}

TEST(Department, Every25thLevelUpOfAWorldBringsAnInterstitial) {
    ExpectAnInterstitialOnlyAfter(
        [] {
            // 12 rounds over two departments make 24 level-ups, and the one in `last` is the 25th.
            // Neither department gets near 25 by itself, so this passes only if the count is
            // shared by the whole world.
            for (int i = 0; i < 12; ++i) {
                Department(A).OnUpMainLV();
                Department(B).OnUpMainLV();
            }
        },
        [] { Department(B).OnUpMainLV(); });
}

TEST(World, StartsOnceWithOneNurseTwoPatientsAndFiveCoins) {
    Game game;
    EXPECT_TRUE(ShopMgr::Instance().ShopInfoOfID(1)->mIsFree());
    // The numbers are read after reopening, so a start that ran a second time would show up as
    // extra people or coins.
    game.Reopen();
    EXPECT_EQ(Coins(), 5);
    EXPECT_EQ(CountSlots(RobotType::Cashier), 1);
    EXPECT_EQ(CountSlots(RobotType::Customer), 2);
    EXPECT_EQ(game.Pref("Fac_1_RobotIDs"), engine::PrefValue("1,2,3"));
    // The flag goes to the staff member the world starts with; one hired later does not get it.
    EXPECT_TRUE(World().RobotInfoOfID(1)->mIsFirstCashier);
    EXPECT_FALSE(World().OnSuccessGenRobot(RobotType::Cashier, true).mIsFirstCashier);
}

TEST(World, QuestioningAndSpeedHaveTheirLimits) {
    Game game;
    // Each level takes 0.4 seconds off the initial 3, down to a floor of 1: level 2 gives 3 - 0.8
    // = 2.2, level 5 just reaches 1, and level 9, which would come out negative, stays there.
    for (const auto& [level, secs] : {std::pair{0, 3.f}, {2, 2.2f}, {5, 1.f}, {9, 1.f}}) {
        World().SetCashierSpeedLevel(level);
        EXPECT_FLOAT_EQ(World().mCashierQuerySecs(), secs);
    }
    BufferMgr::Instance().OpenBoost();
    EXPECT_EQ(World().mSpeedMulti(), 2);
    // A touch speed of 9 on top of the boost is held at the limit of 3.
    DataMgr::Instance().mTouchSpeed = 9;
    EXPECT_EQ(World().mSpeedMulti(), 3);
}

TEST(World, MovingOnNeedsTopLevelsAndCoinsAndWipesWhatIsLeft) {
    // In these rows the first two numbers are the upgrade's id and its world, the last two its
    // amount and its cost.
    Game game({.files = {Upgrades("1 1 UpTotalPrice T D 2 1\n2 1 UpSpeedA T D 1 2\n3 1 UpCashierSpeed T D 1 3\n")}});
    SetCoins(1e9);
    for (int i = 0; i < 3; ++i) CheapestUpgrade().DoAction();
    // Must do nothing yet. The coins would suffice many times over, but the top levels are
    // missing, and the next line shows that this is the reason given.
    Worlds().UnlockNextAndEnter();
    EXPECT_EQ(Worlds().CanEnterNextWorld().mCheckStatus, CheckStatus::Fail_InvalidCondition);
    CompleteWorld();
    // One coin short of the 25,000 asked, which tests the edge of the coin check once the levels
    // are in place.
    SetCoins(24'999);
    EXPECT_EQ(Worlds().CanEnterNextWorld().mCheckStatus, CheckStatus::Fail_CoinNotEnough);

    // The reference and the station handle are taken before the move and read after it. The
    // world's record has to outlive the player's stay, and the station has to stay readable
    // although the world lets go of it.
    FactoryInfo& left = World();
    left.SetIsOpenBox(true);
    EXPECT_GT(Department(A).UnitPrice(), 500);
    const engine::Handle<ProducerInfo> station = left.mProducers()[0].get();
    SetCoins(25'000);
    Worlds().UnlockNextAndEnter();

    EXPECT_EQ(FactoryMgr::Instance().CurFacID(), 2);
    EXPECT_EQ(Coins(), 5);
    // The world left behind is back at its starting values: 5 coins, price 10, 3 seconds of
    // questioning, and all three upgrades on sale again. The open-box flag is the exception and
    // survives.
    EXPECT_EQ(left.mCoinBean().mNum(), 5);
    EXPECT_EQ(left.BlockOfType(A).UnitPrice(), 10);
    EXPECT_EQ(left.BlockOfType(A).ProduceSecs(), 5);
    EXPECT_EQ(left.mCashierQuerySecs(), 3);
    EXPECT_TRUE(left.IsOpenBox());
    EXPECT_THAT(UpgradesOnSale(1), ElementsAre(1, 2, 3));
    // People 1 to 3 came first, so the first station got id 4. This is also why the keys below
    // name producer 4.
    EXPECT_EQ(station->mProducerID(), 4);
    for (const char* key : {"Fac_1_ProducerIDs", "Fac_1_RobotIDs", "Fac_1_Producer_4_Type", "Fac_1_Robot_1_Type"}) {
        EXPECT_FALSE(game.Pref(key)) << key;
    }
}

TEST(World, TheLastLeadsBackToAFreshFirst) {
    Game game;
    // Uses up the free offer, so that the check at the end of the round shows it being given anew.
    ShopMgr::Instance().ShopInfoOfID(1)->SetFreeNum(0);
    for (int loop = 0; loop < 2; ++loop) {
        // Five moves make a full round, the fifth leading from world 5 back to world 1. Costs are
        // compared as a ratio because they run from 25,000 to 1.3e19, where no single absolute
        // tolerance would fit. The second loop expects the same costs, so they must not pile up
        // from round to round.
        for (const double cost : {25e3, 100e6, 500e9, 2.5e15, 1.3e19}) {
            EXPECT_NEAR(Worlds().UnlockCostOfNext() / cost, 1, 1e-6);
            MoveOn();
            game.Wait(0.1s);
        }
        EXPECT_EQ(game.Pref("Fac_CurFacID"), engine::PrefValue(1));
        EXPECT_EQ(game.Pref("Fac_1_Summon"), engine::PrefValue(3));
        EXPECT_EQ(Worlds().mNewUnlockCost(), 6e12);
        EXPECT_TRUE(World().mRobots().begin()->second->mIsFirstCashier);
        EXPECT_TRUE(ShopMgr::Instance().ShopInfoOfID(1)->mIsFree());
        EXPECT_TRUE(game.Shows("ZumMainArtWin.btnVault"));
    }
}

TEST(World, TheSavedIdIsKeptWithinOneTo81AndWrittenAtEveryStart) {
    // A missing id or 0 becomes 1, 3 is kept, and 100 is cut to 81. This is about the stored
    // number: the world actually played also depends on which rows the table has.
    const std::pair<engine::PrefMap, int> cases[] = {
        {{}, 1}, {{{"Fac_CurFacID", 0}}, 1}, {{{"Fac_CurFacID", 3}}, 3}, {{{"Fac_CurFacID", 100}}, 81}};
    for (const auto& [save, stored] : cases) {
        Game game({.save = save});
        EXPECT_EQ(game.Pref("Fac_CurFacID"), engine::PrefValue(stored));
    }
}

TEST(World, CanBeBrowsedToAndBoughtOutOfTurn) {
    Game game;
    EXPECT_FALSE(Worlds().IsShowPre());
    EXPECT_TRUE(Worlds().IsShowNext());
    EXPECT_EQ(Worlds().CanUnlockByGlobal(1).mCheckStatus, CheckStatus::Fail);
    EXPECT_EQ(Worlds().FactoryOfID(82), nullptr);
    // Moves on to look at world 2 without owning it. Buying it there fails with the starting coins
    // and succeeds with 25,000, and the world then has its own staff member.
    Worlds().NextFactor(true);
    EXPECT_FALSE(Worlds().IsShowNext());
    EXPECT_FALSE(FactoryMgr::Instance().UnlockCurWorld());
    SetCoins(25'000);
    EXPECT_TRUE(FactoryMgr::Instance().UnlockCurWorld());
    EXPECT_EQ(CountSlots(RobotType::Cashier), 1);
}

TEST(World, TheDeveloperCanMaxItOut) {
    Game game({.developer = true});
    for (const auto& command : Veltrix::DebugMgr::Instance().Commands()) {
        // The commands are found by their exact labels, which mean "max level for all" and "clear
        // diamonds". A label that no longer matches runs nothing, and the checks below then fail.
        if (command.name == "满级全部-Z" || command.name == "清空钻石") command.action();
    }
    EXPECT_TRUE(Worlds().CanEnterNextWorld().mSuccess);
    // Maxing out raises the departments but leaves the stations closed, and the world can still be
    // left.
    EXPECT_EQ(Stations(), "a0 a1 b0 b1");
    EXPECT_EQ(CoinMgr::Instance().mDiamond(), 0);
}

TEST(DamagedSave, StillStartsAndPlays) {
    struct Case {
        engine::PrefMap save;
        int world;
        int level;
        std::string stations;
    };
    const std::pair<std::string, engine::PrefValue> started{"Fac_1_Unlocked", 1};
    const std::pair<std::string, engine::PrefValue> open{"Fac_1_ProducerBlock_A_Unlocked", 1};
    // Levels of 9999 are cut to 25, the top of world 1, and a level of 0 becomes 1. In the last
    // case five listed ids end as two stations: id 1 appears twice and counts once, its lower-case
    // type is read as A, and its place 5 becomes 0. An id of 100 plays world 1, as the table has
    // no such row.
    const Case cases[] = {
        {{{"Fac_CurFacID", 0}}, 1, 1, ""},
        {{{"Fac_CurFacID", 100}}, 1, 1, ""},
        {{{"Fac_CurFacID", "three"}}, 1, 1, ""},
        {{{"Fac_CurFacID", 3}, {"mKeyIsFirstUnlockWorldE", 1}, {"mKeyNewUnlockCost", "NaN"}}, 3, 1, ""},
        {{started, {"Fac_1_Coin", "NaN"}, {"Fac_1_ProducerBlock_A_LV", 0}, {"Fac_1_PriceVal", -2.0}}, 1, 1, ""},
        {{started, {"Fac_1_Coin", "plenty"}}, 1, 1, ""},
        {{started, {"Fac_1_PriceVal", 1e-44}, {"Fac_1_ProducerBlock_A_PriceVal", 0.5}}, 1, 1, ""},
        {{started, {"Fac_1_Coin", "-40"}, {"Fac_1_RobotIDs", "1,1,7"}, {"Fac_1_ProducerIDs", "9"}}, 1, 1, "a0"},
        {{started, open, {"Fac_1_ProducerBlock_A_LV", 9999}, {"Fac_1_ProducerBlock_A_SpeedLV", 9999}}, 1, 25, "a0"},
        {{started,
          open,
          {"Fac_1_ProducerIDs", "1,1,2,3,4"},
          {"Fac_1_Producer_1_Type", "a"},
          {"Fac_1_Producer_1_Unlocked", 1},
          {"Fac_1_Producer_1_Pos", 5},
          {"Fac_1_Producer_2_Type", "F"},
          {"Fac_1_Producer_3_Type", "?"}},
         1,
         1,
         "A0 a1"},
    };
    for (const Case& damaged : cases) {
        // `damaged` refers into the array, so the pointer difference is the index of the case and
        // names it in a failure.
        SCOPED_TRACE(&damaged - cases);
        Game game({.save = damaged.save});
        EXPECT_EQ(Worlds().mCurFacID(), damaged.world);
        EXPECT_EQ(Department(A).mLevel(), damaged.level);
        EXPECT_EQ(Stations(), damaged.stations);
        // Also catches a cost of NaN, since a comparison with NaN is false.
        EXPECT_GT(Worlds().UnlockCostOfNext(), 0);

        Department(A).Unlock();
        // Ends the test here if there is no station, because the next line indexes the first one
        // without a check.
        ASSERT_FALSE(World().mProducers().empty());
        World().mProducers()[0]->Unlock();
        const double before = Coins();
        game.Wait(60s);
        EXPECT_GT(Coins(), before);

        MoveOn();
        game.Reopen();
        EXPECT_EQ(Worlds().mCurFacID(), damaged.world + 1);
    }
}

/// `UPDATE prefs SET value=100000 WHERE key='Fac_1_Coin'` stores an INTEGER where the game writes a text.
TEST(EditedSave, CoinsGivenAsANumberAreShownAndKept) {
    // The explicit std::int64_t selects the integer alternative of the preference value, the type
    // this test is about.
    Game game({.save = {{"Fac_1_Unlocked", 1}, {"Fac_1_Coin", std::int64_t{100000}}}});
    EXPECT_EQ(Coins(), 100000);
    EXPECT_EQ(game.Text("CoinArtWin.mTxtCoin"), "100K");
    game.Reopen();
    EXPECT_GE(Coins(), 100000);
}

TEST(DamagedSave, AListOfThousandsOfPeopleOrStationsMakesAWorldOfAFew) {
    // Station ids start at 10001, so they cannot coincide with the 5000 ids of the people.
    std::string people = "1";
    std::string stations = "10001";
    for (int id = 2; id <= 5000; ++id) {
        people += fmt::format(",{}", id);
        stations += fmt::format(",{}", 10000 + id);
    }
    Game game({.save = {{"Fac_1_Unlocked", 1}, {"Fac_1_RobotIDs", people}, {"Fac_1_ProducerIDs", stations}}});
    // The first hundred people are kept, and the first of them become the staff member and two patients that the world
    // starts with, since it has no room for more.
    EXPECT_EQ(World().mRobots().size(), 100);
    EXPECT_EQ(CountSlots(RobotType::Cashier), 1);
    EXPECT_TRUE(World().RobotInfoOfID(1)->mIsFirstCashier);
    // A copy of the saved list, so that it can be compared with the one read after reopening.
    // std::get throws if the value is not text, which fails the test.
    const auto kept = std::get<std::string>(game.Pref("Fac_1_RobotIDs").value());
    EXPECT_THAT(kept, testing::StartsWith("1,2,3,"));
    EXPECT_THAT(kept, testing::EndsWith(",98,99,100"));
    EXPECT_EQ(Stations(), "a0 a1");

    Department(A).Unlock();
    World().mProducers()[0]->Unlock();
    const double before = Coins();
    game.Wait(60s);
    EXPECT_GT(Coins(), before);
    game.Reopen();
    EXPECT_EQ(std::get<std::string>(game.Pref("Fac_1_RobotIDs").value()), kept) << "read back whole";
}

/// Each person's id and kind, in the order of the save: "1 Customer, 2 Cashier".
std::string People() {
    std::vector<std::string> people;
    for (const auto& [id, robot] : World().mRobots()) people.push_back(fmt::format("{} {}", id, robot->mRobotType()));
    return fmt::format("{}", fmt::join(people, ", "));
}

/// Coins edited in as a number, or as text, that cannot pay for the first department of a world with nothing open.
TEST(DamagedSave, AWorldWithNothingOpenCanAlwaysOpenItsFirstDepartment) {
    // Each value is worth less than the 5 coins that the first department costs, be it a fraction,
    // zero, a small text or a text that is no number.
    for (const engine::PrefValue& coins :
         {engine::PrefValue{0.5}, engine::PrefValue{std::int64_t{0}}, engine::PrefValue{std::string("1")},
          engine::PrefValue{std::string("abc")}}) {
        // The value may be of several types, so it is visited to put it into the failure message.
        SCOPED_TRACE(std::visit([](const auto& value) { return fmt::to_string(value); }, coins));
        Game game({.save = {{"Fac_1_Unlocked", 1},
                            {"Fac_1_Coin", coins},
                            {"Fac_1_RobotIDs", "1,2,3"},
                            {"Fac_1_Robot_1_Type", "Cashier"},
                            {"Fac_1_Robot_1_Unlocked", 1},
                            {"Fac_1_Robot_2_Unlocked", 1},
                            {"Fac_1_Robot_3_Unlocked", 1}}});
        // Goes through the taps a player would make, the closed department and then its unlock
        // button, so the window's own checks are tested along with the model's.
        game.Tap("ProducerBlock");
        game.Tap("ZumBlockLockArtView.mUnlockedBtn");
        EXPECT_TRUE(World().BlockOfType(K417Hospital::ProducerType::A).mIsUnlocked());
    }
}

TEST(DamagedSave, AFullWorldOfOneKindHandsItsNewestToTheOtherAndStaysFull) {
    struct Case {
        const char* everyone;
        const char* newest;
        int playersOwn;  ///< The staff member who is the player's own character.
    };
    // A world full of patients makes its newest the staff member; one full of staff, its newest two the patients.
    const Case cases[] = {{"Customer", ", 98 Customer, 99 Customer, 100 Cashier", 100},
                          {"Cashier", ", 98 Cashier, 99 Customer, 100 Customer", 1}};
    for (const Case& full : cases) {
        SCOPED_TRACE(full.everyone);
        engine::PrefMap save{{"Fac_1_Unlocked", 1}, {"Fac_1_ProducerBlock_A_Unlocked", 1}};
        std::string ids = "1";
        // 100 people are the most a world holds. No one can be added to fill the missing role, so
        // someone already there has to change kind.
        for (int id = 2; id <= 100; ++id) ids += fmt::format(",{}", id);
        save.emplace("Fac_1_RobotIDs", ids);
        for (int id = 1; id <= 100; ++id) {
            save.emplace(fmt::format("Fac_1_Robot_{}_Unlocked", id), 1);
            save.emplace(fmt::format("Fac_1_Robot_{}_Type", id), full.everyone);
        }
        Game game({.save = save, .files = {Upgrades("101 1 AddCustomer T D 3 1\n102 1 AddCashier T D 1 2\n")}});
        EXPECT_EQ(World().mRobots().size(), 100);
        const std::string people = People();
        EXPECT_THAT(people, testing::StartsWith(fmt::format("1 {}, 2 {}, ", full.everyone, full.everyone)));
        EXPECT_THAT(people, testing::EndsWith(full.newest));
        EXPECT_TRUE(World().RobotInfoOfID(full.playersOwn)->mIsFirstCashier);
        EXPECT_EQ(std::get<std::string>(game.Pref("Fac_1_RobotIDs").value()), ids);

        game.Reopen();
        // The change of kind must happen once. If it were applied anew at each start, more people
        // would change with every reopening.
        EXPECT_EQ(People(), people) << "read twice, the save gives the same people";
        EXPECT_EQ(std::get<std::string>(game.Pref("Fac_1_RobotIDs").value()), ids);
        EXPECT_TRUE(World().RobotInfoOfID(full.playersOwn)->mIsFirstCashier);

        // Upgrades that would take on more are still sold, and add nobody.
        SetCoins(10);
        // The two upgrades cost 1 and 2, so 10 coins become 7 even though nobody joins.
        for (int bought = 0; bought < 2; ++bought) CheapestUpgrade().DoAction();
        EXPECT_EQ(Coins(), 7);
        EXPECT_EQ(People(), people);
        // A direct request for another person has no room to use and throws, while the upgrades
        // above are simply absorbed.
        EXPECT_THROW(World().OnSuccessGenRobot(RobotType::Customer, true), std::logic_error);

        World().mProducers()[0]->Unlock();
        const double before = Coins();
        game.Wait(60s);
        EXPECT_GT(Coins(), before) << "the staff serve the patients";
    }
}

TEST(DamagedSave, AmountsNearTheTopOfTheRangeStayFiniteInAMinuteOfPlay) {
    // Listens to each coin change while it exists. `sound` is combined with &=, so one infinite or
    // NaN amount leaves it false for good, even if later changes are finite.
    struct Audit : engine::Tracked {
        Audit() {
            Veltrix::EventManager::AddListener<LGCoinChange>(this, [this](const LGCoinChange& change) {
                sound &= std::isfinite(change.mNewVal) && std::isfinite(change.mChangeVal);
            });
        }
        bool sound = true;
    };
    // The price factors are near the largest float, about 3.4e38, so multiplying them would
    // overflow to infinity; the coins are near the largest double, about 1.8e308. Results are
    // expected to stop at the float maximum and at 1e308.
    Game game({.save = {{"Fac_1_Unlocked", 1},
                        {"Fac_1_ProducerBlock_A_Unlocked", 1},
                        {"Fac_1_Coin", "1.7E+308"},
                        {"Fac_1_PriceVal", 3e38},
                        {"Fac_1_ProducerBlock_A_PriceVal", 3e38}}});
    Audit audit;
    EXPECT_EQ(Coins(), 1e308);
    UnlockEveryPerk();
    for (MainTaskInfo* task : MainTaskMgr::Instance().TasksOfFacID(1)) task->DoAction();
    EXPECT_EQ(Department(A).mPriceMultiVal(), std::numeric_limits<float>::max());
    World().mProducers()[0]->Unlock();
    const Till till;
    game.Wait(60s);

    // Shows that a payment really took place. Without it the audit would also pass in a minute in
    // which nobody paid.
    EXPECT_TRUE(till.rung);
    EXPECT_TRUE(audit.sound);
    EXPECT_EQ(Coins(), 1e308);
    const auto piles = engine::Scene::Current().Root().GetAllInChildren<SeatTip>();
    ASSERT_FALSE(piles.empty());
    for (SeatTip* pile : piles) {
        EXPECT_GT(pile->mTipVal(), 0);
        // Two tips of 1e308 would add up to 2e308, beyond what a double can hold, so the pile has
        // to stop at 1e308.
        for (int tip = 0; tip < 2; ++tip) pile->IncTip(1e308);
        EXPECT_EQ(pile->mTipVal(), 1e308);
    }
    for (const double amount :
         {Department(A).UnitPrice(), Department(A).UpMainLVCost(), World().IncomeBasePerSec(), World().mTipVal()}) {
        EXPECT_TRUE(std::isfinite(amount)) << amount;
        EXPECT_GT(amount, 0);
    }
    game.Reopen();
    EXPECT_EQ(Coins(), 1e308);
    EXPECT_TRUE(std::isfinite(Department(A).UnitPrice()));
}

TEST(DamagedTables, TheDevelopersMaxingOutTakesBoundedStepsTowardTheHighestTopLevel) {
    Game game({.save = {{"Fac_1_Unlocked", 1}},
               .files = {{"Hospital/Refdata/Factory.tsv",
                          fmt::format("{}1\tWorld-A\tWorld-A\tA,B\tA\t10000\t1\tworld-a\n", kWorldsHeader)}},
               .developer = true});
    for (const auto& command : Veltrix::DebugMgr::Instance().Commands()) {
        if (command.name == "满级全部-Z") command.action();
    }
    // 1001 is the starting level plus 1000 steps, well short of the 10000 that the table allows.
    EXPECT_EQ(Department(A).mLevel(), 1001);
    EXPECT_EQ(Department(B).mLevel(), 1001);
}

TEST(DamagedTables, HugeLevelsCostsAndCountsStayWithinBounds) {
    Game game(
        {.save = {{"Fac_1_Unlocked", 1}, {"Fac_1_ProducerBlock_A_LV", 2'000'000'000}},
         .files = {{"Hospital/Refdata/Factory.tsv", fmt::format("{}1\tWorld-A\tWorld-A\tA,B\tA\t10000\t1\tworld-a\n"
                                                                "2\tWorld-A\tWorld-A\tA,B\tA\t25\t1e39\tworld-a\n",
                                                                kWorldsHeader)},
                   Upgrades("101 1 AddCustomer T D 1000 1\n")}});
    // Two thousand million is cut to the table's top level. There the growth of 1.2 per level is
    // far beyond a double, so the cost and the price stop at 1e308 and do not become infinite.
    EXPECT_EQ(Department(A).mLevel(), 10000);
    EXPECT_EQ(Department(A).UpMainLVCost(), 1e308);
    EXPECT_EQ(Department(A).UnitPrice(), 1e308);
    ASSERT_NE(Worlds().FactoryOfID(2), nullptr);
    EXPECT_EQ(Worlds().FactoryOfID(2)->mUnlockCost(), 1e308);

    SetCoins(100);
    CheapestUpgrade().DoAction();
    // The upgrade promises 1000 patients, but people are added just until the world holds 100. Its
    // cost of 1 is still taken.
    EXPECT_EQ(World().mRobots().size(), 100) << "a world holds at most 100 people";
    EXPECT_EQ(Coins(), 99);
}

TEST(SparseSave, KeepsWhatItSays) {
    {
        // World 3 has no mark that it was started, yet its coins and level are kept and the
        // missing staff are added. The braces end this game before the next one begins, as both
        // work on the same managers.
        Game game({.save = {{"Fac_CurFacID", 3}, {"Fac_3_Coin", "1000"}, {"Fac_3_ProducerBlock_A_LV", 7}}});
        EXPECT_EQ(Coins(), 1000);
        EXPECT_EQ(Department(A).mLevel(), 7);
        EXPECT_EQ(CountSlots(RobotType::Cashier), 1);
    }
    Game game({.save = {{"Fac_1_Unlocked", 1},
                        {"Fac_1_Coin", "3"},
                        {"Fac_1_ProducerIDs", "4"},
                        {"Fac_1_Producer_4_Unlocked", 1}}});
    EXPECT_EQ(Coins(), 3);
    // The saved station has no type, and no department is marked open, yet the income equals that
    // of a first-level department A with one open station.
    EXPECT_DOUBLE_EQ(World().IncomeBasePerSec(), 0.21);
}

TEST(DamagedTables, AMissingRowIsSkipped) {
    Game game({.files = {{"Hospital/Refdata/Factory.tsv", fmt::format("{}1\tWorld-A\tWorld-A\tA,B\tA\t25\t1K\tworld-a\n"
                                                                      "3\tWorld-A\tWorld-A\tA,B\tA\t25\t2K\tworld-a\n",
                                                                      kWorldsHeader)},
                         Upgrades("1 1 AddWorker T D 1 1\n")}});
    EXPECT_THAT(game.log.TakeErrors(),
                ElementsAre("Hospital/Refdata/Factory.tsv:4: there is no world 2 before this row; that world is "
                            "skipped"));
    // World 2 has no row, so the round goes from 1 to 3 and then back to 1.
    MoveOn();
    EXPECT_EQ(Worlds().mCurFacID(), 3);
    MoveOn();
    EXPECT_EQ(Worlds().mCurFacID(), 1);
}

TEST(DamagedTables, RowsUpTo81AreKept) {
    Game game(
        {.save = {{"Fac_CurFacID", 81}},
         .files = {{"Hospital/Refdata/Factory.tsv", fmt::format("{}1\tWorld-A\tWorld-A\tA,B\tA\t25\t1K\tworld-a\n"
                                                                "81\tWorld-B\tWorld-B\tA,B,C\tA\t25\t2K\tworld-b\n"
                                                                "82\tWorld-C\tWorld-C\tA,B,C,D\tA\t25\t3K\tworld-c\n",
                                                                kWorldsHeader)},
                   Upgrades("1 1 AddWorker T D 1 1\n")}});
    // The gap is reported once as a range, not once per missing world. A superset is asked for, so
    // further messages do not fail the test.
    EXPECT_THAT(game.log.TakeErrors(),
                testing::IsSupersetOf({"Hospital/Refdata/Factory.tsv:4: there are no worlds 2 to 80 before this row; "
                                       "those worlds are skipped",
                                       "Hospital/Refdata/Factory.tsv:5: World-C is world 82, but worlds are numbered 1 "
                                       "to 81, so it is left out"}));
    EXPECT_EQ(Worlds().mCurFacID(), 81);
    EXPECT_EQ(World().mRefFactory().Name, "World-B");
    EXPECT_EQ(Worlds().FactoryOfID(82), nullptr);
}

/// A world keyed below 1 is told where it stands, and so is the gap that it leaves; play goes round the worlds left.
TEST(DamagedTables, AWorldKeyedBelowOneIsToldByItsLine) {
    const std::string table = "Hospital/Refdata/Factory.tsv";
    const std::string shipped = ReadFile(ShippedContent() / table);
    const struct {
        // `row` starts with a line break, which ties the match to the start of a table row.
        std::string row, edited;
        std::vector<std::string> told;
        std::vector<int> round;
    } cases[] = {
        {"\n5\tWorld-E",
         "\n0\tWorld-E",
         {"Hospital/Refdata/Factory.tsv:7: the key is 0, but keys count from 1",
          "Hospital/Refdata/Factory.tsv:7: World-E is world 0, but worlds are numbered 1 to 81, so it is left out"},
         {1, 2, 3, 4, 1}},
        {"\n4\tWorld-D",
         "\n-1\tWorld-D",
         {"Hospital/Refdata/Factory.tsv:6: the key is -1, but keys count from 1",
          "Hospital/Refdata/Factory.tsv:6: World-D is world -1, but worlds are numbered 1 to 81, so it is left out",
          "Hospital/Refdata/Factory.tsv:7: there is no world 4 before this row; that world is skipped"},
         {1, 2, 3, 5, 1}},
    };
    for (const auto& [row, edited, told, round] : cases) {
        std::string text = shipped;
        // Guards the replacement below, which would throw if the row were not found.
        ASSERT_NE(text.find(row), std::string::npos) << row;
        text.replace(text.find(row), row.size(), edited);
        Game game({.files = {{table, text}}});
        EXPECT_EQ(game.log.TakeErrors(), told);
        std::vector<int> played{Worlds().mCurFacID()};
        // Stops on coming back to world 1; the size check lets the start, itself world 1, pass.
        // The limit of 7 entries ends the loop even if the round never closes. In the first case
        // it collects 1, 2, 3, 4, 1.
        while (played.size() < 7 && (played.size() == 1 || played.back() != 1)) {
            MoveOn();
            played.push_back(Worlds().mCurFacID());
        }
        EXPECT_EQ(played, round) << edited;
    }
}

TEST(DamagedTables, AWorldThatLeavesOutAStationTypeIsNamedAndPlays) {
    Game game({.files = {{"Hospital/Refdata/Factory.tsv",
                          fmt::format("{}1\tWorld-A\tWorld-A\tA,C\tA\t25\t1K\tworld-a\n", kWorldsHeader)},
                         Upgrades("1 1 AddWorker T D 1 1\n")}});
    EXPECT_THAT(game.log.TakeErrors(),
                testing::Contains("Hospital/Refdata/Factory.tsv:3: World-A leaves out the station type B, below others "
                                  "that it lists"));
    EXPECT_FALSE(World().IsBlockShow(C));
    Department(A).Unlock();
    // C appears as soon as A is open: the next listed type counts, so the absent B does not block
    // it.
    EXPECT_TRUE(World().IsBlockShow(C));
    World().mProducers()[0]->Unlock();
    game.Wait(60s);
    // Opening A used up the 5 starting coins, so more than 5 must have been earned.
    EXPECT_GT(Coins(), 5);
}

TEST(DamagedTables, CostNoProgressOnceTheyAreMended) {
    const std::string table = "Hospital/Refdata/Factory.tsv";
    // The table is rewritten during the test, which needs content that belongs to this game alone.
    Game game({.files = {{"Unused.txt", "so that the content is a copy"}}});
    const std::string sound = engine::Resources::Read("Hospital/Refdata/Factory", ".tsv")->bytes;
    MoveOnTo(game, 5);
    CompleteWorld();
    const std::string stations = Stations();

    const std::string withoutLastRow = sound.substr(0, sound.find("5\tWorld-E"));
    // The saved world first loses its row altogether, then gets one with fewer types and a top
    // level of 12. The game is opened on both, so anything it cut down and saved would be missing
    // at the end.
    for (const std::string lastRow : {"", "5\tWorld-E\tWorld-E\tA,B\tA\t12\t1K\tworld-e\n"}) {
        game.content.Write(table, withoutLastRow + lastRow);
        game.Reopen();
    }
    game.log.TakeErrors();
    // The table is written before reopening, since the new rows take effect when the game starts
    // again.
    game.content.Write(table, sound);
    game.Reopen();
    EXPECT_EQ(Worlds().mCurFacID(), 5);
    // The level is back at 125 although the damaged row allowed no more than 12.
    EXPECT_EQ(Department(A).mLevel(), 125);
    EXPECT_EQ(Stations(), stations);
    EXPECT_EQ(Worlds().UnlockCostOfNext(), 1.3e19);
}

TEST(DamagedTables, WithoutWorldsTheGameSaysSoAndKeepsTheSave) {
    const engine::PrefMap save{{"Fac_CurFacID", 100}, {"Fac_3_Coin", "77"}};
    Game game({.save = save, .files = {{"Hospital/Refdata/Factory.tsv", ""}}});
    EXPECT_TRUE(game.IsOpen("LoadingWindow"));
    game.Reopen();
    EXPECT_THAT(game.log.TakeErrors(), testing::Contains(HasSubstr("Hospital/Refdata/Factory.tsv lists no world")));
    // Even the id of 100, which is cut to 81 when there are worlds, stays as it was. World 1 is
    // not started either, so nothing is written over the save.
    for (const auto& [key, value] : save) EXPECT_EQ(game.Pref(key), value);
    EXPECT_FALSE(game.Pref("Fac_1_Unlocked"));
}

TEST(Upgrades, AreListedCheapestFirstAndEachAppliesOnce) {
    Game game({.files = {Upgrades("1 1 AddCustomer T D 3 100\n2 1 AddCashier T D 1 50\n3 1 UpSpeedB T D 1 100\n"
                                  "4 1 UpPriceB T D 3 100\n5 1 UpTotalPrice T D 2 200\n6 1 UpCashierSpeed T D 1 200\n"
                                  "7 1 AddWorker T D 1 250\n")}});
    // Sorted by cost, with equal costs in table order: 2 costs 50, then 1, 3 and 4 cost 100 each.
    EXPECT_THAT(UpgradesOnSale(1), ElementsAre(2, 1, 3, 4, 5, 6, 7));
    EXPECT_THAT(UpgradesOnSale(2), ElementsAre());
    SetCoins(2000);
    // Each upgrade is triggered three times, but its cost and its effect count once. The seven
    // cost 1000 together, which leaves 1000 of the 2000 coins.
    for (MainTaskInfo* task : MainTaskMgr::Instance().TasksOfFacID(1)) {
        task->DoAction();
        task->DoAction();
        task->OnSuccessAction();
    }
    game.Reopen();
    EXPECT_EQ(Coins(), 1000);
    EXPECT_THAT(UpgradesOnSale(1), ElementsAre());
    EXPECT_EQ(CountSlots(RobotType::Customer), 5);
    EXPECT_EQ(CountSlots(RobotType::Cashier), 2);
    EXPECT_EQ(Department(A).UnitPrice(), 20);
    // B starts at 400; its own upgrade makes that 3 times and the one for all departments twice as
    // much, so 400 x 3 x 2 = 2400.
    EXPECT_EQ(Department(B).UnitPrice(), 2400);
    EXPECT_EQ(Department(A).ProduceSecs(), 5);
    EXPECT_EQ(Department(B).ProduceSecs(), 5);
    EXPECT_FLOAT_EQ(World().mCashierQuerySecs(), 2.6f);
}

TEST(Upgrades, LeaveTheCoinsForTheFirstDepartment) {
    Game game({.files = {Upgrades("1 1 AddCashier T D 1 10\n")}});
    // While no department is open, the 5 coins for the first are held back: an upgrade of 10 needs
    // 15, and 14 is refused. Opening the department spends those 5, and the remaining 10 are then
    // enough.
    SetCoins(14);
    EXPECT_EQ(CheapestUpgrade().CanUp().mCheckStatus, CheckStatus::Fail_CoinNotEnough);
    SetCoins(15);
    EXPECT_TRUE(CheapestUpgrade().CanUp().mSuccess);
    Department(A).Unlock();
    EXPECT_TRUE(CheapestUpgrade().CanUp().mSuccess);
}

TEST(Upgrades, OneForAMissingDepartmentTakesNoCoins) {
    Game game({.files = {Upgrades("1 1 UpPriceC T D 2 10\n")}});
    EXPECT_THAT(game.log.TakeErrors(),
                ElementsAre("Hospital/Refdata/Task.tsv:3: upgrade 1 is for department C, which World-A lacks"));
    SetCoins(100);
    // Neither the purchase nor a direct success call has an effect: the coins stay at 100 and the
    // upgrade stays on sale.
    CheapestUpgrade().DoAction();
    CheapestUpgrade().OnSuccessAction();
    EXPECT_EQ(Coins(), 100);
    EXPECT_THAT(UpgradesOnSale(1), ElementsAre(1));
}

TEST(Upgrades, TakeOnPeopleUpToTheMostAWorldHoldsAndASaveKeepsThemAll) {
    Game game({.files = {Upgrades("1 1 AddCustomer T D 80 1\n2 1 AddCashier T D 40 2\n")}, .fps = 10});
    SetCoins(100);
    CheapestUpgrade().DoAction();
    CheapestUpgrade().DoAction();
    // The cheaper upgrade goes first and brings the patients from 2 to 82. The second would make
    // 41 staff, but just 18 fit below the limit of 100.
    EXPECT_EQ(CountSlots(RobotType::Customer), 82);
    EXPECT_EQ(CountSlots(RobotType::Cashier), 18);
    // Leaves time for the scene to catch up with the records, until everyone recorded is also
    // present as an object.
    game.Wait(100s);
    EXPECT_EQ(InScene<Customer>(), 82);
    EXPECT_EQ(InScene<Cashier>(), 18);

    // Returns copies of ids and kinds and asks World() anew at each call, so `before` stays valid
    // after the reopening.
    const auto people = [] {
        std::vector<std::pair<int, RobotType>> slots;
        for (const auto& [id, slot] : World().mRobots()) slots.emplace_back(id, slot->mRobotType());
        return slots;
    };
    const auto before = people();
    game.Reopen();
    EXPECT_EQ(people(), before);
    game.Wait(100s);
    EXPECT_EQ(InScene<Customer>(), 82);
    EXPECT_EQ(InScene<Cashier>(), 18);
}

TEST(Guide, OnlyAStepsOwnTriggerMovesItOn) {
    Game game;
    RefGuide::cacheMap()[2].Index = 2;
    RefGuide::cacheMap()[2].ActType = "UnlockBlock";
    RefGuide::cacheMap()[6].Index = 6;
    GuideMgr& guide = GuideMgr::Instance();
    // The trigger of step 3 is ignored while step 1 is current. The first trigger of 1 leads to
    // step 2, and the repeated one no longer matches, so the level stays at 2.
    guide.TriggerGuide(3);
    guide.TriggerGuide(1);
    guide.TriggerGuide(1);
    EXPECT_EQ(guide.mGuideLevel(), 2);
    EXPECT_TRUE(guide.IsGuideByType(GuideType::UnlockBlock));
    EXPECT_FALSE(guide.IsGuideGreaterThan(GuideType::UnlockBlock));
    // With true as the second argument the trigger takes effect although step 5 is not current,
    // and the guide goes on to 6.
    guide.TriggerGuide(5, true);
    EXPECT_TRUE(guide.IsGuideGreaterThan(GuideType::UnlockBlock));
    game.Reopen();
    // The manager is fetched again here, not read through the reference taken before the
    // reopening.
    EXPECT_EQ(GuideMgr::Instance().mGuideLevel(), 6);
}

}  // namespace
