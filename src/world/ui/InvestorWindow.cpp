/*
 * Offers a sum worth a stretch of income and pays it once a rewarded ad succeeds. The sum is
 * worked out at opening and kept, so the player gets just what the label showed.
 */
#include "world/ui/InvestorWindow.h"

#include "economy/vault/VaultMgr.h"
#include "shell/CoinMgr.h"
#include "shell/DataMgr.h"
#include "shell/FrameworkUtil.h"
#include "shell/events/MoneyEvents.h"
#include "world/agents/Investor.h"
#include "world/model/FactoryMgr.h"
#include "world/view/Factory.h"
#include "world/view/GameViewMgr.h"

namespace K417Hospital {
namespace {

constexpr double kGiftSecs = 150;

}  // namespace

void InvestorWindow::OnPreOpen() {
    // An income of 10 a second and a gift multiplier of 2 give 10 * 150 * 2 = 3000, which is then
    // passed through Bounded.
    mReward = BaseMoney::Bounded(FactoryMgr::Instance().IncomeBasePerSec() * kGiftSecs *
                                 VaultMgr::EffectOf(VaultType::GiftValueMulti));
    mArtWin->mPrice->SetText(FrameworkUtil::ShortStr(mReward));
}

void InvestorWindow::InitMsg() {
    CloseOnClick(mArtWin->mBtnClose);
    OnClick(mArtWin->mBtnOk, &InvestorWindow::OnBtnOk);
}

void InvestorWindow::OnBtnOk() {
    DataMgr::Instance().ShowRewardAD(FlyRewardType::Investor, [window = engine::Handle(this)] { window->SuccessAD(); });
}

void InvestorWindow::SuccessAD() {
    // The coins fly from the button, so its position is read before the window closes.
    Veltrix::EventManager::Broadcast(LGCoinFly::Coins(mArtWin->mBtnOk->Object().Position()));
    CoinMgr::Instance().AddCoin(mReward);
    if (const auto& investor = GameViewMgr::Instance().mCurFacView->mInvestor) investor->Success();
    CloseWindow();
}

}  // namespace K417Hospital
