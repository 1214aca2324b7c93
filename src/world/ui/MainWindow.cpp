/*
 * Keeps the heads-up display in step with the game, by two routes. Events refresh the part they
 * touch at once, while the update loop checks the feature buttons and lets a countdown refresh the
 * buff bars, the timed offers and the spin button. The parts of the art are optional, so showing,
 * hiding and filling go through small helpers that accept a missing part. Clicks open other
 * windows or start a rewarded ad whose callback switches on a buff.
 */
#include "world/ui/MainWindow.h"

#include "economy/buffs/BufferMgr.h"
#include "economy/fly/FlyMgr.h"
#include "economy/fly/FlyRewardWindow.h"
#include "economy/shop/PurchaseWindow.h"
#include "economy/skins/SkinWindow.h"
#include "economy/spin/SpinMgr.h"
#include "economy/spin/SpinWindow.h"
#include "economy/vault/VaultListWindow.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/Send.h"
#include "framework/util/Time.h"
#include "shell/DataMgr.h"
#include "shell/events/EconomyEvents.h"
#include "shell/events/WorldEvents.h"
#include "world/model/FactoryDataMgr.h"
#include "world/model/GuideMgr.h"
#include "world/model/MainTaskMgr.h"
#include "world/ui/EnterNewFactoryWindow.h"
#include "world/ui/FreeBoxWindow.h"
#include "world/ui/UpgradeValsWindow.h"

using namespace engine;
using namespace MVArt;

void TimeBtnArtView::Describe(Fields<TimeBtnArtView>& fields) {
    fields.Required("btnMain", &TimeBtnArtView::btnMain);
    fields.Required("txtLeftTime", &TimeBtnArtView::txtLeftTime);
}

void TimeProgressArtView::Describe(Fields<TimeProgressArtView>& fields) {
    fields.Required("imgProgress", &TimeProgressArtView::imgProgress);
    fields.Required("txtLeftTime", &TimeProgressArtView::txtLeftTime);
}

/// Each part may be missing, as when its template lost it, which was told as it loaded: the display works on without
/// it.
void ZumMainArtWin::Describe(Fields<ZumMainArtWin>& fields) {
    fields.Optional("mSpeedTopBuffView", &ZumMainArtWin::mSpeedTopBuffView);
    fields.Optional("mProfitTopBuffViewX5", &ZumMainArtWin::mProfitTopBuffViewX5);
    fields.Optional("mProfitTopBuffView", &ZumMainArtWin::mProfitTopBuffView);
    fields.Optional("txtIncomePerSec", &ZumMainArtWin::txtIncomePerSec);
    fields.Optional("btnBox", &ZumMainArtWin::btnBox);
    fields.Optional("mFinger", &ZumMainArtWin::mFinger);
    fields.Optional("btnSpin", &ZumMainArtWin::btnSpin);
    fields.Optional("btnBoost", &ZumMainArtWin::btnBoost);
    fields.Optional("btnCoins", &ZumMainArtWin::btnCoins);
    fields.Optional("btnProfit", &ZumMainArtWin::btnProfit);
    fields.Optional("btnProfitX5", &ZumMainArtWin::btnProfitX5);
    fields.Optional("mBottomBG", &ZumMainArtWin::mBottomBG);
    fields.Optional("btnNext", &ZumMainArtWin::btnNext);
    fields.Optional("goNextHint", &ZumMainArtWin::goNextHint);
    fields.Optional("btnShop", &ZumMainArtWin::btnShop);
    fields.Optional("btnAD", &ZumMainArtWin::btnAD);
    fields.Optional("mTxtADMulti", &ZumMainArtWin::mTxtADMulti);
    fields.Optional("btnVault", &ZumMainArtWin::btnVault);
    fields.Optional("btnEquip", &ZumMainArtWin::btnEquip);
    fields.Optional("btnUpgrade", &ZumMainArtWin::btnUpgrade);
    fields.Optional("goUpgradeHint", &ZumMainArtWin::goUpgradeHint);
}

namespace K417Hospital {
namespace {

// The first world with a free box, and the only one where the finger points at it.
constexpr int kFirstBoxWorld = 2;
constexpr int kAdProfitSecs = 300;
// What counts as a full x5 bar. Unlike the x2 bar, it does not follow the length of the buff that
// was opened.
constexpr float kProfitX5BarSecs = 300;

/// Whether the part is there and now shown.
template <class Part>
bool ShowIf(const Handle<Part>& part, bool shown) {
    if (part) part->Object().SetActive(shown);
    // False for a missing part even when shown is true, so a caller may use the part inside an if
    // on this result without another null test.
    return shown && part;
}

void SetActive(const Handle<SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void SetLeftTime(const Handle<TimeBtnArtView>& view, FlyRewardType offer) {
    // The lookup uses at, which throws for an offer that has no entry in the map.
    const float secs = FlyMgr::Instance().mFlyBtnLogics.at(offer).mFlyBtnLeftTime();
    // Zero seconds means that the offer is not running, so its button is hidden and its text left
    // as it was.
    if (ShowIf(view, secs != 0)) view->txtLeftTime->SetText(Util::GetTimeDesc(secs, true));
}

void SetBar(const TimeProgressArtView& bar, float secs, float fullSecs) {
    bar.txtLeftTime->SetText(Util::GetTimeDesc(secs, true));
    // With 75 of 300 seconds left the bar is filled to 0.25. A full length of zero would divide by
    // zero, so the bar is then shown full.
    bar.imgProgress->SetFillAmount(fullSecs > 0 ? secs / fullSecs : 1);
}

void SetProfitBar(const Handle<TimeProgressArtView>& bar, BuffType type, float fullSecs) {
    const BuffInfo& buff = BufferMgr::Instance().BuffOfType(type);
    // A buff that is not in effect hides the whole bar, and nothing in it needs an update.
    if (!ShowIf(bar, buff.IsEffect())) return;
    // A buff without an end hides only the time text and keeps the bar full. The text is shown
    // again here if a timed buff takes its place.
    if (ShowIf(bar->txtLeftTime, !buff.IsForever())) {
        SetBar(*bar, static_cast<float>(buff.LeftTime()), fullSecs);
    } else {
        bar->imgProgress->SetFillAmount(1);
    }
}

/// A feature stays for good once its world was reached.
bool Reach(Veltrix::BoolCfgKey& feature, bool isInItsWorld) {
    // Writes only on the first arrival, though SetBtnActive asks at every update. Once the key is
    // set, the result is true even in a world below the threshold.
    if (isInItsWorld && !feature.Val()) feature.SetVal(true);
    return feature.Val();
}

void WatchAdForBoost() {
    // The offer is withdrawn as the ad is asked for, not when it ends, so the button cannot be
    // used again meanwhile. The buff itself waits for the ad's callback.
    FlyMgr::Instance().CloseFlyBtn(FlyRewardType::Boost);
    DataMgr::Instance().ShowRewardAD(CommonAdType::CommonAD_Fly_Boost, [] { BufferMgr::Instance().OpenBoost(); });
}

void WatchAdForProfit() {
    FlyMgr::Instance().CloseFlyBtn(FlyRewardType::Profit);
    DataMgr::Instance().ShowRewardAD(CommonAdType::CommonAD_Fly_Profit,
                                     [] { BufferMgr::Instance().OpenProfitBuff(BufferMgr::kDefaultProfitSecs); });
}

// Belongs to the standing ad button and not to a timed offer, so there is no fly button to close.
// It opens the same profit buff as WatchAdForProfit, but for 300 seconds.
void WatchAdForLongProfit() {
    DataMgr::Instance().ShowRewardAD(CommonAdType::CommonAD_Fly_Boost,
                                     [] { BufferMgr::Instance().OpenProfitBuff(kAdProfitSecs); });
}

}  // namespace

void MainWindow::InitMsg() {
    BindButtons();
    // Both hints depend on what the player can afford, so a coin change refreshes each. Station
    // upgrades also matter to the next world, and a finished task changes which upgrade is
    // cheapest.
    Listen<LGCoinOptChange>(&MainWindow::RefreshNextHint);
    Listen<LGCoinOptChange>(&MainWindow::RefreshUpgradeHint);
    Listen<LGEventUpgradeBlock>(&MainWindow::RefreshNextHint);
    Listen<LGEventTaskFinish>(&MainWindow::RefreshUpgradeHint);
    Listen<LGEventSpeedBoostOpen>(&MainWindow::OnSpeedBoostOpen);
    Listen<LGEventProfitOpen>(&MainWindow::OnProfitOpen);
    Listen<LGEventShowFlyBtn>(&MainWindow::RefreshFlyBtns);
    // A change of world comes through Send and not through Listen, so its registration is added to
    // mWhileOpen by hand.
    mWhileOpen += Veltrix::Send::RegisterMsg(Veltrix::SendType::FactoryChange, this, &MainWindow::RefreshWorld);
}

// The template is defined in this source file, so only code here can instantiate it.
template <class Window>
void MainWindow::OpenOnClick(const Handle<Button>& button) {
    OnClick(button, [] { WindowMgr::Instance().OpenWindow<Window>(); });
}

void MainWindow::BindButtons() {
    const ZumMainArtWin& art = *mVaspMainArtWin;
    // The display opens without any of its buttons, but without these two the player could not go on, so it says so.
    const std::string file = WindowMgr::Instance().FileOf(Object());
    if (!art.btnNext) {
        Log::ErrorOnce(fmt::format("{}: the heads-up display has no btnNext, so the player cannot move on", file));
    }
    if (!art.btnUpgrade) {
        Log::ErrorOnce(
            fmt::format("{}: the heads-up display has no btnUpgrade, so the player cannot buy upgrades", file));
    }
    OpenOnClick<EnterNewFactoryWindow>(art.btnNext);
    OpenOnClick<UpgradeValsWindow>(art.btnUpgrade);
    OpenOnClick<SpinWindow>(art.btnSpin);
    OpenOnClick<PurchaseWindow>(art.btnShop);
    OpenOnClick<SkinWindow>(art.btnEquip);
    OpenOnClick<VaultListWindow>(art.btnVault);
    OnClick(art.btnBox, &MainWindow::OnBtnBox);
    OnClick(art.btnAD, WatchAdForLongProfit);
    // The timed offers are views with a button inside, so the view must be tested before its
    // btnMain is reached.
    if (art.btnBoost) OnClick(art.btnBoost->btnMain, WatchAdForBoost);
    if (art.btnProfit) OnClick(art.btnProfit->btnMain, WatchAdForProfit);
    if (art.btnCoins) {
        OnClick(art.btnCoins->btnMain, [] {
            // The coin offer starts no ad here; it hands over to the reward window, and does
            // nothing if none is found.
            if (auto* window = FlyRewardWindow::Find()) window->OpenWindow(FlyRewardType::Coin);
        });
    }
}

void MainWindow::OnPreOpen() {
    // Fills every part before the display is seen, without waiting for the countdown or for an
    // event.
    Refresh();
    SetBtnActive();
}

// The feature, box and ad buttons are checked at every update, while the bars and offers wait for
// the countdown, whose callback is FixedLogicUpdate.
void MainWindow::LogicUpdate() {
    mCountDown.Tick();
    SetBtnActive();
}

void MainWindow::OnBtnBox() {
    WindowMgr::Instance().OpenWindow<FreeBoxWindow>();
    // Triggered after the box window is asked to open, so the guide's step is tied to the click on
    // the box.
    GuideMgr::Instance().TriggerGuide(GuideType::ClickFreeBox);
}

void MainWindow::OnSpeedBoostOpen(const LGEventSpeedBoostOpen& event) {
    ShowIf(mVaspMainArtWin->btnBoost, !event.mIsOpen);
    RefreshSpeedBuff();
}

void MainWindow::OnProfitOpen(const LGEventProfitOpen& event) {
    ShowIf(mVaspMainArtWin->btnProfit, !event.mIsOpen);
    // The time left as the event arrives becomes the full length of the bar. If it is 120 seconds,
    // the bar stands at half when 60 are left. It must be set before RefreshProfitBuff, which
    // divides by it.
    mProfitBuffMaxTime = static_cast<float>(BufferMgr::Instance().BuffOfType(BuffType::Profit_2).LeftTime());
    RefreshProfitBuff();
}

void MainWindow::SetBtnActive() {
    const ZumMainArtWin& art = *mVaspMainArtWin;
    FactoryDataMgr& worlds = FactoryDataMgr::Instance();
    const FactoryInfo& world = worlds.CurFactoryInfo();
    const int id = world.mRefFactoryID();
    // The current world's number only ever unlocks a feature here; the saved key decides whether
    // the button is shown.
    ShowIf(art.btnEquip, Reach(worlds.mKeyIsUnlockSkin, id >= FactoryDataMgr::kFirstSkinWorld));
    ShowIf(art.btnVault, Reach(worlds.mKeyIsUnlockVault, id >= FactoryDataMgr::kFirstVaultWorld));
    // Shown from world 2 on, until the current world's box has been opened. FreeBox sets that mark
    // when it gives the reward.
    const bool hasBox = ShowIf(art.btnBox, id >= kFirstBoxWorld && !world.IsOpenBox());
    // Three things must hold: the box button is really on screen, this is world 2, and the guide
    // stands at the box step. If the button is missing from the art, the finger stays hidden too.
    SetActive(art.mFinger, hasBox && id == kFirstBoxWorld && GuideMgr::Instance().IsAt(GuideType::ClickFreeBox));
    ShowIf(art.btnAD, DataMgr::Instance().IsRewardADReady());
}

void MainWindow::Refresh() {
    RefreshWorld();
    FixedLogicUpdate();
}

void MainWindow::FixedLogicUpdate() {
    RefreshSpeedBuff();
    RefreshProfitBuff();
    RefreshFlyBtns();
    // A spin needs either an ad that is ready or a free spin left, so the button is hidden when
    // there is neither.
    ShowIf(mVaspMainArtWin->btnSpin,
           DataMgr::Instance().IsRewardADReady() || SpinMgr::Instance().mKeySpinADFreeNum.Val() != 0);
}

void MainWindow::RefreshWorld() {
    // The last world has nowhere to go on to, so the button is hidden there.
    ShowIf(mVaspMainArtWin->btnNext, FactoryMgr::Instance().CurFacID() != FactoryDataMgr::MaxFactoryID);
    RefreshNextHint();
    RefreshUpgradeHint();
}

void MainWindow::RefreshNextHint() {
    SetActive(mVaspMainArtWin->goNextHint, FactoryDataMgr::Instance().CanEnterNextWorld().mSuccess);
}

void MainWindow::RefreshUpgradeHint() {
    // Null when the world has no task left to buy, and the hint is then hidden.
    const MainTaskInfo* cheapest = MainTaskMgr::Instance().FirstTaskOfFacID(FactoryMgr::Instance().CurFacID());
    SetActive(mVaspMainArtWin->goUpgradeHint, cheapest && cheapest->CanUp().mSuccess);
}

void MainWindow::RefreshSpeedBuff() {
    const BufferMgr& buffs = BufferMgr::Instance();
    const Handle<TimeProgressArtView>& bar = mVaspMainArtWin->mSpeedTopBuffView;
    // The boost brings its own full length, so no maximum is kept here as it is for the x2 profit
    // bar.
    if (ShowIf(bar, buffs.BoostOpen())) SetBar(*bar, buffs.GetBoostTime(), buffs.mRealMaxBoostTime());
}

void MainWindow::RefreshProfitBuff() {
    SetProfitBar(mVaspMainArtWin->mProfitTopBuffView, BuffType::Profit_2, mProfitBuffMaxTime);
    // The two profit buffs have separate bars, and both can be shown at once.
    SetProfitBar(mVaspMainArtWin->mProfitTopBuffViewX5, BuffType::Profit_5, kProfitX5BarSecs);
}

void MainWindow::RefreshFlyBtns() {
    SetLeftTime(mVaspMainArtWin->btnCoins, FlyRewardType::Coin);
    SetLeftTime(mVaspMainArtWin->btnBoost, FlyRewardType::Boost);
    SetLeftTime(mVaspMainArtWin->btnProfit, FlyRewardType::Profit);
}

}  // namespace K417Hospital
