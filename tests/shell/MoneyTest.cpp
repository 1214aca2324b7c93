#include <cmath>

#include "engine/prefs/Prefs.h"
#include "framework/util/Numbers.h"
#include "shell/CheckResult.h"
#include "shell/CoinMgr.h"
#include "support/Sandbox.h"

using namespace engine;
using testing::ElementsAre;
using Veltrix::EventManager;

namespace {

/// New, old, change.
using Change = std::array<double, 3>;

struct Money : testing::Test, Tracked {
    Money() {
        EventManager::AddListener<LGCoinChange>(this, [this](const LGCoinChange& change) {
            changes.push_back({change.mNewVal, change.mOldVal, change.mChangeVal});
        });
        EventManager::AddListener<LGCoinOptChange>(this, [this] { ++throttled; });
    }

    void Step(double seconds) {
        sandbox.Frame(seconds);
        coins.LogicUpdate();
    }

    Sandbox sandbox;
    CoinMgr& coins = CoinMgr::Create();
    std::vector<Change> changes;
    int throttled = 0;
};

TEST_F(Money, TheTotalCountsEarningsUntilAForcedSet) {
    coins.AddCoin(100);
    coins.AddCoin(-30);
    coins.AddCoin(0);
    coins.AddDiamond(4);
    EXPECT_EQ(coins.mCoin(), 70);
    EXPECT_EQ(coins.mCoinBean().mTotal(), 100);

    coins.mCoinBean().ForceSetMoney(5);
    EXPECT_EQ(coins.mCoinBean().mTotal(), 5);
    EXPECT_THAT(changes, ElementsAre(Change{100, 0, 100}, Change{70, 100, -30}, Change{70, 70, 0}, Change{5, 5, 0}));
}

TEST_F(Money, ManyChangesAreAnnouncedOnceAtTheEndOfTheirWindow) {
    Step(0.15);
    Step(0.15);
    EXPECT_EQ(throttled, 0);

    for (int i = 0; i < 10; ++i) coins.AddCoin(1);
    Step(0.15);
    EXPECT_EQ(throttled, 0) << "the empty window before has restarted the time";
    Step(0.15);
    Step(0.3);
    EXPECT_EQ(throttled, 1);
}

TEST_F(Money, AChangeMadeByAThrottledListenerIsAnnouncedToo) {
    EventManager::AddListener<LGCoinOptChange>(this, [this] {
        if (coins.mCoin() > 0) coins.AddCoin(-1);
    });
    coins.AddCoin(1);
    for (int i = 0; i < 3; ++i) Step(0.3);
    EXPECT_EQ(throttled, 2);
}

TEST_F(Money, AWorldsCoinsTakeThePlaceOfTheGameWideOnes) {
    struct World : ICoin {
        CoinBean& mCoinBean() override { return bean; }
        CoinBean bean{"Fac_1_Coin", 10};
    } world;
    coins.EnableFacCoin(world);
    coins.AddCoin(5);
    Step(0.3);
    EXPECT_EQ(Prefs::Current().FindString("Fac_1_Coin"), "15");
    EXPECT_EQ(Prefs::Current().FindString("Fac_1_Coin_Total"), "15");
    EXPECT_EQ(coins.mGlobalCoinBean().mNum(), 0);
    EXPECT_EQ(throttled, 1);
}

TEST_F(Money, EveryCurrencyIsKeptUnderItsOwnKey) {
    coins.AddDiamond(3);
    coins.AddBiz(4);
    EXPECT_EQ(coins.CurrencyBeanOf(CurrencyType::Prestige, 7).mNum(), 7);
    coins.AddCurrency(CurrencyType::Prestige, 1);
    sandbox.Restart();

    EXPECT_EQ(Prefs::Current().FindString("Global_Diamond"), "3");
    EXPECT_EQ(Prefs::Current().FindString("Global_Biz"), "4");
    EXPECT_EQ(Prefs::Current().FindString("Global_Currency_Prestige"), "8");
    EXPECT_EQ(CoinMgr::Create().CurrencyBeanOf(CurrencyType::Prestige, 99).mNum(), 8);
}

TEST_F(Money, SumsStopAtTheLargestAmountWhoseTextsReadBackAsIt) {
    Prefs::Current().SetString("Fac_1_Coin", "1.7E+308");
    Prefs::Current().SetString("Fac_1_Coin_Total", "Infinity");
    Prefs::Current().SetString("Fac_2_Coin", "9E+307");
    CoinBean nearTheTop("Fac_1_Coin", 10);
    CoinBean high("Fac_2_Coin", 10);
    EXPECT_EQ(nearTheTop.mNum(), 1e308);
    EXPECT_EQ(nearTheTop.mTotal(), 1e308);

    for (const double earning : {9e307, 1e308, HUGE_VAL, std::nan("")}) high.AddMoney(earning);
    EXPECT_EQ(high.mNum(), 1e308);
    EXPECT_EQ(high.mTotal(), 1e308);
    nearTheTop.AddMoney(-HUGE_VAL);
    EXPECT_EQ(nearTheTop.mNum(), 0);
    high.AddMoney(-1e307);
    EXPECT_EQ(high.mNum(), 9e307);

    const double largest = 1e308;
    high.ForceSetMoney(HUGE_VAL);
    EXPECT_EQ(Prefs::Current().FindString("Fac_2_Coin"), "1E+308");
    EXPECT_EQ(Util::ShortStr(largest, true, true), "100dt");
    EXPECT_EQ(Util::Str2Double(Util::ShortStr(largest, false, false)), largest);
}

TEST(CheckResult, PrintsItsStatusByName) {
    EXPECT_EQ(CheckResult::BuildFail(CheckStatus::Fail_MAX).ToString(), "mSuccess:False,mCheckStatus:Fail_MAX");
}

}  // namespace
