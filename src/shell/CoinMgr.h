#pragma once

#include <map>
#include <memory>

#include "framework/ModuleSwitch.h"
#include "framework/Singleton.h"
#include "shell/BaseMoney.h"
#include "shell/CheckResult.h"

/// A source of the coins that count at the moment: each world keeps its own.
class ICoin {
public:
    virtual CoinBean& mCoinBean() = 0;
    /// What must stay unspent so that the player can still open a first department.
    virtual double CoinReserve() const = 0;

protected:
    ~ICoin() = default;
};

/// Holds the game-wide currencies and hands out the current coins. Nothing here checks a balance: ask first.
class CoinMgr : public LogicSingleton<CoinMgr>, public ModuleSwitch<CoinMgr> {
public:
    void Init() override { IsEnabled() = true; }
    void LogicUpdate();

    /// From now on the coins are those of `coin`, which has to last for the run.
    void EnableFacCoin(ICoin& coin) { mICoin = &coin; }
    CoinBean& mCoinBean() { return mICoin ? mICoin->mCoinBean() : mGlobalCoinBean(); }
    double mCoin() { return mCoinBean().mNum(); }
    void AddCoin(double val) { mCoinBean().AddMoney(val); }
    /// A price that is no number is never affordable.
    CheckResult CanAfford(double coins) {
        return mCoin() >= coins ? CheckResult::DefaultSuccess()
                                : CheckResult::BuildFail(CheckStatus::Fail_CoinNotEnough);
    }
    /// For whatever is bought with coins but a world's first department: the coins kept for that are not to be spent.
    /// What costs nothing takes nothing from them.
    CheckResult CanAffordBesidesReserve(double coins) {
        return CanAfford(coins > 0 && mICoin ? coins + mICoin->CoinReserve() : coins);
    }

    double mDiamond() const { return mGlobalDiamondBean.mNum(); }
    void AddDiamond(double val) { mGlobalDiamondBean.AddMoney(val); }

    double mBiz() const { return mGlobalBizBean.mNum(); }
    void AddBiz(double val) { mGlobalBizBean.AddMoney(val); }

    /// Made on first use; only then does `defaultVal` count.
    CurrencyBean& CurrencyBeanOf(CurrencyType type, double defaultVal = 0);
    double CurrencyOfType(CurrencyType type) { return CurrencyBeanOf(type).mNum(); }
    void AddCurrency(CurrencyType type, double val) { CurrencyBeanOf(type).AddMoney(val); }

    CoinBean& mGlobalCoinBean() { return mGlobalCoins; }
    void ReplaceGlobalCoin(std::unique_ptr<Veltrix::DoubleCfgKey> key) { mGlobalCoins.ReplaceCfgKey(std::move(key)); }

private:
    CoinBean mGlobalCoins{"Global_Coin", 0};
    DiamondBean mGlobalDiamondBean{"Global_Diamond", 0};
    BizBean mGlobalBizBean{"Global_Biz", 0};
    std::map<CurrencyType, CurrencyBean> mCurrencies;
    ICoin* mICoin = nullptr;
};
