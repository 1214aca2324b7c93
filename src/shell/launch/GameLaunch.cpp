/*
 * Supplies the hospital's part of the start that `Launch` drives. `OnPreInit` switches modules on,
 * `OnProcessRefDatas` adds the game's tables to the shared ones, and `OnInitLogic` builds the
 * managers, windows and world view once those tables are loaded. `OnCheckPlayable` then decides
 * whether the player has a world to see, and `OnLogicUpdate` ticks the world in each frame. The
 * helpers at the top register debug commands and the shop's box rewards, which draw skins and hand
 * them to the purchase result window.
 */
#include "shell/launch/GameLaunch.h"

#include "data/BaseRefDataMgr.h"
#include "data/ProjectFolder.h"
#include "data/Records.h"
#include "economy/ads/AdTriggerMgr.h"
#include "economy/fly/FlyMgr.h"
#include "economy/shop/PurchaseResultWindow.h"
#include "economy/shop/ShopMgr.h"
#include "economy/skins/SkinLogic.h"
#include "economy/spin/SpinMgr.h"
#include "economy/time/OfflineMgr.h"
#include "economy/vault/VaultMgr.h"
#include "engine/core/Device.h"
#include "framework/engine/DebugMgr.h"
#include "shell/ui/CoinWindow.h"
#include "world/agents/Investor.h"
#include "world/model/FactoryDataMgr.h"
#include "world/model/MainTaskMgr.h"
#include "world/ui/MainWindow.h"
#include "world/view/Factory.h"
#include "world/view/GameViewMgr.h"

using namespace engine;
using BaseRefDataMgr::Co_LoadGeneric;

namespace K417Hospital {
namespace {

/// The shipped worlds top out at levels 25, 50, 75, 100 and 125; a table that asks for more than this many steps at
/// once is a slip.
constexpr int kMostLevelsAtOnce = 1000;

void MaxOutWorld() {
    CoinMgr::Instance().AddCoin(1e96);
    CoinMgr::Instance().AddDiamond(1e30f);
    const FactoryInfo& world = FactoryDataMgr::Instance().CurFactoryInfo();
    for (const auto& [type, block] : world.mProducerBlocks()) {
        // A locked department is opened before its levels are raised.
        if (!block->mIsUnlocked()) block->OnUnlock();
        // The level is read again before each step, so the loop stops as soon as the maximum is
        // reached. From level 10 with a maximum of 25 it takes 15 steps. If a step fails to raise
        // the level, the step limit still ends the loop.
        for (int step = 0; step < kMostLevelsAtOnce && block->mLevel() < world.mMaxBlockLV(); ++step) {
            block->OnUpMainLV();
        }
    }
}

// The handlers look up their managers when a command is used, not when it is added, so they act on
// the balance and view of that moment.
void AddDebugCommands() {
    Veltrix::DebugMgr& debug = Veltrix::DebugMgr::Instance();
    debug.AddDebugMenu("满级全部-Z", KeyCode{'z'}, MaxOutWorld);
    // Adding the negated balance brings it to zero: with 500 coins it adds -500.
    debug.AddDebugMenu("清空金币", [] { CoinMgr::Instance().AddCoin(-CoinMgr::Instance().mCoin()); });
    debug.AddDebugMenu("清空钻石", [] { CoinMgr::Instance().AddDiamond(-CoinMgr::Instance().mDiamond()); });
    debug.AddDebugMenu("投资人", [] {
        const Handle<Factory>& view = GameViewMgr::Instance().mCurFacView;
        // Does nothing while no world is shown or the shown one has no investor.
        if (view && view->mInvestor) view->mInvestor->GoToTarget();
    });
}

SkinLogic::Items DrawSmallBoxes(int boxes) {
    // The first argument grows with the boxes, so 3 boxes ask for 6. The other four numbers add up
    // to 100, as they do for the big box; keep that sum when tuning them.
    return SkinLogic::Instance().RandomBox(2 * boxes, 80, 17, 3, 0);
}

SkinLogic::Items DrawBigBoxes(int boxes) {
    return SkinLogic::Instance().RandomBox(6 * boxes, 50, 30, 15, 5);
}

void ShowBox(SkinLogic::Items items, int diamonds = 0) {
    // The items were drawn before this call, so a missing window costs the player only the
    // display.
    if (auto* window = PurchaseResultWindow::Find()) window->OpenWin(diamonds, std::move(items));
}

/// The shop has refused an offer whose contents cannot be read.
void GrantBoxOffer(const ShopItemInfo& offer) {
    // `value()` relies on the shop's refusal: contents that do not parse would throw here, before
    // anything is granted.
    const BoxOfferContents contents = BoxOfferContents::Parse(offer.mRefShop.ValueParam).value();
    SkinLogic::Items items = DrawBigBoxes(contents.bigBoxes);
    // Small-box items follow the big-box ones in a single list, so one window shows the whole
    // offer.
    for (SkinInfo* item : DrawSmallBoxes(contents.smallBoxes)) items.push_back(item);
    // This is the payment; the number passed to `ShowBox` is for the window.
    CoinMgr::Instance().AddDiamond(contents.diamonds);
    ShowBox(std::move(items), contents.diamonds);
}

// Needs the shop manager to exist. The two plain boxes ignore the offer they are given, while a
// box offer reads its contents from it.
void AddBoxGrants() {
    ShopMgr& shop = ShopMgr::Instance();
    shop.RegShopItemTypeCB(RewardType::SmallBox, [](const ShopItemInfo&) { GameLaunch::SmallBox(); });
    shop.RegShopItemTypeCB(RewardType::BigBox, [](const ShopItemInfo&) { ShowBox(DrawBigBoxes(1)); });
    shop.RegShopItemTypeCB(RewardType::BoxOffer, GrantBoxOffer);
}

}  // namespace

void GameLaunch::Describe(Fields<GameLaunch>& fields) {
    // Brings in the fields of the base launcher, among them the required project name.
    fields.Include<Launch>();
    // Units a second. Someone who does not move never arrives, and the world stands still.
    fields.Optional("mCustomerSpeed", &GameLaunch::mCustomerSpeed, AtLeast(0.01));
    fields.Optional("mCashierSpeed", &GameLaunch::mCashierSpeed, AtLeast(0.01));
    fields.Optional("mUnlockSecondLv", &GameLaunch::mUnlockSecondLv, AtLeast(1));
    // Zero is accepted here, unlike for the speeds.
    fields.Optional("mQuerySecs", &GameLaunch::mQuerySecs, AtLeast(0));
    fields.Optional("mQuerySecsByLV", &GameLaunch::mQuerySecsByLV, AtLeast(0));
    fields.Optional("mCustomers", &GameLaunch::mCustomers);
    fields.Optional("mCashiers", &GameLaunch::mCashiers);
    fields.Optional("mDefaultSprite", &GameLaunch::mDefaultSprite);
    fields.Optional("mTaskType2SpriteDict", &GameLaunch::mTaskType2SpriteDict);
    fields.Optional("mProduceType2SpriteDict", &GameLaunch::mProduceType2SpriteDict);
    fields.Optional("mScene2Image", &GameLaunch::mScene2Image);
    fields.Optional("mTempHide", &GameLaunch::mTempHide);
}

Asset<Sprite> GameLaunch::SpriteOfTaskType(TaskType type) const {
    const auto* sprite = mTaskType2SpriteDict.Find(type);
    // A type without an entry gets the default sprite, which is an optional field and so may
    // itself be unset.
    return sprite ? *sprite : mDefaultSprite;
}

Asset<Sprite> GameLaunch::SpriteOfProduceType(ProducerType type) const {
    const auto* sprite = mProduceType2SpriteDict.Find(type);
    return sprite ? *sprite : mDefaultSprite;
}

void GameLaunch::TempHide() const {
    for (const auto& object : mTempHide) object->SetActive(false);
}

void GameLaunch::SmallBox() {
    ShowBox(DrawSmallBoxes(1));
}

void GameLaunch::FixedSmallBox() {
    ShowBox(SkinLogic::Instance().SmallHatReward());
}

// Runs before any table is loaded or manager created, because the shared start reads these flags
// to choose both. Setting `SpinMgr`'s flag later, for instance, would leave out the spin table and
// its manager.
void GameLaunch::OnPreInit() {
    ShopMgr::IsEnabled() = true;
    SpinMgr::IsEnabled() = true;
    OfflineMgr::IsEnabled() = true;
    FlyMgr::IsEnabled() = true;
    AdTriggerMgr::IsEnabled() = true;
    Device::Current().targetFrameRate = 120;
}

void GameLaunch::OnProcessRefDatas(Loaders& loaders) {
    // Appended after the shared loaders, which are awaited in list order. The paths depend on the
    // project folder that `InitSingleton` has set.
    loaders.push_back(Co_LoadGeneric(RefFactory::cacheMap(), ProjectFolder::TablePath("Factory")));
    loaders.push_back(Co_LoadGeneric(RefProducer::cacheMap(), ProjectFolder::TablePath("Producer")));
    loaders.push_back(Co_LoadGeneric(RefTask::cacheMap(), ProjectFolder::TablePath("Task")));
    loaders.push_back(Co_LoadGeneric(RefSkin::cacheMap(), ProjectFolder::TablePath("Skin")));
    loaders.push_back(Co_LoadGeneric(RefShop::cacheMap(), ProjectFolder::TablePath("Shop")));
    loaders.push_back(Co_LoadGeneric(RefVault::cacheMap(), ProjectFolder::TablePath("Vault")));
}

/// The managers come first, since the windows and the world view read them.
void GameLaunch::OnInitLogic() {
    MainTaskMgr::Create();
    SkinLogic::Create();
    ShopMgr::Create();
    VaultMgr::Create();
    // One object plays three parts: `FactoryMgr` gets it both as the source of income and as the
    // factories, and `CoinMgr` gets it for the factory coins. Both registrations belong before the
    // windows open.
    FactoryDataMgr& worlds = FactoryDataMgr::Create();
    FactoryMgr::Instance().RegIncome(worlds);
    FactoryMgr::Instance().RegFactory(worlds);
    CoinMgr::Instance().EnableFacCoin(worlds);

    WindowMgr::Instance().OpenWindow<MVFramework::UI::CoinWindow>();
    WindowMgr::Instance().OpenWindow<MainWindow>();
    // The view manager is a component on the launcher's own object; one that is already there is
    // reused.
    Object().GetOrAdd<GameViewMgr>().Init();
    // This check answers no every time. `FlyMgr` exists here only because `OnPreInit` enabled it
    // and `CreateManagers` then created it.
    FlyMgr::Instance().mFuncCheckAddHero = [] { return false; };
    AddDebugCommands();
    AddBoxGrants();
}

/// A save that stands in a world whose view cannot be built would show nothing to play in.
std::optional<std::string> GameLaunch::OnCheckPlayable() {
    GameViewMgr& views = GameViewMgr::Instance();
    // A current view is the whole test, so this must run after `GameViewMgr` has been initialised.
    if (views.mCurFacView) return std::nullopt;
    const RefFactory& world = FactoryDataMgr::Instance().CurFactoryInfo().mRefFactory();
    // If the view manager has no reason to give, the text ends with "it was not built".
    return fmt::format("{}: {}, in which the save stands, cannot be shown, since {}", world.Where, world.Name,
                       views.WhyNotShown(FactoryDataMgr::Instance().CurFactoryInfo()).value_or("it was not built"));
}

void GameLaunch::OnLogicUpdate() {
    // The data ticks before the view, so the view works from this frame's state.
    TickManager<FactoryDataMgr>();
    TickManager<GameViewMgr>();
}

}  // namespace K417Hospital
