/*
 * Tests the balances of the player: how CoinMgr and CoinBean add, spend, announce and save
 * amounts, and what they make of saved texts and prices that are no proper numbers. The Money
 * fixture collects the two kinds of announcement, one for each change and one that gathers the
 * changes of a time window, and Step moves the time on. An amount never goes beyond 1e308, and
 * many of the expected values follow from that limit.
 */
#include <cmath>

#include "engine/prefs/Prefs.h"
#include "engine/prefs/SaveFolder.h"
#include "framework/util/Numbers.h"
#include "shell/CheckResult.h"
#include "shell/CoinMgr.h"
#include "support/Sandbox.h"

using namespace engine;
using testing::DoubleNear;
using testing::ElementsAre;
using Veltrix::EventManager;

namespace {

/// New, old, change.
using Change = std::array<double, 3>;

// Listens before a test makes its first change, so changes and throttled hold the whole history of
// the test.
struct Money : testing::Test, Tracked {
    Money() {
        EventManager::AddListener<LGCoinChange>(this, [this](const LGCoinChange& change) {
            changes.push_back({change.mNewVal, change.mOldVal, change.mChangeVal});
        });
        EventManager::AddListener<LGCoinOptChange>(this, [this] { ++throttled; });
    }

    // No game runs here to update the coins, so each step does it by hand after the frame has
    // moved the time on.
    void Step(double seconds) {
        sandbox.Frame(seconds);
        coins.LogicUpdate();
    }

    // Must stay above coins: members are built in the order of their declaration, and
    // CoinMgr::Create needs the sandbox to be there.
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
    // A spending lowers the balance but not the total, and adding 0 is announced too. A forced set
    // gives the new value as the old one as well, with a change of 0. Diamonds do not appear here.
    EXPECT_THAT(changes, ElementsAre(Change{100, 0, 100}, Change{70, 100, -30}, Change{70, 70, 0}, Change{5, 5, 0}));
}

TEST_F(Money, ManyChangesAreAnnouncedOnceAtTheEndOfTheirWindow) {
    Step(0.15);
    Step(0.15);
    EXPECT_EQ(throttled, 0);

    // Two steps of 0.15 seconds fill a window. The two empty ones above ended a window without a
    // word, so these ten changes wait for the end of the next, and the last step adds an empty
    // window that stays silent.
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
    // The first announcement takes the coin away again, which is a change and earns a second one.
    // By then the balance is 0, so the listener does nothing and the third window is quiet.
    EXPECT_EQ(throttled, 2);
}

TEST_F(Money, AWorldsCoinsTakeThePlaceOfTheGameWideOnes) {
    struct World : ICoin {
        CoinBean& mCoinBean() override { return bean; }
        double CoinReserve() const override { return 0; }
        CoinBean bean{"Fac_1_Coin", 10};
    } world;
    coins.EnableFacCoin(world);
    coins.AddCoin(5);
    Step(0.3);
    // The bean starts at its default of 10, which counts towards the total too, so both texts read
    // 15 after 5 are added.
    EXPECT_EQ(Prefs::Current().FindString("Fac_1_Coin"), "15");
    EXPECT_EQ(Prefs::Current().FindString("Fac_1_Coin_Total"), "15");
    EXPECT_EQ(coins.mGlobalCoinBean().mNum(), 0);
    EXPECT_EQ(throttled, 1);
}

TEST_F(Money, EveryCurrencyIsKeptUnderItsOwnKey) {
    coins.AddDiamond(3);
    coins.AddBiz(4);
    // The first request creates the balance with the given default, 7. After the restart the saved
    // 8 wins over the default of 99.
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

    // The sum 9e307 + 9e307 is beyond the largest double and would be infinity, so it must stop at
    // 1e308. The following two change nothing more, and NaN has to be ignored, since adding it
    // would turn the balance into NaN for good.
    for (const double earning : {9e307, 1e308, HUGE_VAL, std::nan("")}) high.AddMoney(earning);
    EXPECT_EQ(high.mNum(), 1e308);
    EXPECT_EQ(high.mTotal(), 1e308);
    // Spending without bound empties the balance and does not take it below 0.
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

TEST_F(Money, AtTheMostAnEarningIsAnnouncedAsWhatTheBalanceCouldTake) {
    coins.AddCoin(9e307);
    coins.AddCoin(5e307);
    coins.AddCoin(1);
    coins.AddCoin(-1);
    coins.AddCoin(-1e307);
    ASSERT_EQ(changes.size(), 5);
    EXPECT_EQ(changes[0], (Change{9e307, 0, 9e307}));
    // Of the 5e307 just 1e307 still fits. Doubles near 1e308 lie about 2e292 apart, so the
    // difference is compared with a tolerance.
    EXPECT_THAT(changes[1], ElementsAre(1e308, 9e307, DoubleNear(1e307, 1e294)));
    EXPECT_EQ(changes[2], (Change{1e308, 1e308, 0})) << "nothing more fits";
    // 1e308 - 1 is the same double as 1e308, so the change cannot be worked out from the old and
    // new balance.
    EXPECT_EQ(changes[3], (Change{1e308, 1e308, -1})) << "a spending is what was spent, though too small to show";
    EXPECT_EQ(changes[4], (Change{9e307, 1e308, -1e307}));
}

TEST(SavedMoney, WhatIsNoAmountIsTheDefaultAndWhatIsTooMuchIsTheMost) {
    // Three groups: what is too large becomes 1e308, what is too small to tell from 0 becomes 0,
    // and negative amounts, NaN and texts without a number give the default of 10. Amounts stored
    // as numbers must read like those stored as texts.
    const std::pair<PrefValue, double> cases[] = {
        {"Infinity", 1e308},
        {"1.7E+308", 1e308},
        {"1E+308", 1e308},
        {"1e400", 1e308},
        {HUGE_VAL, 1e308},
        {"12.5", 12.5},
        {12.5, 12.5},
        {std::int64_t{100000}, 100000},
        {"0", 0},
        {"1e-400", 0},
        {"-5", 10},
        {"-Infinity", 10},
        {"-1e400", 10},
        {"NaN", 10},
        {"abc", 10},
        {"", 10},
    };
    for (const auto& [stored, amount] : cases) {
        SCOPED_TRACE(testing::PrintToString(stored));
        const TempFolder folder;
        // The temporary SaveFolder is gone at the end of this statement, before the runtime opens
        // its own on the same folder.
        SaveFolder(folder.Path()).Commit({{"Fac_1_Coin", stored}, {"Fac_1_Coin_Total", stored}});
        const Runtime runtime({.prefsStorage = [&] { return std::make_shared<SaveFolder>(folder.Path()); }});
        const CoinBean coins("Fac_1_Coin", 10);
        EXPECT_EQ(coins.mNum(), amount);
        EXPECT_EQ(coins.mTotal(), amount);
    }
}

TEST_F(Money, APriceThatIsNoNumberIsNeverAffordable) {
    // Every comparison with NaN is false. A check that refuses when the price is greater than the
    // balance would let it through, so the test has to be that the balance is at least the price.
    const std::tuple<double, double, bool> cases[] = {
        {5, 5, true},
        {5, 6, false},
        {1e308, 1e308, true},
        {1e308, HUGE_VAL, false},
        {1e308, std::nan(""), false},
        {0, std::nan(""), false},
    };
    for (const auto& [balance, price, affordable] : cases) {
        coins.mCoinBean().ForceSetMoney(balance);
        EXPECT_EQ(coins.CanAfford(price).mSuccess, affordable) << balance << " " << price;
    }
    EXPECT_EQ(coins.CanAfford(std::nan("")).mCheckStatus, CheckStatus::Fail_CoinNotEnough);
}

TEST(CheckResult, PrintsItsStatusByName) {
    EXPECT_EQ(CheckResult::BuildFail(CheckStatus::Fail_MAX).ToString(), "mSuccess:False,mCheckStatus:Fail_MAX");
}

}  // namespace
