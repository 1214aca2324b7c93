/*
 * Offers a multiple of the income of an absence. OpenWindow works out the reward and fills the
 * texts, and the ad and diamond buttons lead to Collect, which pays reward times their factor and
 * closes the window. The reward is fixed at opening, so later changes of income do not alter it.
 */
#include "economy/time/OfflineWindow.h"

#include "economy/time/OfflineMgr.h"
#include "framework/util/Interface.h"
#include "shell/CoinMgr.h"
#include "shell/DataMgr.h"
#include "shell/FrameworkUtil.h"
#include "shell/events/MoneyEvents.h"
#include "shell/ui/MsgTipWindow.h"
#include "world/model/FactoryMgr.h"

using namespace engine;
using namespace MVArt;

namespace {

constexpr int kAdMulti = 2;
constexpr int kDiamondMulti = 3;

}  // namespace

void OfflineArtWin::Describe(Fields<OfflineArtWin>& fields) {
    fields.Required("btnClose", &OfflineArtWin::btnClose);
    fields.Required("txtCount", &OfflineArtWin::txtCount);
    // The optional parts may be missing from a layout, so their handles can be empty.
    fields.Optional("mImgSecProgress", &OfflineArtWin::mImgSecProgress);
    fields.Optional("mTxtSecProgress", &OfflineArtWin::mTxtSecProgress);
    fields.Required("btnAD", &OfflineArtWin::btnAD);
    fields.Optional("btnDiamond", &OfflineArtWin::btnDiamond);
    fields.Optional("txtCost", &OfflineArtWin::txtCost);
    fields.Optional("diamondCost", &OfflineArtWin::diamondCost, Between(0, 1'000'000));
}

void OfflineWindow::OpenWindow(std::int64_t offlineTime, std::int64_t maxSecs) {
    const double income =
        BaseMoney::Bounded(FactoryMgr::Instance().IncomeBasePerSec() * static_cast<double>(offlineTime));
    // Returns before the window is shown or the stored reward is touched.
    if (income <= 0) return;
    reward = income;

    const OfflineArtWin& art = *mArtWin;
    if (art.mImgSecProgress) {
        // The caller has capped offlineTime at maxSecs, so the bar does not pass 1. For 5400 of
        // 7200 seconds it stands at 0.75, and the text below reads 90min/120min.
        art.mImgSecProgress->SetFillAmount(static_cast<float>(offlineTime) / static_cast<float>(maxSecs));
    }
    Util::SetText(art.mTxtSecProgress, "{0}min/{1}min", offlineTime / 60, maxSecs / 60);
    art.txtCount->SetText(FrameworkUtil::ShortStr(reward));
    Util::SetText(art.txtCost, "{0}", art.diamondCost);
    // Named in full because the overload with two parameters hides the one of the base class.
    BaseWindowWrapper::OpenWindow();
}

void OfflineWindow::InitCtrl() {
    if (mArtWin->btnDiamond) mArtWin->btnDiamond->Object().SetActive(DataMgr::Instance().mEnableDiamond);
}

void OfflineWindow::InitMsg() {
    OnClick(mArtWin->btnClose, &OfflineWindow::OnCloseClick);
    OnClick(mArtWin->btnAD, &OfflineWindow::OnADClick);
    OnClick(mArtWin->btnDiamond, &OfflineWindow::OnDiamondClick);
    mArtWin->btnAD->Object().SetActive(DataMgr::Instance().IsRewardADReady());
}

void OfflineWindow::OnCloseClick() {
    CloseWindow();
    DataMgr& data = DataMgr::Instance();
    // Asked after closing, and only on this path: Collect closes the window itself, so a player
    // who took the offer gets no interstitial.
    if (OfflineMgr::Instance().mIsShowCloseAD && data.IsInterstitialADReady()) data.ShowIntertitialAd();
}

void OfflineWindow::OnADClick() {
    // Pays from the callback of the ad, not at the tap. It captures nothing and looks the window
    // up when it runs.
    DataMgr::Instance().ShowRewardAD(CommonAdType::CommonAD_Offline, [] { Instance().Collect(kAdMulti); });
}

void OfflineWindow::OnDiamondClick() {
    CoinMgr& money = CoinMgr::Instance();
    // Too few diamonds leave the window open, so the ad or the close button can still be used.
    if (money.mDiamond() < mArtWin->diamondCost) {
        if (auto* toast = MsgTipWindow::Find()) toast->ShowTip("Not much diamonds");
        return;
    }
    // Taken before the reward is given; a negative amount is how CoinMgr is charged.
    money.AddDiamond(-static_cast<double>(mArtWin->diamondCost));
    Collect(kDiamondMulti);
}

void OfflineWindow::Collect(int mul) {
    // Comes on top of the share already paid: a reward of 1000 adds 2000 for an ad and 3000 for
    // diamonds.
    CoinMgr::Instance().AddCoin(BaseMoney::Bounded(reward * mul));
    Veltrix::EventManager::Broadcast(LGCoinFly::Coins(Object().Position()));
    CloseWindow();
}
