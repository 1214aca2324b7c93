/*
 * Shows the balances and plays the flight of icons to the bar. The change events redraw both
 * amounts from CoinMgr, while LGCoinFly only launches pooled icons, which then move on their own
 * and leave the numbers alone.
 */
#include "shell/ui/CoinWindow.h"

#include "engine/ui/Canvas.h"
#include "framework/ObjectPool.h"
#include "framework/engine/CameraMgr.h"
#include "framework/util/Numbers.h"
#include "shell/CoinMgr.h"
#include "shell/DataMgr.h"
#include "shell/ui/FxCoinProxy.h"
#include "shell/ui/UIRootTwoD.h"

using namespace engine;

namespace MVFramework::UI {
namespace {

/// Rounded down, so that the bar never promises more than can be spent.
std::string BalanceText(double amount) {
    return Util::ShortStr(amount, DataMgr::Instance().mShowDecimal, true);
}

void ShowFlyEffect(const LGCoinFly& fly, const Image& barIcon, const Asset<Sprite>& sprite) {
    const Vec3 target = barIcon.Object().Position();
    for (int i = 0; i < fly.mCount; ++i) {
        // A null icon ends the burst early; those already launched fly on.
        SceneObject* icon = ObjectPool::Instance().Get("Particle", "FxFly");
        if (!icon) return;
        auto& proxy = icon->GetOrAdd<FxCoinProxy>();
        icon->SetParent(&UIRootTwoD::Instance().systemCanvas->Object());
        proxy.SetData(sprite);
        // The start takes its depth from the bar's icon, so the flight begins in the same plane as
        // its target.
        proxy.Spawn({fly.mStart.x, fly.mStart.y, target.z}, target, fly.mRadius, 1);
    }
}

}  // namespace

void CoinWindow::Refresh() {
    mCoinArtWin->mTxtCoin->SetText(BalanceText(CoinMgr::Instance().mCoin()));
    mCoinArtWin->mTxtDiamond->SetText(BalanceText(CoinMgr::Instance().mDiamond()));
}

Vec3 CoinWindow::WorldPosOfCoin() const {
    // The way leads through screen coordinates, because the bar is placed by the UI camera and the
    // world point by CameraMgr.
    const Vec3 screen = UIRootTwoD::Instance().UICamera->WorldToScreen(mCoinArtWin->mImgCoin->Object().Position());
    return Veltrix::CameraMgr::Instance().ScreenToWorldPoint(screen.x, screen.y);
}

void CoinWindow::OnPreOpen() {
    mCoinArtWin->mGoDiamond->SetActive(DataMgr::Instance().mEnableDiamond);
    // The listeners last only while the window is open, so changes made while it was closed are
    // picked up here.
    Refresh();
}

void CoinWindow::InitMsg() {
    Listen<LGCoinFly>(&CoinWindow::OnCoinFly);
    Listen<LGCoinOptChange>(&CoinWindow::Refresh);
    Listen<LGDiamondChange>(&CoinWindow::Refresh);
}

void CoinWindow::OnCoinFly(const LGCoinFly& fly) const {
    const DataMgr& data = DataMgr::Instance();
    switch (fly.mCurrencyType) {
        case CurrencyType::Coin: return ShowFlyEffect(fly, *mCoinArtWin->mImgCoin, data.Sprite_Coin());
        case CurrencyType::Diamond: return ShowFlyEffect(fly, *mCoinArtWin->mImgDiamond, data.Sprite_Diamond());
        // Biz has no icon of its own on the bar, so its sprite flies to the diamond icon.
        case CurrencyType::Biz: return ShowFlyEffect(fly, *mCoinArtWin->mImgDiamond, data.Sprite_Biz());
        default: return;
    }
}

}  // namespace MVFramework::UI
