#include "shell/BaseMoney.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

using namespace engine;

double BaseMoney::Bounded(double amount) {
    return std::isnan(amount) ? 0 : std::clamp(amount, -MaxAmount, MaxAmount);
}

namespace {

/// Only a damaged save holds such amounts: what is no amount, or less than none, reads as the default, and what is
/// too much, infinity included, as the most. An infinite balance is what an overflow in play leaves, so it is kept as
/// the most rather than thrown away.
void Mend(Veltrix::DoubleCfgKey& key, double defaultVal) {
    const double stored = key.Val();
    if (std::isnan(stored) || stored < 0) {
        key.SetVal(defaultVal);
    } else if (stored > BaseMoney::MaxAmount) {
        key.SetVal(BaseMoney::MaxAmount);
    }
}

}  // namespace

BaseMoney::BaseMoney(const std::string& keyName, double defaultVal)
    : mKeyNum(std::make_unique<Veltrix::DoubleCfgKey>(keyName, defaultVal)), mKeyTotal(keyName + "_Total", defaultVal) {
    Mend(*mKeyNum, defaultVal);
    Mend(mKeyTotal, defaultVal);
}

void BaseMoney::AddMoney(double val) {
    val = Bounded(val);
    const double oldVal = mNum();
    mKeyNum->SetVal(Bounded(oldVal + val));
    if (val > 0) mKeyTotal.SetVal(Bounded(mTotal() + val));
    mHasChange = true;
    // At the most, an earning is only what the balance could still take.
    Notify(mNum(), oldVal, val > 0 && mNum() == MaxAmount ? mNum() - oldVal : val);
}

void BaseMoney::ForceSetMoney(double val) {
    val = Bounded(val);
    mKeyNum->SetVal(val);
    mKeyTotal.SetVal(val);
    mHasChange = true;
    Notify(val, val, 0);
}

void BaseMoney::ForceNotifyChange() {
    Notify(mNum(), mNum(), 0);
    NotifyOpt();
}

void BaseMoney::ClearData() {
    mKeyNum->ClearData();
    mKeyTotal.ClearData();
}

void BaseMoney::Dispose() {
    Log::Info("CoinBean Dispose");
}

void BaseMoney::LogicUpdate() {
    mChangePassTime += Time::Delta();
    if (mChangePassTime <= MoneyChangeBroastInterval) return;
    mChangePassTime = 0;
    // Cleared first, so that a change made by a listener is announced in the next window instead of being lost.
    if (std::exchange(mHasChange, false)) NotifyOpt();
}

CurrencyBean::CurrencyBean(CurrencyType type, double defaultVal)
    : MoneyBean("Global_Currency_" + EnumName(type), defaultVal, LGCurrencyChange(type), LGCurrencyOptChange(type)) {}
