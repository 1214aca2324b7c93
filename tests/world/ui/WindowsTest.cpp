#include "economy/buffs/BufferMgr.h"
#include "economy/buttons/FreeBtn.h"
#include "economy/fly/FlyMgr.h"
#include "economy/skins/SkinLogic.h"
#include "engine/locale/Localization.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "world/Hospital.h"
#include "world/ui/UpgradeValsWindow.h"

using namespace hospital;
using testing::ElementsAre;

namespace {

using Row = MVArt::ZumUpgradeValsItemArtView;

/// From the top down.
std::vector<Row*> Rows() {
    auto rows = UpgradeValsWindow::Instance().Object().GetAllInChildren<Row>();
    std::ranges::sort(rows, std::greater(), [](const Row* row) { return row->Object().Position().y; });
    return rows;
}

/// Each as its title and what its button takes: "Cheap coins".
std::vector<std::string> Offers() {
    std::vector<std::string> offers;
    for (const Row* row : Rows()) {
        const MVArt::FreeBtnArtView& button = *row->btnFreeUpgrade;
        const char* takes = !button.btnMain->Interactable() ? "-" : button.goADInfo->ActiveSelf() ? "ad" : "coins";
        offers.push_back(fmt::format("{} {}", row->mTxtTitle->Text(), takes));
    }
    return offers;
}

void Press(Game& game, std::string_view target) {
    game.Tap(target);
    game.Wait(0.5s);
}

/// Waits until the windows have heard of it.
void ShowCoins(Game& game, double coins) {
    SetCoins(coins);
    game.Wait(0.25s);
}

const char* const kThreeUpgrades =
    "1 1 AddCashier Dear D 1 300\n2 1 AddCustomer Cheap D 1 100\n3 1 UpTotalPrice Middle D 2 200\n";

TEST(Hud, FeaturesArriveWorldByWorld) {
    Game game;
    const auto shown = [&] {
        std::string buttons;
        for (const char* name : {"btnNext", "btnEquip", "btnVault", "btnBox"}) {
            buttons += game.Shows(fmt::format("ZumMainArtWin.{}", name)) ? '+' : '-';
        }
        return buttons;
    };
    for (const char* expected : {"+---", "++-+", "++++", "++++", "++++", "+++-"}) {
        EXPECT_EQ(shown(), expected) << Worlds().mCurFacID();
        MoveOn();
        game.Frame();
    }
}

TEST(Hud, EachButtonOpensItsWindow) {
    Game game({.save = {{"Fac_CurFacID", 3}}});
    FlyMgr::Instance().OpenFlyBtn(FlyRewardType::Coin);
    game.Frame();
    const std::pair<const char*, const char*> cases[] = {
        {"ZumMainArtWin.btnCoins.btnMain", "FlyRewardWindow"}, {"ZumMainArtWin.btnSpin", "SpinWindow"},
        {"ZumMainArtWin.btnShop", "PurchaseWindow"},           {"ZumMainArtWin.btnEquip", "SkinWindow"},
        {"ZumMainArtWin.btnVault", "VaultListWindow"},         {"WindowOpener", "SettingsWindow"}};
    for (const auto& [button, window] : cases) {
        game.Tap(button);
        EXPECT_EQ(game.Windows().back(), window);
        WindowMgr::Instance().CloseWindow(window);
        game.Wait(0.5s);
    }
}

TEST(Hud, MarksWhatCanBeAfforded) {
    Game game({.files = {Upgrades(kThreeUpgrades)}});
    CompleteWorld();
    for (const auto& [coins, upgrade, next] :
         {std::tuple{99, false, false}, {100, true, false}, {25'000, true, true}}) {
        ShowCoins(game, coins);
        EXPECT_EQ(game.Shows("ZumMainArtWin.goUpgradeHint"), upgrade) << coins;
        EXPECT_EQ(game.Shows("ZumMainArtWin.goNextHint"), next) << coins;
    }
}

TEST(Hud, ShowsTheBuffsThatAdsBring) {
    Game game;
    game.Wait(2s);
    EXPECT_FALSE(game.Shows("ZumMainArtWin.mProfitTopBuffView"));
    game.Tap("ZumMainArtWin.btnAD");
    game.Wait(35s);
    EXPECT_EQ(game.Text("ZumMainArtWin.mProfitTopBuffView.txtLeftTime"), "04:30");
    EXPECT_NEAR(*game.Show("ZumMainArtWin.mProfitTopBuffView.imgProgress").fill, 0.9, 0.01);

    FlyMgr::Instance().OpenFlyBtn(FlyRewardType::Boost);
    game.Frame();
    game.Tap("ZumMainArtWin.btnBoost.btnMain");
    game.Wait(35.2s);
    EXPECT_FALSE(game.Shows("ZumMainArtWin.btnBoost"));
    EXPECT_NEAR(*game.Show("ZumMainArtWin.mSpeedTopBuffView.imgProgress").fill, 0.5, 0.01);

    BufferMgr::Instance().OpenProfitBuffForever();
    game.Wait(0.25s);
    EXPECT_FALSE(game.Shows("ZumMainArtWin.mProfitTopBuffView.txtLeftTime"));
    EXPECT_EQ(game.Show("ZumMainArtWin.mProfitTopBuffView.imgProgress").fill, 1);
}

TEST(Hud, WithoutAdsTheWheelShowsOnlyForItsFreeSpin) {
    for (const int freeSpins : {0, 1}) {
        Game game({.save = {{"Fac_SpinADFreeNum", freeSpins}}, .overrides = {"LocalServices.ads=no-fill"}});
        game.Wait(3s);
        EXPECT_EQ(game.Shows("ZumMainArtWin.btnSpin"), freeSpins == 1);
        EXPECT_FALSE(game.Shows("ZumMainArtWin.btnAD"));
    }
}

TEST(DepartmentPanel, SlidesClearOfTheHudWhileItsTailKeepsPointing) {
    Game game({.overrides = {"CameraMgr.mOrthographicSize=3.5"}, .screen = {750, 1334}});
    game.Tap("ProducerBlock");
    game.Wait(0.3s);
    const engine::SceneObject& panel = *playtest::FindTarget("ZumBlockLockArtView");
    const auto rectOf = [&](std::string_view part) { return engine::ScreenRectOf(*panel.Find(part)).value(); };
    EXPECT_NEAR(rectOf("Bubble").min.x, 132, 1);
    EXPECT_NEAR(rectOf("Bubble/Tail").Center().x, engine::Camera::Main()->WorldToScreen(panel.Position()).x, 1);
}

TEST(DepartmentPanel, OpensAtATapOnTheArrowBehindTheRoom) {
    Game game;
    Department(ProducerType::A).OnUnlock();
    SetCoins(100);
    game.Wait(1s);
    const engine::SceneObject& arrow = *playtest::FindTarget("ProducerBlock.mUpgradeHint")->Find("Marker");
    game.Tap(engine::ScreenRectOf(arrow).value().Center());
    EXPECT_EQ(game.Text("ZumBlockUnlockArtView.mTxtName"), "Pharmacy");
}

TEST(UpgradeList, SellsItsRowsUntilNoneIsLeft) {
    Game game({.files = {Upgrades(kThreeUpgrades)}});
    SetCoins(250);
    Press(game, "ZumMainArtWin.btnUpgrade");
    game.Wait(3s);
    EXPECT_THAT(Offers(), ElementsAre("Cheap coins", "Middle coins", "Dear -"));
    game.Tap(Rows()[1]->btnFreeUpgrade->Object());
    game.Wait(0.25s);
    EXPECT_EQ(Coins(), 50);
    EXPECT_THAT(Offers(), ElementsAre("Cheap -", "Dear -"));
    EXPECT_FALSE(game.Shows("ZumUpgradeValsArtWin.mEmptyGO"));

    ShowCoins(game, 1000);
    for (int i = 0; i < 2; ++i) game.Tap(Rows().at(0)->btnFreeUpgrade->Object());
    EXPECT_THAT(Offers(), ElementsAre());
    EXPECT_TRUE(game.Shows("ZumUpgradeValsArtWin.mEmptyGO"));
    EXPECT_FALSE(game.Shows("ZumMainArtWin.goUpgradeHint"));
}

/// A row whose template lost its icon, which is told as it loads, sells all the same.
TEST(UpgradeList, SellsARowWhoseTemplateLostItsIcon) {
    Game game({.files = {Upgrades(kThreeUpgrades), {"Kit/IconTile.yaml", "# emptied"}}});
    EXPECT_THAT(game.log.TakeErrors(),
                testing::Contains(testing::StartsWith("Kit/IconTile.yaml: the template is empty")));
    SetCoins(250);
    Press(game, "ZumMainArtWin.btnUpgrade");
    game.Wait(3s);
    ASSERT_EQ(Rows().size(), 3u);
    game.Tap(Rows()[1]->btnFreeUpgrade->Object());
    game.Wait(0.25s);
    EXPECT_EQ(Coins(), 50);
    game.log.TakeErrors();
}

TEST(UpgradeList, AnAdPaysForTheRowThatWasPressedAndNoOther) {
    Game game({.files = {Upgrades(kThreeUpgrades)}});
    game.Wait(180s);
    Press(game, "ZumMainArtWin.btnUpgrade");
    EXPECT_THAT(Offers(), ElementsAre("Cheap ad", "Middle -", "Dear -"));
    game.Tap(Rows()[0]->btnFreeUpgrade->Object());
    game.Wait(8s);
    EXPECT_EQ(Coins(), 5);
    EXPECT_EQ(CountSlots(RobotType::Customer), 3);
    ShowCoins(game, 5);
    EXPECT_THAT(Offers(), ElementsAre("Middle ad", "Dear -"));

    game.Tap(Rows()[0]->btnFreeUpgrade->Object());
    MainTaskMgr::Instance().FirstTaskOfFacID(1)->OnSuccessAction();
    game.Wait(8s);
    EXPECT_EQ(World().mPriceMultiVal(), 2);
    ShowCoins(game, 5);
    EXPECT_THAT(Offers(), ElementsAre("Dear ad"));

    game.Tap(Rows()[0]->btnFreeUpgrade->Object());
    MoveOn();
    game.Wait(8s);
    EXPECT_EQ(CountSlots(RobotType::Cashier), 1);
}

TEST(UpgradeList, EveryShippedRowIsTranslatedAndFits) {
    Game game;
    Press(game, "ZumMainArtWin.btnUpgrade");
    const Row& row = *Rows().at(0);
    engine::Localization& locale = engine::Localization::Current();
    for (const std::string_view language : engine::Localization::Languages()) {
        locale.SetLanguage(language);
        for (const auto& [index, task] : RefTask::cacheMap()) {
            for (const auto& [label, term] : {std::pair{row.mTxtTitle, task.Title}, {row.mTxtDesc, task.Desc}}) {
                label->SetTerm(term);
                EXPECT_TRUE(locale.Knows(term)) << term;
                EXPECT_FALSE(label->Overflows()) << label->Text();
            }
        }
    }
}

TEST(NextWorldWindow, SaysWhatIsMissingAndThenLetsThePlayerIn) {
    Game game;
    SetCoins(30'000);
    Press(game, "ZumMainArtWin.btnNext");
    EXPECT_EQ(game.Text("ZumEnterNewFactoryArtWin.txtHint"), "Upgrade all stations to Level 25 first!");
    EXPECT_EQ(game.Text("ZumEnterNewFactoryArtWin.txtCost"), "25K");
    EXPECT_EQ(game.Show("ZumEnterNewFactoryArtWin.btnEnter").interactable, false);

    CompleteWorld();
    ShowCoins(game, 25'000);
    EXPECT_FALSE(game.Shows("ZumEnterNewFactoryArtWin.txtHint"));
    Press(game, "ZumEnterNewFactoryArtWin.btnEnter");
    EXPECT_FALSE(game.IsOpen("EnterNewFactoryWindow"));
    EXPECT_EQ(Worlds().mCurFacID(), 2);
    EXPECT_EQ(game.Text("CoinArtWin.mTxtCoin"), "5");

    game.Open("HintNewFactoryWindow");
    game.Wait(0.5s);
    EXPECT_EQ(game.Text("ZumHintNewFactoryArtWin.txtName"), "World-B");
    Press(game, "ZumHintNewFactoryArtWin.btnEnter");
    EXPECT_FALSE(game.IsOpen("HintNewFactoryWindow"));
}

TEST(FreeBox, EndsTheTutorialAndGivesTwoItemsOnce) {
    Game game({.save = {{"Fac_CurFacID", 2}, {"Global_GuideLevel", 6}}});
    EXPECT_TRUE(game.Shows("ZumMainArtWin.mFinger"));
    Press(game, "ZumMainArtWin.btnBox");
    EXPECT_EQ(game.Pref("Global_GuideLevel"), engine::PrefValue(7));
    Press(game, "ZumFreeBoxArtWin.mBtnOk");
    EXPECT_EQ(game.Show("ZumFreeBoxArtWin.mBtnOk").interactable, false);
    game.Wait(0.6s);
    EXPECT_FALSE(game.IsOpen("FreeBoxWindow"));

    game.Reopen();
    const SkinLogic& skins = SkinLogic::Instance();
    EXPECT_EQ(skins.SkinInfoOfType(SkinType::Hat).size() + skins.SkinInfoOfType(SkinType::Cloth).size(), 2);
    EXPECT_FALSE(game.Shows("ZumMainArtWin.btnBox"));
}

}  // namespace
