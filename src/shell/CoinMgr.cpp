/*
 * Passes the frame on to the beans, and `try_emplace` makes a currency's bean once, in place.
 */
#include "shell/CoinMgr.h"

void CoinMgr::LogicUpdate() {
    mCoinBean().LogicUpdate();
    mGlobalDiamondBean.LogicUpdate();
    mGlobalBizBean.LogicUpdate();
    for (auto& [type, bean] : mCurrencies) bean.LogicUpdate();
}

CurrencyBean& CoinMgr::CurrencyBeanOf(CurrencyType type, double defaultVal) {
    return mCurrencies.try_emplace(type, type, defaultVal).first->second;
}
