#include <cmath>
#include <functional>

#include "ModuleGame.h"
#include "economy/ads/AdTriggerMgr.h"
#include "economy/shop/ShopItemInfo.h"
#include "framework/util/Numbers.h"
#include "shell/FrameworkUtil.h"
#include "shell/events/MoneyEvents.h"
#include "world/Hospital.h"

using namespace testing;
using enum app::Module;

namespace {

/// The first and the last world that a table may hold, with no rows between them.
constexpr auto kEdgeWorlds =
    "Worlds\nIndex\tName\tTemplateName\tProducerTypes\tFactoryType\tMaxBlockLV\tUnlockCost\tThumbnail\n"
    "1\tWorld-A\tWorld-A\tA,B\tA\t25\t1e38\tworld-a\n"
    "81\tWorld-B\tWorld-B\tA,B,C\tA\t50\t1e39\tworld-b\n";

/// Row 1 is listed in world 1 and row 2 in world 81. Row 3 takes 60% off each price of common research per level,
/// and row 4 is the dearest epic research that a table may give, at its last level.
constexpr auto kResearch =
    "Index|FactoryID|UpgradeType|Name|IconStr|Desc|BaseCost|Profit|ProfitType|Max|GrindRate\n"
    "1|1|Common|Near|coin|Prices {0}|100|0.25|ProductPrice|1000|1\n"
    "2|81|Common|Far|coin|Prices {0}|100|0.25|ProductPrice|1000|1\n"
    "3|0|Common|Cheap|coin|Costs {0}|1|0.6|ResearchCost|2|0\n"
    "4|0|Epic|Boost|boost|Boost {0}|1000000000|0.5|BoostTime|10000|1000\n";

/// Every change of the coins and the diamonds that an action makes, as the balances announce it.
struct Ledger : engine::Tracked {
    Ledger() {
        Veltrix::EventManager::AddListener<LGCoinChange>(
            this, [this](const LGCoinChange& change) { coins.push_back(change.mChangeVal); });
        Veltrix::EventManager::AddListener<LGDiamondChange>(
            this, [this](const LGDiamondChange& change) { diamonds.push_back(change.mChangeVal); });
    }

    /// The first change of `changes` that `action` makes.
    double First(std::vector<double>& changes, const std::function<void()>& action) {
        changes.clear();
        action();
        EXPECT_THAT(changes, Not(IsEmpty()));
        return changes.empty() ? std::nan("") : changes.front();
    }

    std::vector<double> coins;
    std::vector<double> diamonds;
};

/// What a window shows for an amount is finite, and is the amount that was taken or paid.
void ExpectShownAsMoved(const std::string& shown, const char* expected, double moved) {
    EXPECT_EQ(shown, expected);
    EXPECT_TRUE(std::isfinite(moved)) << moved;
    EXPECT_EQ(FrameworkUtil::ShortStr(std::abs(moved)), shown);
}

/// Coins enough for what a window shows as its price, but below the most, where a spending could not be seen.
void PayFor(const std::string& shown) {
    hospital::SetCoins(std::min(2 * Util::Str2Double(shown), BaseMoney::MaxAmount));
}

struct Edge {
    int world;
    int researchLevel;  ///< 999 is the last before the top.
    int discountLevels;
    const char* researchCost;
    const char* nextWorldCost;  ///< World 81 is the last there may be: it has no next, and so no loop, to enter.
};

TEST(Amounts, AtTheEdgesOfTheTablesAreFiniteAndShownAsTheyAreCharged) {
    const Edge edges[] = {
        {1, 0, 0, "186", "100dt"},    {1, 0, 2, "0", "100dt"},    {1, 999, 0, "100dt", "100dt"},
        {81, 0, 0, "100dt", "100dt"}, {81, 999, 2, "0", "100dt"}, {81, 0, 2, "0", "100dt"},
    };
    for (const Edge& edge : edges) {
        SCOPED_TRACE(fmt::format("world {}, research level {}, {}% off", edge.world, edge.researchLevel,
                                 edge.discountLevels * 60));
        const int row = edge.world == 1 ? 1 : 2;
        Game game({.save = {{"Fac_CurFacID", edge.world},
                            {fmt::format("Upgrade_{}_LV", row), edge.researchLevel},
                            {"Upgrade_3_LV", edge.discountLevels},
                            {"Upgrade_4_LV", 9999}},
                   .modules = {Research, Tips},
                   .files = {{"Hospital/Refdata/Factory.tsv", kEdgeWorlds},
                             hospital::Upgrades("1 1 AddWorker T D 1 1e39\n2 81 AddWorker T D 1 1e39\n"),
                             Table("upgrade", kResearch)},
                   .fps = 10});
        EXPECT_THAT(game.log.TakeErrors(), ElementsAre(HasSubstr("there are no worlds 2 to 80 before this row")));
        FixedIncome income(BaseMoney::MaxAmount);
        Ledger ledger;

        EXPECT_EQ(ShopItemInfo::TimeWarpCoins(), 1e308);
        EXPECT_EQ(AdTriggerMgr::Reward(), 1e308);

        hospital::SetCoins(0);
        OpenAndSettle(game, "TipGoldItemWindow");
        const std::string gold = game.Text("TipGoldItemArtWin.txtCount");
        ExpectShownAsMoved(gold, "100dt", ledger.First(ledger.coins, [&] { game.Tap("TipGoldItemArtWin.btnSell"); }));
        game.Wait(kAdLength);

        hospital::SetCoins(0);
        game.Wait(kAdLoad);
        OpenAndSettle(game, "TipGiftWindow");
        EXPECT_EQ(game.Text("TipGiftArtWin.txtRewardCount"), "10dt");
        const std::string forAd = game.Text("TipGiftArtWin.txtADReward");
        ExpectShownAsMoved(forAd, "100dt", ledger.First(ledger.coins, [&] {
            game.Tap("TipGiftArtWin.btnAD");
            game.Wait(kAdLength);
        }));

        OpenAndSettle(game, "UpgradeV2Window");
        const std::string research = game.Text("UpgradeItemArtView.txtCost");
        PayFor(research);
        game.Wait(0.3s);
        ExpectShownAsMoved(research, edge.researchCost,
                           ledger.First(ledger.coins, [&] { game.Tap("UpgradeItemArtView.btnUpgrade"); }));
        CoinMgr::Instance().AddDiamond(BaseMoney::MaxAmount);
        game.Tap("UpgradeArtWin.btnEpic");
        const std::string epic = game.Text("UpgradeItemArtView.txtCost");
        ExpectShownAsMoved(epic, "1.01B",
                           ledger.First(ledger.diamonds, [&] { game.Tap("UpgradeItemArtView.btnUpgrade"); }));
        game.Tap("UpgradeArtWin.btnClose");

        OpenAndSettle(game, "UpgradeValsWindow");
        const std::string upgrade = game.Text("ZumUpgradeValsItemArtView.btnFreeUpgrade.txtCost");
        PayFor(upgrade);
        game.Wait(0.3s);
        ExpectShownAsMoved(upgrade, "100dt", ledger.First(ledger.coins, [&] {
            game.Tap("ZumUpgradeValsItemArtView.btnFreeUpgrade.btnMain");
        }));
        game.Tap("ZumUpgradeValsArtWin.btnClose");

        hospital::CompleteWorld();
        OpenAndSettle(game, "EnterNewFactoryWindow");
        const std::string next = game.Text("ZumEnterNewFactoryArtWin.txtCost");
        EXPECT_EQ(next, edge.nextWorldCost);
        PayFor(next);
        game.Wait(0.3s);
        const CheckResult check = hospital::Worlds().CanEnterNextWorld();
        EXPECT_EQ(game.Show("ZumEnterNewFactoryArtWin.btnEnter").interactable, check.mSuccess);
        if (edge.world == 1) {
            ExpectShownAsMoved(next, edge.nextWorldCost,
                               ledger.First(ledger.coins, [&] { game.Tap("ZumEnterNewFactoryArtWin.btnEnter"); }));
        } else {
            EXPECT_EQ(check.mCheckStatus, CheckStatus::Fail_MAX);
        }
    }
}

}  // namespace
