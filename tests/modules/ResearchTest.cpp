/*
 * Checks what research levels cost, what they bring and how they are bought, on a table of six
 * rows that replaces the shipped one. Coin research belongs to one world and grows steeply in
 * price; epic research costs diamonds and is listed in whichever world is current. Tests reach a
 * row through UpgradeMgr or tap it in UpgradeV2Window, and both lead to the same levels, saved as
 * Upgrade_<Index>_LV. Saves given to WithResearch set the world and levels before the game loads.
 */
#include "ModuleGame.h"
#include "economy/buffs/BufferMgr.h"
#include "modules/research/UpgradeMgr.h"
#include "modules/research/UpgradeV2Window.h"
#include "world/model/FactoryDataMgr.h"

using namespace testing;

namespace {

GameSetup WithResearch(engine::PrefMap save = {}) {
    return {.save = std::move(save),
            .modules = {app::Module::Research},
            .files = {Table("upgrade",
                            "Index|FactoryID|UpgradeType|Name|IconStr|Desc|BaseCost|Profit|ProfitType|Max|GrindRate\n"
                            "1|1|Common|Price|coin|Prices {0}|100|0.25|ProductPrice|3|1\n"
                            "2|1|Common|Cheap|coin|Costs {0}|1|0.1|ResearchCost|5|0\n"
                            "3|2|Common|Later|coin|Prices {0}|100|0.25|ProductPrice|3|1\n"
                            "4|0|Epic|Boost|boost|Boost {0}|10|0.5|BoostTime|3|5\n"
                            "5|2|Epic|Local|boost|Boost {0}|10|0.5|BoostTime|3|5\n"
                            "6|0|Epic|Empty|boost|Auto {0}|10|1|AutoCollectTime|0|5\n")}};
}

// The index is the place in the list of that type for the current world, not the Index column: in
// world 2, common row 3 is at 0. The reference belongs to the running game and must not outlive
// it.
UpgradeInfo& Row(UpgradeType type, int index) {
    return *UpgradeMgr::Instance().GetTypeList(type, FactoryMgr::Instance().CurFacID()).at(index);
}

TEST(Research, CoinPricesGrowWithLevelAndWorldAndFallWithCostResearch) {
    {
        Game game(WithResearch());
        UpgradeInfo& price = Row(UpgradeType::Common, 0);
        for (const double expected : {186., 1720.}) {
            EXPECT_NEAR(price.UpCost(), expected, 0.01);
            price.OnSuccessUpgrade();
        }
        // One level of row 2 takes a tenth off: 15800 x 0.9 = 14220.
        EXPECT_NEAR(price.UpCost(), 15800, 0.01);
        Row(UpgradeType::Common, 1).OnSuccessUpgrade();
        EXPECT_NEAR(price.UpCost(), 14220, 0.01);
        EXPECT_EQ(Row(UpgradeType::Common, 1).GetProfitStr(2), "-20%");
    }
    Game game(WithResearch({{"Fac_CurFacID", 2}, {"Upgrade_2_LV", 5}}));
    EXPECT_THAT(UpgradeMgr::Instance().GetTypeList(UpgradeType::Common, 2), SizeIs(1));
    // World 2 multiplies the same base cost of 100 by ten billion, from 186 to 1.86e12. The five
    // saved levels of row 2 take nothing off, because that row belongs to world 1.
    EXPECT_NEAR(Row(UpgradeType::Common, 0).UpCost(), 1.86e12, 1e6);
}

/// A world with nothing open earns nothing, so coins spent on research there could leave it unable ever to open a
/// department.
TEST(Research, CoinLevelsLeaveTheCoinsForTheFirstDepartment) {
    Game game(WithResearch());
    using namespace K417Hospital;
    ProducerBlockInfo& first = FactoryDataMgr::Instance().CurFactoryInfo().BlockOfType(ProducerType::A);
    UpgradeInfo& price = Row(UpgradeType::Common, 0);
    const double cost = price.UpCost();
    // Adding a target minus the present coins sets the purse exactly. Here it ends one coin short
    // of the level and the first department together, so the next coin alone must tip the answer.
    Money().AddCoin(cost + first.UnlockCost() - 1 - Money().mCoin());
    EXPECT_EQ(price.CanUpgrade().mCheckStatus, CheckStatus::Fail_CoinNotEnough);
    Money().AddCoin(1);
    EXPECT_TRUE(price.CanUpgrade().mSuccess);

    first.Unlock();
    // Once a department is open nothing is held back, and the bare cost is enough.
    Money().AddCoin(cost - Money().mCoin());
    EXPECT_TRUE(price.CanUpgrade().mSuccess);
}

TEST(Research, EpicLevelsCostDiamondsAndLengthenTheBoostForGood) {
    Game game(WithResearch({{"Upgrade_5_LV", 2}}));
    const float base = BufferMgr::Instance().mRealMaxBoostTime();
    OpenAndSettle(game, "UpgradeV2Window");
    game.Tap("UpgradeArtWin.btnEpic");
    EXPECT_EQ(game.Show("UpgradeItemArtView.btnUpgrade").interactable, false);
    EXPECT_FALSE(game.Shows("UpgradeItemArtView.btnFree"));

    Money().AddDiamond(30);
    game.Tap("UpgradeItemArtView.btnUpgrade");
    game.Tap("UpgradeItemArtView.btnUpgrade");
    // Epic prices rise by GrindRate for each level: 10, then 15, which leaves 5 of the 30
    // diamonds, and 20 comes next.
    EXPECT_EQ(Money().mDiamond(), 5);
    EXPECT_EQ(game.Text("UpgradeItemArtView.txtCost"), "20");
    EXPECT_EQ(game.Text("UpgradeItemArtView.txtLv"), "LV 2");
    EXPECT_EQ(game.Text("UpgradeItemArtView.txtDesc"), "Boost +0.5 min");
    EXPECT_EQ(game.Text("UpgradeItemArtView.txtFill"), "+1 min");
    // Two levels of 0.5 minutes make 60 seconds.
    EXPECT_EQ(BufferMgr::Instance().mRealMaxBoostTime(), base + 60);
    // The third row has a Max of 0, so it counts as finished from the start, with a full bar and
    // no button.
    EXPECT_TRUE(game.Shows("UpgradeItemArtView[2].imgOver"));
    EXPECT_FALSE(game.Shows("UpgradeItemArtView[2].btnUpgrade"));
    EXPECT_EQ(game.Show("UpgradeItemArtView[2].imgFill").fill, 1);

    game.Reopen();
    EXPECT_EQ(BufferMgr::Instance().mRealMaxBoostTime(), base + 60);
}

TEST(Research, AnAdRaisesTheRowThatWasPressedAndNeverPastItsTop) {
    Game game(WithResearch({{"Upgrade_1_LV", 1}}));
    game.Wait(kAdLoad);
    OpenAndSettle(game, "UpgradeV2Window");
    const double coins = Money().mCoin();
    game.Tap("UpgradeItemArtView.btnFree");
    // The tab changes while the ad runs, so the reward must go to the row remembered from the
    // press and not to whatever is now on top.
    UpgradeV2Window::Instance().Object().Require<MVArt::UpgradeArtWin>().btnEpic->OnClick.Invoke();
    // The extra kAdLoad lets the next ad load, which the second tap on btnFree needs.
    game.Wait(kAdLength + kAdLoad);
    EXPECT_EQ(Row(UpgradeType::Common, 0).Level(), 2);
    EXPECT_EQ(Row(UpgradeType::Epic, 0).Level(), 0);

    game.Tap("UpgradeArtWin.btnCommon");
    game.Tap("UpgradeItemArtView.btnFree");
    // The row reaches its Max of 3 while the ad is still running, so the reward arrives with
    // nothing left to raise.
    Row(UpgradeType::Common, 0).OnSuccessUpgrade();
    game.Wait(kAdLength);
    EXPECT_EQ(game.Pref("Upgrade_1_LV"), engine::PrefValue(3));
    EXPECT_EQ(Money().mCoin(), coins);
}

TEST(Research, AWorldWithoutRowsShowsThePlaceholderAndWildLevelsAreBounded) {
    // World 3 has no common row. The level 9999 is cut to the Max of 3, and -4 is lifted to 0,
    // where the cost is the base of 10.
    Game game(WithResearch({{"Fac_CurFacID", 3}, {"Upgrade_4_LV", 9999}, {"Upgrade_5_LV", -4}, {"Upgrade_1_LV", "x"}}));
    OpenAndSettle(game, "UpgradeV2Window");
    EXPECT_TRUE(game.Shows("UpgradeArtWin.mEmptyGO"));
    game.Tap("UpgradeArtWin.btnEpic");
    EXPECT_FALSE(game.Shows("UpgradeArtWin.mEmptyGO"));
    EXPECT_EQ(game.Text("UpgradeItemArtView[0].txtLv"), "LV 3");
    EXPECT_EQ(game.Text("UpgradeItemArtView[1].txtCost"), "10");
}

}  // namespace
