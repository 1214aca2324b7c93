/*
 * Runs the shop and the prize wheel inside a simulated game and checks what they take, what they
 * pay and what their windows show. Many tests swap a shipped table for a few rows through WithShop
 * or WithWheel, start a Game or Practice with that setup, then act through the managers or by
 * tapping named buttons. The helpers read singletons, so they report on the game that is running
 * at that moment. Coin sums rest on the 0.21 a second of Practice, and TakeGain starts afresh at
 * each call, so an added call changes what the next one returns.
 */
#include <map>
#include <set>

#include "economy/Practice.h"
#include "economy/buffs/BufferMgr.h"
#include "economy/shop/ShopMgr.h"
#include "economy/skins/SkinLogic.h"
#include "economy/spin/SpinMgr.h"
#include "economy/spin/SpinWindow.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shell/events/EconomyEvents.h"
#include "shell/ui/FxCoinProxy.h"

using namespace engine;
using testing::Each, testing::ElementsAre, testing::HasSubstr;

namespace {

/// A table from rows whose cells are parted by '|'.
GameSetup WithTable(std::string file, std::string_view columns, std::string_view rows) {
    std::string text = fmt::format("-\n{}\n{}", columns, rows);
    // The bar is replaced throughout the text, column names included, so no cell can hold a
    // literal '|'.
    std::ranges::replace(text, '|', '\t');
    return {.files = {{std::move(file), text}}};
}

// Rows must give the cells in this column order, leaving unused ones empty:
// "2|Diamond|TimeWarp|10||5||coin|-" is item 2, a TimeWarp for 10 diamonds with no CostParam and a
// Value of 5.
GameSetup WithShop(std::string_view rows) {
    return WithTable("Hospital/Refdata/Shop.tsv",
                     "ItemId|CostType|RewardType|Cost|CostParam|Value|ValueParam|IconStr|Desc", rows);
}

// The last cell is a weight, not a percentage: rows with 3 and 1 win three times and once in four.
// A sector of weight 0 is shown but not drawn.
GameSetup WithWheel(std::string_view rows) {
    return WithTable("refdata/spin.tsv", "Index|RewardType|Value|Probability", rows);
}

double Diamonds() {
    return CoinMgr::Instance().mDiamond();
}

std::size_t Outfits() {
    const SkinLogic& skins = SkinLogic::Instance();
    return skins.SkinInfoOfType(SkinType::Hat).size() + skins.SkinInfoOfType(SkinType::Cloth).size();
}

// Looks the item up on each call, so a test can go on using it after Reopen without holding a
// stale reference.
ShopItemInfo& Item(int itemID) {
    return *Handle(ShopMgr::Instance().ShopInfoOfID(itemID));
}

/// What the shop reports at once: "ok", "failed" or nothing.
std::string Buy(int itemID) {
    // The handler writes into a local string, so it must not outlive this call, which is why its
    // owner is a local too. An outcome that arrives later, such as the reward of an ad, is not
    // caught, and the result is then empty.
    const Tracked listener;
    std::string reports;
    Veltrix::EventManager::AddListener<LGEventShopBuyItem>(
        &listener, [&](const LGEventShopBuyItem& event) { reports += event.mIsSuccess ? "ok" : "failed"; });
    Item(itemID).Buy();
    return reports;
}

/// What lies uppermost on a slot's button.
std::string FaceOf(std::string_view button) {
    // Takes the last label below the button as the uppermost one. The button needs at least one
    // label, because back() on an empty list is undefined.
    return playtest::FindTarget(button)->GetAllInChildren<Label>().back()->Text();
}

constexpr std::string_view kToast = "MsgTipArtWin.txtTitle";

TEST(Shop, GrantsEachKindForItsDiamonds) {
    Practice game(
        WithShop("2|Diamond|TimeWarp|10||5||coin|-\n"
                 "3|Diamond|Boost|10||300||coin|-\n"
                 "4|Diamond|BoostX5|10||120||coin|-\n"
                 "5|Diamond|BigBox|10||0||coin|-\n"
                 "6|Diamond|SmallBox|10||0||coin|-\n"));
    BufferMgr& buffs = BufferMgr::Instance();
    CoinMgr::Instance().AddDiamond(50);

    EXPECT_EQ(Buy(2), "ok");
    // An hour of income: 0.21 * 3600 = 756. The row's Value of 5 does not set this sum; a row with
    // 3600 pays the same in the ListShop test.
    EXPECT_NEAR(game.TakeGain(), 756, 0.01);
    EXPECT_EQ(game.Text(kToast), "Get 756 Cash!");
    Buy(3);
    EXPECT_EQ(buffs.BuffOfType(BuffType::Profit_2).LeftTime(), 300);
    Buy(4);
    EXPECT_EQ(buffs.BuffOfType(BuffType::Profit_5).LeftTime(), 120);
    // The two boosts multiply instead of adding up: 2 * 5 takes the price from 10 to 100.
    EXPECT_EQ(game.Pharmacy().UnitPrice(), 100);
    Buy(5);
    EXPECT_EQ(Outfits(), 6u);
    EXPECT_EQ(Buy(6), "ok");
    // The big box brought 6 pieces and the small one adds 2. Five purchases at 10 have now used up
    // the 50 diamonds exactly.
    EXPECT_EQ(Outfits(), 8u);
    EXPECT_EQ(Diamonds(), 0);

    CoinMgr::Instance().AddDiamond(9);
    // One diamond short of the price of 10. The checks below make sure that a refusal neither
    // takes the 9 nor hands out a box.
    EXPECT_EQ(Buy(6), "failed");
    EXPECT_EQ(game.Text(kToast), "Buy Fail!");
    EXPECT_EQ(Diamonds(), 9);
    EXPECT_EQ(Outfits(), 8u);
}

TEST(Shop, ADailyLimitOutlastsARestartButNotTheDay) {
    Game game(
        WithShop("2|Free|Diamond|0|2|1||coin|-\n3|Free|Diamond|0|many|10||coin|-\n4|Coin|Diamond|0||1||coin|-\n"));
    // The free use comes on top of the daily limit in CostParam: 1 + 2 = 3 purchases succeed and
    // the fourth fails. Item 3 has "many" there, which is no number and so sets no limit.
    Item(2).SetFreeNum(1);
    EXPECT_THAT((std::array{Buy(2), Buy(2), Buy(2), Buy(2)}), ElementsAre("ok", "ok", "ok", "failed"));
    EXPECT_THAT((std::array{Buy(3), Buy(3), Buy(3)}), Each("ok"));
    EXPECT_EQ(Buy(4), "failed");
    // Three times 1 from item 2 and three times 10 from item 3. The refused item 4, priced in
    // coins, adds nothing.
    EXPECT_EQ(Diamonds(), 33);
    game.Reopen(1h);
    EXPECT_EQ(Buy(2), "failed");
    // Thirteen hours after the start the date has changed. The hour before was not enough, so it
    // is the new day and not the restart that renews the limit.
    game.Reopen(12h);
    EXPECT_EQ(Buy(2), "ok");
}

TEST(Shop, AnAdCountsOnlyOnceItHasPaid) {
    Game game(WithShop("2|AD|Diamond|0|1|7||coin|-\n"));
    // With no ad loaded yet the purchase neither succeeds nor fails, so no event comes, only the
    // toast.
    EXPECT_EQ(Buy(2), "");
    EXPECT_EQ(game.Text(kToast), "Please wait, AD not ready");
    game.Wait(3s);
    Buy(2);
    game.Wait(1s);
    // Skipping ends the ad without a reward. The limit of one a day must stay unused, or the full
    // viewing below could not pay.
    game.Tap("AdCard.mBtnSkip");
    game.Wait(3s);
    EXPECT_EQ(Diamonds(), 0);

    Buy(2);
    game.Wait(5.5s);
    EXPECT_EQ(Diamonds(), 7);
    EXPECT_EQ(game.Text(kToast), "Add 7 Diamond!");
    EXPECT_EQ(Buy(2), "failed");
}

TEST(Shop, ARowThatCanGrantNothingCostsNothing) {
    // Each string fills the cells from RewardType to ValueParam. The last three are malformed
    // offers: commas for underscores, two counts where three are needed, and a negative count.
    for (const char* reward : {"NormalBox|5||1|", "Coin|5||1|", "ForeverNoAD|5||1|", "BoxOffer|5||0|1,2,50",
                               "BoxOffer|5||0|1_2", "BoxOffer|5||0|1_-2_3"}) {
        SCOPED_TRACE(reward);
        Game game(WithShop(fmt::format("2|Diamond|{}|coin|-\n", reward)));
        CoinMgr::Instance().AddDiamond(5);
        EXPECT_EQ(Buy(2), "failed");
        // The reward has to be checked before the price is taken. The 5 diamonds would cover the
        // cost, so paying first would show here as 0.
        EXPECT_EQ(Diamonds(), 5);
        EXPECT_THAT(game.log.TakeErrors(), ElementsAre(HasSubstr("nothing to grant")));
    }
}

TEST(ShopWindow, SlotsSayWhatATapCostsAndWhenTheyAreUsedUp) {
    Practice game;
    constexpr std::string_view kProfit = "ZumPurchaseArtWin.mBtnAllProfit";
    constexpr std::string_view kGold = "ZumPurchaseArtWin.mCash1.mBtnMain";
    constexpr std::string_view kGift = "ZumPurchaseArtWin.mZumPurchaseItem2ArtView[0].mBtnMain";
    constexpr std::string_view kAd = "ZumPurchaseArtWin.mZumPurchaseItem2ArtView[1].mBtnMain";
    const auto faces = [&] { return std::array{FaceOf(kProfit), FaceOf(kGold), FaceOf(kGift), FaceOf(kAd)}; };
    // Gives the time warp slot one free use, which is why its face changes from "Free" to its
    // price of 20 once pressed.
    Item(4).SetFreeNum(1);
    game.Press("ZumMainArtWin.btnShop");
    EXPECT_FALSE(game.Shows("ZumPurchaseArtWin.mEquip1"));
    EXPECT_EQ(game.Text("ZumPurchaseArtWin.mCash1.mTxtTitle"), "756");
    EXPECT_EQ(game.Text("ZumPurchaseArtWin.mCash2.mTxtSubTitle"), "10m");
    EXPECT_THAT(faces(), ElementsAre("Free", "Free", "Free", "Watch"));

    for (const std::string_view button : {kGold, kProfit, kGift}) game.Press(button);
    for (int i = 0; i < 3; ++i) {
        game.WatchAd(kAd);
        // Leaves time for the next ad to load before the button is tapped again.
        game.Wait(1.5s);
    }
    EXPECT_THAT(faces(), ElementsAre("Taken", "20", "Tomorrow", "Tomorrow"));
    EXPECT_EQ(Diamonds(), 7);

    // A new day brings back the two daily slots only. The permanent profit stays taken and the
    // single free use of the time warp does not return.
    game.Away(24h);
    EXPECT_THAT(faces(), ElementsAre("Taken", "20", "Free", "Watch"));
    EXPECT_EQ(game.Pharmacy().UnitPrice(), 20);
}

TEST(ShopWindow, AnOfferGivesWhatItsLabelsSayAndMissingItemsHaveNoSlot) {
    // ValueParam reads as big boxes, small boxes and diamonds, so 1_2_50 gives 1 * 6 + 2 * 2 = 10
    // pieces and 50 diamonds. Item 2, which the first offer button stands for, is left out so that
    // its slot must hide.
    GameSetup setup = WithShop("3|Free|BoxOffer|0||0|1_2_50|offer-2|Deluxe pack\n");
    setup.save = {{"Fac_CurFacID", 2}};
    Practice game(setup);
    game.Press("ZumMainArtWin.btnShop");
    EXPECT_FALSE(game.Shows("ZumPurchaseArtWin.mBtnBoxOffer1"));
    EXPECT_EQ(game.Text("ZumPurchaseArtWin.mTxtBoxOffer2BigCount"), "1");
    EXPECT_EQ(game.Text("ZumPurchaseArtWin.mTxtBoxOffer2SmallCount"), "2");
    EXPECT_EQ(game.Text("ZumPurchaseArtWin.mTxtBoxOffer2DiamondCount"), "50");

    // CostParam is empty, so the offer has no daily limit and can be taken twice; the totals
    // therefore grow with the round.
    for (const unsigned round : {1, 2}) {
        game.Press("ZumPurchaseArtWin.mBtnBoxOffer2");
        EXPECT_EQ(playtest::FindTarget("ZumPurchaseResultArtWin.mEquipContainer")->ChildCount(), 10);
        EXPECT_EQ(game.Text("ZumPurchaseResultArtWin.mTxtDiamondNum"), "50");
        EXPECT_EQ(Outfits(), 10 * round);
        EXPECT_EQ(Diamonds(), 50 * round);
        game.Press("ZumPurchaseResultArtWin.mBtnClose");
    }
}

TEST(ShopWindow, TheShippedItemsAreOfTheKindsItsSlotsShow) {
    using enum RewardType;
    // Indexed by item id less one: item 1 is BoostForever and item 8 is BigBox. A change to the
    // shipped table's ids or kinds needs the same change here.
    constexpr RewardType kSlots[] = {BoostForever, BoxOffer, BoxOffer, TimeWarp, Boost,   BoostX5, SmallBox,
                                     BigBox,       Diamond,  Diamond,  Diamond,  Diamond, Diamond, Diamond};
    Game game;
    EXPECT_EQ(RefShop::cacheMap().size(), std::size(kSlots));
    for (int itemID = 1; itemID <= std::ssize(kSlots); ++itemID) {
        SCOPED_TRACE(itemID);
        const ShopItemInfo& item = Item(itemID);
        const RefShop& row = item.mRefShop;
        EXPECT_EQ(row.RewardType, kSlots[itemID - 1]);
        if (row.RewardType == BoxOffer) {
            EXPECT_TRUE(BoxOfferContents::Parse(row.ValueParam));
        }
        // Offers and diamonds cost no currency, so they need a daily limit; without one a free row
        // can be taken again and again.
        if (row.RewardType == BoxOffer || row.RewardType == Diamond) {
            EXPECT_THAT(row.CostType, testing::AnyOf(CostType::AD, CostType::Free));
            EXPECT_GT(item.mDayLimit(), 0);
        }
    }
    // Only its free use takes it.
    EXPECT_EQ(Item(1).mRefShop.CostType, CostType::None);
}

TEST(ListShop, ListsTimeWarpsAndBoostsOnceEach) {
    Practice game(
        WithShop("2|Diamond|Boost|3||60||coin|Short\n"
                 "3|Diamond|TimeWarp|5||3600||coin|An hour\n"
                 "4|Diamond|SmallBox|1||0||coin|-\n"
                 "5|Diamond|Boost|9||600||coin|Long\n"));
    CoinMgr::Instance().AddDiamond(5);
    // Opens the window a second time, because a list that was filled again without being cleared
    // would show a fourth entry.
    for (int i = 0; i < 2; ++i) {
        game.Open("ShopV2Window");
        game.Wait(0.4s);
        if (i == 0) game.Press("ShopArtWin.btnClose");
    }
    EXPECT_EQ(game.Text("ShopItemArtView[0].txtTitle"), "756");
    // Time warps are listed before boosts although the table starts with a boost, and the small
    // box is left out.
    EXPECT_EQ(game.Text("ShopItemArtView[1].txtMul"), "X2");
    EXPECT_EQ(game.Text("ShopItemArtView[2].txtCost"), "9");
    EXPECT_FALSE(game.Shows("ShopItemArtView[3]"));

    game.Press("ShopItemArtView[0].button");
    EXPECT_NEAR(game.TakeGain(), 756, 0.01);
    // The time warp used up the 5 diamonds, so this boost at 3 can't be paid.
    game.Press("ShopItemArtView[1].button");
    EXPECT_EQ(game.Text(kToast), "Not much diamonds");
}

constexpr std::string_view kSpin = "SpinArtWin.btnSpin.mBtnMain";

// The winner is the sector whose icon stands highest on the screen, where the pointer is. The
// window must already hold sectors, since ranges::max has no result for an empty range.
const MVArt::SpinItemArtView& TopSector() {
    const auto sectors = SpinWindow::Instance().Object().GetAllInChildren<MVArt::SpinItemArtView>();
    return *std::ranges::max(sectors, {}, [](const auto* sector) { return sector->imgIcon->Object().Position().y; });
}

TEST(Wheel, TheSectorAtThePointerPays) {
    Practice game;
    game.Press("ZumMainArtWin.btnSpin");
    std::set<const MVArt::SpinItemArtView*> won;
    for (int spin = 0; spin < 12; ++spin) {
        const double diamondsBefore = Diamonds();
        // The wait suits both kinds of spin: the first uses the free ticket and later ones need an
        // ad watched to its end.
        game.WatchAd(kSpin);
        game.Wait(3.1s);
        const MVArt::SpinItemArtView& sector = TopSector();
        const bool isCoins = sector.imgIcon->GetSprite()->path == "Hospital/RefTextures/coin";
        const double shown = std::stod(sector.txtCount->Text());
        // The sector must stand upright, which means that the wheel stopped at its middle and not
        // near an edge.
        EXPECT_NEAR(sector.Object().Up().y, 1, 1e-4);
        // The label shows a rounded number, hence the tolerance of half a coin. The other currency
        // must not move.
        EXPECT_NEAR(game.TakeGain(), isCoins ? shown : 0, 0.5);
        EXPECT_EQ(Diamonds() - diamondsBefore, isCoins ? 0 : shown);
        won.insert(&sector);
    }
    EXPECT_GE(won.size(), 4u);
}

TEST(Wheel, TheShippedOneHasEightSectorsOfCoinsAndDiamonds) {
    Practice game;
    game.Press("ZumMainArtWin.btnSpin");
    std::set<RewardType> prizes;
    for (const SpinInfo& sector : SpinMgr::Instance().infoList) {
        EXPECT_GT(sector.refSpin.Probability, 0);
        EXPECT_GT(sector.refSpin.Value, 0);
        prizes.insert(sector.refSpin.RewardType);
    }
    EXPECT_EQ(SpinMgr::Instance().infoList.size(), 8u);
    EXPECT_EQ(SpinWindow::Instance().Object().GetAllInChildren<MVArt::SpinItemArtView>().size(), 8u);
    EXPECT_THAT(prizes, ElementsAre(RewardType::TimeWarp, RewardType::Diamond));
}

TEST(Wheel, OneSpinIsFreeAndNothingInterruptsIt) {
    // Only sector 2 has any weight, so the prize is certain: 600 seconds * 0.21 = 126 coins.
    GameSetup setup = WithWheel("1|Diamond|3|0\n2|TimeWarp|600|5\n3|BizPoint|4|0\n");
    setup.overrides = {"LocalServices.ads=no-fill"};
    Practice game(setup);
    game.Press("ZumMainArtWin.btnSpin");
    EXPECT_EQ(game.Text("SpinArtWin.btnSpin.mTxtTicket"), "1/1");
    EXPECT_FALSE(game.Shows("SpinItemArtView[3]"));

    // The second tap and the close button fall within the spin and must do nothing.
    for (const std::string_view button : {kSpin, kSpin, {"SpinArtWin.btnClose"}}) game.Press(button);
    EXPECT_TRUE(game.IsOpen("SpinWindow"));
    EXPECT_EQ(game.TakeGain(), 0);
    game.Wait(5s);
    EXPECT_NEAR(game.TakeGain(), 126, 0.01);
    EXPECT_EQ(game.Pref("Fac_SpinADFreeNum"), PrefValue(0));
    // The ticket is gone and no ad can be had, so the button is switched off.
    EXPECT_EQ(game.Show(kSpin).interactable, false);
    game.Press("SpinArtWin.btnClose");
    EXPECT_FALSE(game.IsOpen("SpinWindow"));
}

TEST(Wheel, LeavingDuringASpinPaysThePrizeOnce) {
    for (const bool quits : {false, true}) {
        Practice game(WithWheel("1|Diamond|3|1\n"));
        game.Press("ZumMainArtWin.btnSpin");
        game.Press(kSpin);
        if (quits) {
            game.Reopen();
        } else {
            game.Away(5s);
        }
        EXPECT_EQ(CoinMgr::Instance().mDiamond(), 3);
        // Outlasts the spin, so that a second payment by the wheel coming to rest would show.
        game.Wait(5s);
        EXPECT_EQ(CoinMgr::Instance().mDiamond(), 3);
    }
}

/// The notice of a failed save is no reason to keep the prize, even where the notice cannot be shown.
TEST(Wheel, LeavingDuringASpinPaysThePrizeWhenTheSaveFailsAndCannotBeTold) {
    GameSetup setup = WithWheel("1|Diamond|3|1\n");
    // An empty layout keeps the hint window from opening, so the notice fails as well.
    setup.files.emplace_back("ui/Win_HintWindow.yaml", "");
    Practice game(setup);
    game.Press("ZumMainArtWin.btnSpin");
    game.Press(kSpin);
    const std::filesystem::path folder = game.saveFolder.Path(), away = folder.string() + "-away";
    // With its folder moved away the save fails when the game goes to the background. It is moved
    // back before the game is destroyed.
    std::filesystem::rename(folder, away);
    game.Away(5s);
    EXPECT_EQ(CoinMgr::Instance().mDiamond(), 3);
    EXPECT_THAT(game.log.TakeErrors(),
                ElementsAre(HasSubstr("could not be saved"), HasSubstr("HintWindow"), HasSubstr("could not be saved")));
    std::filesystem::rename(away, folder);
}

TEST(Wheel, DrawsByWeight) {
    Game game(WithWheel("7|Diamond|1|0\n8|Diamond|1|3\n9|Diamond|1|-2\n10|Diamond|1|1\n"));
    EXPECT_THAT(game.log.TakeErrors(), ElementsAre(HasSubstr("第5行第Probability列")));
    std::map<int, int> wins;
    for (int i = 0; i < 4000; ++i) ++wins[SpinMgr::Instance().GetSpinIndex()];
    EXPECT_EQ(wins.size(), 2u);
    // Weights 3 and 1 share 4000 draws as 3000 and 1000. The standard deviation is about 27, so
    // 120 leaves room for chance. The keys are Index values, not row positions.
    EXPECT_NEAR(wins[8], 3000, 120);
    EXPECT_NEAR(wins[10], 1000, 120);
}

TEST(Wheel, ATableOfMoreWeightThanAWheelHoldsDrawsFromTheWeightThatFits) {
    // At the heaviest weight a sector may have, the first thousand sectors fill the wheel.
    std::string rows;
    // The weights sum to 2,200,000,000, more than a signed 32-bit integer can hold.
    for (int index = 1; index <= 2200; ++index) rows += fmt::format("{}|Diamond|1|1000000\n", index);
    Game game(WithWheel(rows));
    ASSERT_TRUE(SpinMgr::Instance().CanSpin());
    std::set<int> wins;
    for (int i = 0; i < 4000; ++i) wins.insert(SpinMgr::Instance().GetSpinIndex());
    EXPECT_GE(*wins.begin(), 1);
    // A draw above 900 shows that the whole filled part is in play and not just its start; 4000
    // draws would practically not miss the last tenth.
    EXPECT_GT(*wins.rbegin(), 900);
    EXPECT_LE(*wins.rbegin(), 1000);
}

TEST(Wheel, APrizeOfMoreDiamondsThanABurstHasIconsIsPaidInFull) {
    Practice game(WithWheel("1|Diamond|1000000000|1\n"));
    const double before = Diamonds();
    game.Press("ZumMainArtWin.btnSpin");
    game.Press(kSpin);
    game.Wait(3.1s);
    EXPECT_EQ(Diamonds() - before, 1e9);
    // The number of flying icons stops at 50, while the payment is the full amount.
    EXPECT_EQ(Scene::Current().Root().GetAllInChildren<FxCoinProxy>().size(), 50u);
}

TEST(Wheel, WithNothingToWinItTakesNeitherTicketNorAd) {
    // Without a ticket a spin would call for an ad, so both ways of paying are tried.
    for (const int tickets : {1, 0}) {
        GameSetup setup = WithWheel("1|Diamond|3|0\n");
        setup.save = {{"Fac_SpinADFreeNum", tickets}};
        Practice game(setup);
        game.Press("ZumMainArtWin.btnSpin");
        game.Press(kSpin);
        EXPECT_FALSE(game.Shows("AdCard"));
        EXPECT_EQ(game.Pref("Fac_SpinADFreeNum"), PrefValue(tickets));
    }
}

}  // namespace
