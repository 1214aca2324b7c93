#pragma once

#include <memory>
#include <string>

#include "data/CfgKey.h"
#include "shell/events/MoneyEvents.h"

/// A saved amount of money with its lifetime total. It announces every change at once, and again, throttled, for
/// listeners that redraw.
class BaseMoney {
public:
    static constexpr float MoneyChangeBroastInterval = 0.2f;  ///< Seconds.
    /// The most money there can be. Balances, prices, costs and incomes stop here rather than run into infinity, and
    /// both the saved text of this amount and its short text, "100dt", read back as this very amount.
    static constexpr double MaxAmount = 1e308;

    /// `amount` held within plus and minus `MaxAmount`. NaN, which only a damaged save or table can bring about, is
    /// nothing.
    static double Bounded(double amount);

    BaseMoney(const std::string& keyName, double defaultVal);
    virtual ~BaseMoney() = default;

    double mNum() const { return mKeyNum->Val(); }
    /// All that was earned since the last forced set.
    double mTotal() const { return mKeyTotal.Val(); }

    /// Spending adds a negative amount. There is no balance check. The amount and the total saturate at `MaxAmount`,
    /// and an earning is announced as the change made, which at the most is less than `val`.
    void AddMoney(double val);
    /// Sets the total too, and announces a change of 0.
    void ForceSetMoney(double val);
    void ForceNotifyChange();

    /// The total keeps its own key.
    void ReplaceCfgKey(std::unique_ptr<Veltrix::DoubleCfgKey> key) { mKeyNum = std::move(key); }
    /// Deletes both saved entries.
    void ClearData();
    void Dispose();

    /// Once a frame, for the throttled event.
    void LogicUpdate();

private:
    virtual void NotifyOpt() {}
    virtual void Notify(double /*val*/, double /*oldVal*/, double /*changeVal*/) {}

    std::unique_ptr<Veltrix::DoubleCfgKey> mKeyNum;
    Veltrix::DoubleCfgKey mKeyTotal;
    float mChangePassTime = 0;
    bool mHasChange = false;
};

/// Money that announces itself through one event object of each of two classes.
template <class Change, class OptChange>
class MoneyBean : public BaseMoney {
public:
    MoneyBean(const std::string& keyName, double defaultVal, Change change = Change(), OptChange optChange = {})
        : BaseMoney(keyName, defaultVal), mChange(change), mOptChange(optChange) {}

private:
    void NotifyOpt() override { Veltrix::EventManager::Broadcast(mOptChange); }

    void Notify(double val, double oldVal, double changeVal) override {
        mChange.mNewVal = val;
        mChange.mOldVal = oldVal;
        mChange.mChangeVal = changeVal;
        Veltrix::EventManager::Broadcast(mChange);
    }

    Change mChange;
    OptChange mOptChange;
};

using CoinBean = MoneyBean<LGCoinChange, LGCoinOptChange>;
using DiamondBean = MoneyBean<LGDiamondChange, LGDiamondOptChange>;
using BizBean = MoneyBean<LGBizChange, LGBizOptChange>;

class CurrencyBean : public MoneyBean<LGCurrencyChange, LGCurrencyOptChange> {
public:
    CurrencyBean(CurrencyType type, double defaultVal);
};
