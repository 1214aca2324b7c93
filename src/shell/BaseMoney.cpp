#include "shell/BaseMoney.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

using namespace engine;

BaseMoney::BaseMoney(const std::string& keyName, double defaultVal)
    : mKeyNum(std::make_unique<Veltrix::DoubleCfgKey>(keyName, defaultVal)), mKeyTotal(keyName + "_Total", defaultVal) {
    // Only a damaged save holds such an amount.
    if (!std::isfinite(mNum()) || mNum() < 0) mKeyNum->SetVal(defaultVal);
}

void BaseMoney::AddMoney(double val) {
    const double oldVal = mNum();
    mKeyNum->SetVal(oldVal + val);
    if (val > 0) mKeyTotal.SetVal(mTotal() + val);
    mHasChange = true;
    Notify(mNum(), oldVal, val);
}

void BaseMoney::ForceSetMoney(double val) {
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
