/*
 * Fills the tip windows, wires their buttons and pays out their rewards. TipWindow calls ShowTip
 * before a window is seen, and there the gift and gold item windows work out their reward and keep
 * it, so that a later click pays from the same figure the labels were made from. The guide window
 * looks its tip up in a table of destinations, once for the button's caption and again for the
 * window to open. Closing hands the tip back to TipMgr, so whatever needs the tip is read before
 * CloseWindow.
 */
#include "modules/tips/TipWindows.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/util/Numbers.h"
#include "shell/CoinMgr.h"
#include "shell/DataMgr.h"
#include "shell/FrameworkUtil.h"

using namespace engine;
using namespace MVArt;
using FrameworkUtil::ShortStr;

namespace {

constexpr float kShareWithoutAd = 0.1f;
constexpr float kOKDelaySecs = 2;
constexpr int kFlyingCoins = 10;

struct Destination {
    TipGuideType type;
    std::string_view window;
    std::string_view caption;
};

// A guide type without an entry here has no destination: its button reads "OK" and only closes the
// window.
constexpr Destination kDestinations[] = {
    {TipGuideType::Research, "UpgradeV2Window", "GO"}, {TipGuideType::Achievement, "AchievementV2Window", "OK"},
    {TipGuideType::Mission, "MissionV2Window", "OK"},  {TipGuideType::Shop, "ShopV2Window", "GO"},
    {TipGuideType::Spin, "SpinWindow", "GO"},
};

const Destination* DestinationOf(const TipInfo& guide) {
    // The projection compares the type alone. The result points into the constant table, not into
    // the tip, so it stays valid after the tip has been released.
    const auto found = std::ranges::find(kDestinations, guide.Row<RefTipGuide>()->TipGuideType, &Destination::type);
    return found == std::end(kDestinations) ? nullptr : found;
}

// The event asks for the same ten flying coins whatever the amount is. The balance is changed by
// AddCoin alone, with the full sum.
void PayCoins(double coins, const SceneObject& from) {
    Veltrix::EventManager::Broadcast(LGCoinFly(CurrencyType::Coin, from.Position(), kFlyingCoins));
    CoinMgr::Instance().AddCoin(coins);
}

}  // namespace

void TipGiftArtWin::Describe(Fields<TipGiftArtWin>& fields) {
    fields.Required("txtDesc", &TipGiftArtWin::txtDesc);
    fields.Required("txtRewardCount", &TipGiftArtWin::txtRewardCount);
    fields.Required("btnAD", &TipGiftArtWin::btnAD);
    fields.Required("txtAdMul", &TipGiftArtWin::txtAdMul);
    fields.Required("txtADReward", &TipGiftArtWin::txtADReward);
    fields.Required("btnOK", &TipGiftArtWin::btnOK);
}

void TipGoldItemArtWin::Describe(Fields<TipGoldItemArtWin>& fields) {
    fields.Required("btnSell", &TipGoldItemArtWin::btnSell);
    fields.Required("txtCount", &TipGoldItemArtWin::txtCount);
    fields.Required("imgIcon", &TipGoldItemArtWin::imgIcon);
}

void TipGuideArtWin::Describe(Fields<TipGuideArtWin>& fields) {
    fields.Required("btnClose", &TipGuideArtWin::btnClose);
    fields.Required("imgIcon", &TipGuideArtWin::imgIcon);
    fields.Required("txtDesc", &TipGuideArtWin::txtDesc);
    fields.Required("btnOK", &TipGuideArtWin::btnOK);
    fields.Required("txtBtn", &TipGuideArtWin::txtBtn);
}

void TipNewsArtWin::Describe(Fields<TipNewsArtWin>& fields) {
    fields.Required("txtNewsTitle", &TipNewsArtWin::txtNewsTitle);
    fields.Required("txtNewsDesc", &TipNewsArtWin::txtNewsDesc);
    fields.Required("btnOK", &TipNewsArtWin::btnOK);
}

void TipGiftWindow::InitMsg() {
    OnClick(mTipGiftArtWin->btnOK, [this] { Collect(1); });
    OnClick(mTipGiftArtWin->btnAD, &TipGiftWindow::OnADClick);
}

void TipGiftWindow::ShowTip(const TipInfo& tip) {
    const TipGiftArtWin& art = *mTipGiftArtWin;
    // Both buttons pay a multiple of this tenth. For a gift of 500 the reward is about 50: OK pays
    // it times 1, and the ad pays it times 10, about 500 again.
    reward = TipMgr::Instance().mGiftReward() * kShareWithoutAd;
    art.txtDesc->SetTerm(tip.Row<RefTipGift>()->Desc);
    art.txtRewardCount->SetText(ShortStr(reward));
    art.txtAdMul->SetText("x" + Util::GeneralStr(adMul));
    art.txtADReward->SetText(ShortStr(RewardTimes(adMul)));
    // Hidden again for each tip, because the delayed call of an earlier one may have left the
    // button active.
    art.btnOK->Object().SetActive(false);
    // The handle is kept so that ClearMsg can stop the wait. Otherwise the call could still come
    // after the window has let go of its messages.
    coDelay = CallAfter(kOKDelaySecs, [this] { mTipGiftArtWin->btnOK->Object().SetActive(true); });
}

void TipGiftWindow::OnADClick() {
    // The grant comes a moment after the ad has closed, and by then a quick tap on OK may have collected the gift.
    DataMgr::Instance().ShowRewardAD(CommonAdType::CommonAD_Gift, [self = Handle<TipGiftWindow>(this), tip = mTipInfo] {
        if (self && tip) self->Collect(adMul);
    });
}

double TipGiftWindow::RewardTimes(float factor) const {
    return BaseMoney::Bounded(reward * factor);
}

void TipGiftWindow::Collect(float factor) {
    // The coins start from the ad button for both ways of collecting, so a click on OK uses that
    // position too.
    PayCoins(RewardTimes(factor), mTipGiftArtWin->btnAD->Object());
    CloseWindow();
}

void TipGoldItemWindow::InitMsg() {
    OnClick(mTipGoldItemArtWin->btnSell, &TipGoldItemWindow::OnSellClick);
}

void TipGoldItemWindow::ShowTip(const TipInfo& tip) {
    // The whole gift, without the share that the gift window applies. It is stored so that the
    // sale pays the amount on the label and does not ask TipMgr a second time.
    reward = TipMgr::Instance().mGiftReward();
    mTipGoldItemArtWin->imgIcon->SetSprite(tip.TipSprite);
    mTipGoldItemArtWin->txtCount->SetText(ShortStr(reward));
}

void TipGoldItemWindow::OnSellClick() {
    // The coins are credited before the ad is requested, so the payment does not depend on how the
    // ad turns out.
    PayCoins(reward, Object());
    CloseWindow();
    DataMgr::Instance().ShowIntertitialAd();
}

void TipGuideWindow::InitMsg() {
    CloseOnClick(mTipGuideArtWin->btnClose);
    OnClick(mTipGuideArtWin->btnOK, &TipGuideWindow::OnOKClick);
}

void TipGuideWindow::ShowTip(const TipInfo& tip) {
    const RefTipGuide& row = *tip.Row<RefTipGuide>();
    const Destination* destination = DestinationOf(tip);
    mTipGuideArtWin->txtDesc->SetTerm(row.Desc);
    mTipGuideArtWin->imgIcon->SetSprite(row.ProjectTitleIcon());
    mTipGuideArtWin->txtBtn->SetTerm(destination ? destination->caption : "OK");
}

void TipGuideWindow::OnOKClick() {
    // The lookup reads the tip, so it has to come before CloseWindow, which releases it.
    if (const Destination* destination = DestinationOf(*mTipInfo))
        WindowMgr::Instance().OpenWindow(destination->window);
    CloseWindow();
}

// Blanks both labels, so that a window used before does not show its previous news while it opens.
// OnOpen then sets the real texts.
void TipNewsWindow::ShowTip(const TipInfo&) {
    mTipNewsArtWin->txtNewsTitle->SetText("");
    mTipNewsArtWin->txtNewsDesc->SetText("");
}

void TipNewsWindow::OnOpen() {
    const RefTipNew& row = *mTipInfo->Row<RefTipNew>();
    mTipNewsArtWin->txtNewsTitle->SetTerm(row.Title);
    mTipNewsArtWin->txtNewsDesc->SetTerm(row.Desc);
}
