/*
 * Shows an ad reward and pays it when the claim button is clicked. The amount is fetched before
 * the window opens and kept in `mRewardVal`, so the coins added are the number shown.
 */
#include "economy/ads/AdHintWindow.h"

#include "economy/ads/AdTriggerMgr.h"
#include "framework/util/Numbers.h"
#include "shell/CoinMgr.h"
#include "shell/DataMgr.h"
#include "shell/events/MoneyEvents.h"

using namespace engine;
using namespace MVArt;

void AdHintArtWin::Describe(Fields<AdHintArtWin>& fields) {
    fields.Required("mTxtReward", &AdHintArtWin::mTxtReward);
    fields.Required("mBtnClaim", &AdHintArtWin::mBtnClaim);
}

void AdHintWindow::OnPreOpen() {
    mRewardVal = AdTriggerMgr::Reward();
    mAdHintArtWin->mTxtReward->SetText(Util::ShortStr(mRewardVal, false, true));
}

void AdHintWindow::InitMsg() {
    // Ties the button to `OnClaim`, where the reward is paid.
    OnClick(mAdHintArtWin->mBtnClaim, &AdHintWindow::OnClaim);
}

void AdHintWindow::OnClaim() {
    // The count handed to the coin animation's event; the sum paid is `mRewardVal`.
    constexpr int kFlyingCoins = 10;
    CloseWindow();
    DataMgr::Instance().ShowIntertitialAd();
    CoinMgr::Instance().AddCoin(mRewardVal);
    const Vec3 button = mAdHintArtWin->mBtnClaim->Object().Position();
    Veltrix::EventManager::Broadcast(LGCoinFly(CurrencyType::Coin, button, kFlyingCoins));
    AdTriggerMgr::Instance().mIsAdWinShow = false;
}
