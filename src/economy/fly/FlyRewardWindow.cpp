/*
 * Presents one flying reward and pays it out after an ad. OpenWindow takes a kind, looks up its
 * placement, icon and texts through OfferOf and fills the widgets before the base opens the
 * window; the click handlers and Grant then work from the kind and the coin amount stored there.
 * Declining by the close button asks FlyMgr for a timed button, while a grant takes that button
 * away. A pooled hero model may stand in for the icon and goes back to the pool as the window
 * closes.
 */
#include "economy/fly/FlyRewardWindow.h"

#include "economy/buffs/BufferMgr.h"
#include "economy/fly/FlyMgr.h"
#include "engine/core/Random.h"
#include "engine/locale/Localization.h"
#include "framework/ObjectPool.h"
#include "framework/util/Interface.h"
#include "shell/CoinMgr.h"
#include "shell/DataMgr.h"
#include "shell/FrameworkUtil.h"
#include "shell/events/MoneyEvents.h"
#include "shell/events/WorldEvents.h"
#include "world/model/FactoryMgr.h"

using namespace engine;
using namespace MVArt;
using Veltrix::EventManager;

namespace {

constexpr float kScaleInTime = 0.3f;
constexpr float kHeroTurnTime = 5;

// The icon and the texts refer into the FlyRewardArtWin passed to OfferOf, so an Offer must not
// outlive that component.
struct Offer {
    CommonAdType placement;
    const Asset<Sprite>& icon;
    std::string_view title;
    std::string_view desc;
    float amount = 1;  ///< Fills the description.
};

Offer OfferOf(FlyRewardType type, const FlyRewardArtWin& art) {
    using enum CommonAdType;
    const BufferMgr& buffs = BufferMgr::Instance();
    // The timed kinds put the length that BufferMgr reports into the description; AddHero and Coin
    // keep the default amount of 1.
    switch (type) {
        case FlyRewardType::AddHero:
            return {CommonAD_Fly_AddHero, art.Sprite_FLY_AddRunner, art.AddRunnerTitle, art.AddRunnerDesc};
        case FlyRewardType::AutoCollect:
            return {CommonAD_Fly_AutoCollect, art.Sprite_FLY_AutoCollect, art.AutoCollectTitle, art.AutoCollectDesc,
                    buffs.mRealMaxAutoCollectTime()};
        case FlyRewardType::Coin: return {CommonAD_Fly_Coin, art.Sprite_FLY_Coin, art.CoinTitle, art.CoinDesc};
        case FlyRewardType::Profit:
            return {CommonAD_Fly_Profit, art.Sprite_FLY_profit, art.ProfitTitle, art.ProfitDesc,
                    buffs.mRealMaxProfitSecs()};
        default:
            return {CommonAD_Fly_Boost, art.Sprite_FLY_Boost, art.BoostTitle, art.BoostDesc, buffs.mRealMaxBoostTime()};
    }
}

// Pays the base income for a random stretch of seconds: at 200 a second and a draw of 90, that is
// 18,000 before Bounded. Each call draws anew, so OpenWindow calls it once and keeps the result
// for both the label and the payout.
double DrawCoinReward() {
    const DataMgr& data = DataMgr::Instance();
    const float secs = Random::Game().Range(data.FlyCashRewardMinSeconds, data.FlyCashRewardMaxSeconds);
    return BaseMoney::Bounded(FactoryMgr::Instance().IncomeBasePerSec() * secs);
}

}  // namespace

// txtDiamondReward is the only optional widget, so it alone is tested before use. The optional
// texts have initial values in the struct.
void FlyRewardArtWin::Describe(Fields<FlyRewardArtWin>& fields) {
    fields.Required("bg", &FlyRewardArtWin::bg);
    fields.Required("btnClose", &FlyRewardArtWin::btnClose);
    fields.Required("txtTitle", &FlyRewardArtWin::txtTitle);
    fields.Required("imgIcon", &FlyRewardArtWin::imgIcon);
    fields.Required("mContainerOfHeroModel", &FlyRewardArtWin::mContainerOfHeroModel);
    fields.Required("txtDesc", &FlyRewardArtWin::txtDesc);
    fields.Required("txtReward", &FlyRewardArtWin::txtReward);
    fields.Optional("txtDiamondReward", &FlyRewardArtWin::txtDiamondReward);
    fields.Required("btnSumit", &FlyRewardArtWin::btnSumit);
    fields.Required("Sprite_FLY_Coin", &FlyRewardArtWin::Sprite_FLY_Coin);
    fields.Optional("CoinTitle", &FlyRewardArtWin::CoinTitle);
    fields.Optional("CoinDesc", &FlyRewardArtWin::CoinDesc);
    fields.Required("Sprite_FLY_AutoCollect", &FlyRewardArtWin::Sprite_FLY_AutoCollect);
    fields.Optional("AutoCollectTitle", &FlyRewardArtWin::AutoCollectTitle);
    fields.Optional("AutoCollectDesc", &FlyRewardArtWin::AutoCollectDesc);
    fields.Required("Sprite_FLY_Boost", &FlyRewardArtWin::Sprite_FLY_Boost);
    fields.Optional("BoostTitle", &FlyRewardArtWin::BoostTitle);
    fields.Optional("BoostDesc", &FlyRewardArtWin::BoostDesc);
    fields.Required("Sprite_FLY_AddRunner", &FlyRewardArtWin::Sprite_FLY_AddRunner);
    fields.Optional("AddRunnerTitle", &FlyRewardArtWin::AddRunnerTitle);
    fields.Optional("AddRunnerDesc", &FlyRewardArtWin::AddRunnerDesc);
    fields.Required("Sprite_FLY_profit", &FlyRewardArtWin::Sprite_FLY_profit);
    fields.Optional("ProfitTitle", &FlyRewardArtWin::ProfitTitle);
    fields.Optional("ProfitDesc", &FlyRewardArtWin::ProfitDesc);
}

// Has to run before ShowHeroModel, because it hides the model's stand and brings the icon back.
void FlyRewardWindow::OpenWindow(FlyRewardType type) {
    const FlyRewardArtWin& art = *mFlyRewardArtWin;
    const Offer offer = OfferOf(type, art);
    const bool paysCoins = type == FlyRewardType::Coin;
    curRewardType = type;
    reward = paysCoins ? DrawCoinReward() : 0;

    art.mContainerOfHeroModel->SetActive(false);
    art.imgIcon->Object().SetActive(true);
    art.imgIcon->SetSprite(offer.icon);
    art.txtTitle->SetTerm(offer.title);
    Util::SetText(art.txtDesc, Translate(offer.desc), offer.amount);
    art.txtReward->Object().SetActive(paysCoins);
    art.txtReward->SetText(FrameworkUtil::ShortStr(reward));
    if (art.txtDiamondReward) art.txtDiamondReward->Object().SetActive(false);
    BaseWindowWrapper::OpenWindow();
}

// Takes back an earlier model first, so repeated calls never hold more than one.
void FlyRewardWindow::ShowHeroModel() {
    RecycleHeroModel();
    SceneObject& stand = *mFlyRewardArtWin->mContainerOfHeroModel;
    mHeroModelOfAdBtn = ObjectPool::Instance().Get(FactoryMgr::Instance().CurMaxHeroShowTemplate(), &stand, true);
    // With no model from the pool, the method ends before it swaps the icon for the stand.
    if (!mHeroModelOfAdBtn) return;

    stand.SetActive(true);
    mFlyRewardArtWin->imgIcon->Object().SetActive(false);
    SceneObject& hero = *mHeroModelOfAdBtn;
    hero.SetLocalScale(Vec3(0));
    Tween::Scale(hero, Vec3(1), kScaleInTime);
    // This turn never ends by itself; RecycleHeroModel has to kill it before the model returns to
    // the pool.
    Tween::RotateBy(hero, {0, 360, 0}, kHeroTurnTime).SetEase(Ease::Linear).SetLoops(Tween::kForever);
}

void FlyRewardWindow::OnPreOpen() {
    // Starts from nothing, so that OnOpen can grow the panel to full size in 0.3 seconds.
    mFlyRewardArtWin->bg->SetLocalScale(Vec3(0));
}

void FlyRewardWindow::OnOpen() {
    Tween::Scale(*mFlyRewardArtWin->bg, Vec3(1), kScaleInTime);
}

void FlyRewardWindow::InitMsg() {
    OnClick(mFlyRewardArtWin->btnClose, &FlyRewardWindow::OnCloseClick);
    OnClick(mFlyRewardArtWin->btnSumit, &FlyRewardWindow::OnAdClick);
}

void FlyRewardWindow::OnPreClose() {
    RecycleHeroModel();
}

void FlyRewardWindow::OnCloseClick() {
    CloseWindow();
    // curRewardType outlasts the close, so the button stands for the kind just declined.
    FlyMgr::Instance().OpenFlyBtn(curRewardType);
}

void FlyRewardWindow::OnAdClick() {
    Log::Info("OnAdClick");
    // The callback captures nothing and finds the window through Instance(). The kind is read
    // again in Grant, not fixed here.
    DataMgr::Instance().ShowRewardAD(OfferOf(curRewardType, *mFlyRewardArtWin).placement, [] { Instance().Grant(); });
}

void FlyRewardWindow::Grant() {
    BufferMgr& buffs = BufferMgr::Instance();
    switch (curRewardType) {
        case FlyRewardType::AddHero: EventManager::Broadcast(UIEventSummonHeroByAD()); break;
        case FlyRewardType::AutoCollect: buffs.OpenAutoCollect(); break;
        case FlyRewardType::Boost: buffs.OpenBoost(); break;
        case FlyRewardType::Coin:
            // The coins start from the button's position; the amount added next is the one that
            // the label showed.
            EventManager::Broadcast(LGCoinFly::Coins(mFlyRewardArtWin->btnSumit->Object().Position()));
            CoinMgr::Instance().AddCoin(reward);
            break;
        case FlyRewardType::Profit: buffs.OpenProfitBuff(BufferMgr::kDefaultProfitSecs); break;
        case FlyRewardType::Investor: break;
    }
    CloseWindow();
    // Removes a button left by an earlier refusal of the same kind. CloseFlyBtn looks the kind up
    // with at(), so the map needs an entry for it.
    FlyMgr::Instance().CloseFlyBtn(curRewardType);
}

void FlyRewardWindow::RecycleHeroModel() {
    if (!mHeroModelOfAdBtn) return;
    // The tweens go first, or the growing one could overwrite the scale set next. A window closed
    // after 0.1 seconds would otherwise return a model that is still small.
    Tween::KillAll(*mHeroModelOfAdBtn);
    mHeroModelOfAdBtn->SetLocalScale(Vec3(1));
    ObjectPool::Instance().Recycle(*mHeroModelOfAdBtn);
    // An empty handle turns a second call into a no-op.
    mHeroModelOfAdBtn = nullptr;
}
