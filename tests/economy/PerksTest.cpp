/*
 * Checks the timed buffs and the permanent vault perks by what they change: prices, walking speed,
 * tips, starting coins and the HUD's texts. Buffs are opened directly on BufferMgr, while perks
 * are unlocked and upgraded through VaultInfo, by taps, or put straight into the save. Reopen
 * restarts the game on its saved values, optionally after some time away, which shows what
 * survives a run. Expected numbers build on a unit price of 10 and on perks that grow evenly from
 * level 1 to 10.
 */
#include "economy/Practice.h"
#include "economy/buffs/BufferMgr.h"
#include "economy/vault/VaultMgr.h"
#include "engine/locale/Localization.h"
#include "engine/scene/Scene.h"
#include "framework/Send.h"
#include "shell/events/EconomyEvents.h"
#include "world/agents/Customer.h"
#include "world/view/SeatTip.h"

using namespace engine;
using namespace K417Hospital;
using testing::ElementsAre;
using Veltrix::EventManager;

namespace {

/// Notes each opening and closing that an event announces.
template <class Event>
struct Switches : Tracked {
    // Hears only what is announced after it is built, so a test places it after any Reopen whose
    // own events should not count.
    Switches() {
        EventManager::AddListener<Event>(this, [this](const Event& event) { heard.push_back(event.mIsOpen); });
    }

    std::vector<bool> heard;
};

// The result is dereferenced unchecked, so ask only for a type that the loaded table holds.
VaultInfo& PerkOf(VaultType type) {
    return *VaultMgr::Instance().VaultOfType(type);
}

/// Starts the game again on the shipped vault table with one text in it replaced; the game's content is a copy.
void RunWithVaultTableEdited(Practice& game, std::string_view text, std::string_view replacement) {
    std::string table = Resources::Read("Hospital/Refdata/Vault", ".tsv")->bytes;
    // Only the first occurrence is replaced, and the text must be there: with no match, replace
    // throws std::out_of_range.
    table.replace(table.find(text), text.size(), replacement);
    game.content.Write("Hospital/Refdata/Vault.tsv", table);
    // The edit takes effect through the restart, which loads the table again.
    game.Reopen();
}

std::string Cell(int index, std::string_view part) {
    return fmt::format("ZumVaultGridItemArtView[{}].{}", index, part);
}

TEST(ProfitBuff, TheTwoMultiplyPricesStackInTimeAndRunOnTheWallClock) {
    Practice game;
    BufferMgr::Instance().OpenProfitBuff(BufferMgr::kDefaultProfitSecs);
    EXPECT_EQ(game.Pharmacy().UnitPrice(), 20);
    BufferMgr::Instance().OpenProfitBuff(60);
    BufferMgr::Instance().OpenProfitBuffOfType(BuffType::Profit_5, 300);
    EXPECT_EQ(game.Pharmacy().UnitPrice(), 100);
    // The default 60 s and the further 60 s add up to 120, while the other type keeps its own 300.
    // The price is 10 x 2 x 5 = 100.
    EXPECT_EQ(BufferMgr::Instance().BuffOfType(BuffType::Profit_2).LeftTime(), 120);

    // After 110 s away the doubling has 10 s left and the other 190 s, so the 12 s below end just
    // the first and leave 10 x 5 = 50.
    game.Reopen(110s);
    EXPECT_EQ(game.Pharmacy().UnitPrice(), 100);
    Switches<LGEventProfitOpen> profit;
    game.Wait(12s);
    EXPECT_EQ(game.Pharmacy().UnitPrice(), 50);
    EXPECT_THAT(profit.heard, ElementsAre(false));

    // An end that has passed but is not yet cleared takes nothing off a new buff.
    game.Away(1h);
    BufferMgr::Instance().OpenProfitBuffOfType(BuffType::Profit_5, 60);
    EXPECT_EQ(BufferMgr::Instance().BuffOfType(BuffType::Profit_5).LeftTime(), 60);
    game.Wait(62s);
    EXPECT_EQ(game.Pharmacy().UnitPrice(), 10);
}

TEST(ProfitBuff, APermanentOneOutlastsATimedOneAndARestart) {
    Practice game({.save = Perk("BoostMulti", 5)});
    EXPECT_EQ(game.Pharmacy().UnitPrice(), 10);
    BufferMgr::Instance().OpenProfitBuffForever();
    BufferMgr::Instance().OpenProfitBuff(1);
    game.Reopen(24h * 400);
    game.Wait(3s);
    // Level 5 of BoostMulti gives 1.5, and it acts only while a profit buff runs: 10 alone, 10 x 2
    // x 1.5 = 30 with one. The one-second buff must not put an end to the permanent one.
    EXPECT_EQ(game.Pharmacy().UnitPrice(), 30);
    EXPECT_EQ(BufferMgr::Instance().QueryProfitMultiTime(), std::numeric_limits<float>::infinity());
}

TEST(Boost, LastsAsLongAsTheHudSays) {
    const struct {
        PrefMap save;
        float research;
        playtest::Duration length;
        // The clock drops fractions: 0.9 s into 60 leaves 59.1, shown as 00:59. The perk's first
        // level makes 60 x 1.1 = 66 s, and research adds its 30 as seconds.
        std::string shown;
    } cases[] = {{{}, 0, 60s, "00:59"}, {Perk("ExtendBoostTime", 1), 0, 66s, "01:05"}, {{}, 30, 90s, "01:29"}};
    for (const auto& c : cases) {
        Practice game({.save = c.save});
        BufferMgr::Instance().ResetMaxBoostTimeByAdd(c.research);
        BufferMgr::Instance().OpenBoost();
        game.Wait(0.9s);
        EXPECT_EQ(game.Text("ZumMainArtWin.mSpeedTopBuffView.txtLeftTime"), c.shown);
        // This brings the time to 0.1 s before the end, and the next wait to 0.1 s after it.
        game.Wait(c.length - 1s);
        EXPECT_EQ(game.World().mSpeedMulti(), 2);
        game.Wait(0.2s);
        EXPECT_EQ(game.World().mSpeedMulti(), 1);
    }
}

TEST(Boost, StartsAgainInsteadOfStackingAndEndsWithTheRun) {
    Practice game;
    {
        Switches<LGEventSpeedBoostOpen> boost;
        BufferMgr::Instance().OpenBoost();
        game.Wait(40s);
        BufferMgr::Instance().OpenBoost();
        // Stacking would give 80 here, the 20 s left and 60 more. The restart is announced as a
        // second opening with no closing between.
        EXPECT_EQ(BufferMgr::Instance().GetBoostTime(), 60);
        game.Wait(61s);
        EXPECT_THAT(boost.heard, ElementsAre(true, true, false));
    }
    BufferMgr::Instance().OpenBoost();
    // Unlike a profit buff, a boost is not carried over into the next run.
    game.Reopen();
    EXPECT_FALSE(BufferMgr::Instance().BoostOpen());
}

TEST(FlyingCoins, AreAllowedWhenTheWorldSetUpEarns) {
    {
        Game game;
        // Set by hand first, so that the message has to work the flag out anew to turn it off.
        BufferMgr::Instance().mIsCanFlyCoin = true;
        Veltrix::Send::SendMsg(Veltrix::SendType::FactoryChange);
        EXPECT_FALSE(BufferMgr::Instance().mIsCanFlyCoin) << "a hospital with no open station earns nothing";
    }
    Practice game;
    game.Reopen();
    EXPECT_TRUE(BufferMgr::Instance().mIsCanFlyCoin);
}

TEST(AutoCollect, PulsesTwiceASecondWhileItIsOpen) {
    Practice game;
    Switches<LGEventAutoCollectOpen> window;
    int pulses = 0;
    EventManager::AddListener<LGEventAutoCollectTrigger>(&window, [&] { ++pulses; });
    BufferMgr::Instance().OpenAutoCollect();
    game.Wait(70s);
    // The window lasts about 60 s of the 70, which would make 120 pulses if none lost the rest of
    // its frame.
    EXPECT_NEAR(pulses, 118, 2);  // A pulse drops the rest of its frame.
    EXPECT_THAT(window.heard, ElementsAre(true, false));
}

TEST(Vault, EveryPerkOpensInTurnAndGrowsToLevelTen) {
    using enum VaultType;
    const struct {
        VaultType type;
        // What a locked perk contributes is neutral, 0 for a chance and 1 for a factor, while the
        // preview shows its description's value before buying.
        float locked;
        std::string preview, first, last;
    } perks[] = {
        {TipChance, 0, "0%", "12%", "30%"},          {SpeedUpOrderTime, 1, "2.4", "2.4", "3.3"},
        {WalkSpeedMulti, 1, "105%", "105%", "150%"}, {TipMulti, 1, "1.2", "1.2", "2.1"},
        {OfflineValMulti, 1, "1.2", "1.2", "2.1"},   {OfflineTimeMulti, 1, "1.3", "1.3", "2.2"},
        {BoostMulti, 1, "1.1", "1.1", "2"},          {ExtendBoostTime, 1, "1.1", "1.1", "2"},
        {GiftValueMulti, 1, "1.2", "1.2", "2.1"},    {StartingCoinMulti, 1, "100", "100", "190"},
        {GiftDiamondChance, 0, "10%", "12%", "30%"},
    };
    Game game;
    CoinMgr::Instance().AddDiamond(10'000);
    // The rows stand in the order of unlocking, since a perk can be opened only after the one
    // before it.
    for (const auto& [type, locked, preview, first, last] : perks) {
        SCOPED_TRACE(EnumName(type));
        VaultInfo& perk = PerkOf(type);
        EXPECT_EQ(VaultMgr::EffectOf(type), locked);
        EXPECT_EQ(perk.mEffectValDesc(), preview);
        perk.Unlock();
        EXPECT_EQ(perk.mEffectValDesc(), first);

        const double diamonds = CoinMgr::Instance().mDiamond();
        // Nine upgrades reach level 10, and the last three must be refused without a charge. The
        // costs run 10, 20 and so on to 90, which makes 450.
        for (int i = 0; i < 12; ++i) perk.Upgrade();
        EXPECT_EQ(perk.mEffectValDesc(), last);
        EXPECT_EQ(diamonds - CoinMgr::Instance().mDiamond(), 450);

        for (const auto& term : {perk.mRefVault.Title, perk.mRefVault.Desc, perk.mRefVault.EffectDesc}) {
            EXPECT_TRUE(Localization::Current().Knows(term)) << term;
        }
    }
    game.Reopen();
    EXPECT_EQ(VaultMgr::Instance().mUnlockItemCount(), 11);
    EXPECT_EQ(game.Pref("Vault_TipMulti_Level"), PrefValue(10));
}

TEST(Vault, ARefusalSaysWhyAndCostsNothing) {
    Game game;
    VaultInfo& second = PerkOf(VaultType::SpeedUpOrderTime);
    EXPECT_EQ(second.mCanUnlock().mCheckStatus, CheckStatus::Fail_DiamondNotEnough);
    CoinMgr::Instance().AddDiamond(4);
    // Price is checked before order: with no diamonds the refusal is about money, and with the 4
    // it costs, about the perk before it.
    EXPECT_EQ(second.mCanUnlock().mCheckStatus, CheckStatus::Fail_Wait);
    EXPECT_EQ(second.mCanUpgrade().mCheckStatus, CheckStatus::Fail_Locked);
    second.Unlock();
    second.Upgrade();

    VaultInfo& first = PerkOf(VaultType::TipChance);
    first.Unlock();
    EXPECT_EQ(first.mCanUnlock().mCheckStatus, CheckStatus::Fail_Unlocked);
    EXPECT_EQ(first.mCanUpgrade().mCheckStatus, CheckStatus::Fail_DiamondNotEnough);
    first.Upgrade();
    // The first perk is free and now at level 1; the second is still at 0, although Unlock and
    // Upgrade were both called on it.
    EXPECT_EQ(first.mLevel() + second.mLevel(), 1);
    EXPECT_EQ(CoinMgr::Instance().mDiamond(), 4);
}

TEST(Vault, PerksAreBoughtByTaps) {
    Practice game({.save = {{"mKeyIsUnlockVault", 1}}});
    // Exactly enough for the path below: the first perk is free, its upgrade costs 10 and the
    // second perk 4. The next upgrade, at 20, is out of reach, so its button is greyed.
    CoinMgr::Instance().AddDiamond(14);
    game.Press("ZumMainArtWin.btnVault");
    EXPECT_EQ(game.Text(Cell(0, "mTxtCost")), "FREE");
    EXPECT_EQ(game.Text(Cell(1, "mTxtCost")), "4");
    EXPECT_FALSE(game.Shows(Cell(1, "mBtnMain")));

    game.Press(Cell(0, "mBtnMain"));
    EXPECT_EQ(game.Text("ZumVaultDetailArtWin.mTxtBtnDesc"), "Unlock");
    game.Press("ZumVaultDetailArtWin.mBtnMain");
    EXPECT_EQ(game.Text("ZumVaultDetailArtWin.mTxtBtnDesc"), "Upgrade");
    game.Press("ZumVaultDetailArtWin.mBtnMain");
    EXPECT_EQ(game.Text("ZumVaultDetailArtWin.mTxtEffectVals"), "14%");
    EXPECT_EQ(game.Text("ZumVaultDetailArtWin.mTxtBtnCost"), "20");
    EXPECT_EQ(game.Show("ZumVaultDetailArtWin.mBtnMain").interactable, false);
    game.Press("ZumVaultDetailArtWin.mBtnClose");
    EXPECT_EQ(game.Text(Cell(0, "mTxtLv")), "Lv2");

    game.Press("ZumVaultListArtWin.mBtnClose");
    game.Press("ZumMainArtWin.btnVault");
    EXPECT_TRUE(game.Shows(Cell(10, "mGOLocked")));
    // Eleven perks fill cells 0 to 10, so there is no cell 11.
    EXPECT_FALSE(game.Shows(Cell(11, "mGOLocked")));
    game.Press(Cell(1, "mBtnMain"));
    EXPECT_EQ(game.Text("ZumVaultDetailArtWin.mTxtTitle"), "Quick check-in");
    game.Press("ZumVaultDetailArtWin.mBtnMain");
    EXPECT_EQ(game.Text(Cell(1, "mTxtLv")), "Lv1");
    EXPECT_EQ(CoinMgr::Instance().mDiamond(), 0);
}

TEST(Vault, APerkPricedBeyondAllAmountsCostsTheMostThereIs) {
    Practice game({.save = {{"mKeyIsUnlockVault", 1}, {"Global_Diamond", "1.7E+308"}},
                   .files = {{"Unused.txt", "so that the content is a copy"}}});
    RunWithVaultTableEdited(game, "\t4\t", "\t1000dt\t");

    // The free first perk has to be open before the second can be bought at all.
    PerkOf(VaultType::TipChance).Unlock();
    game.Press("ZumMainArtWin.btnVault");
    // The table asks for 1000dt, but the price is held to 100dt, and paying it brings the balance
    // to exactly 0.
    EXPECT_EQ(game.Text(Cell(1, "mTxtCost")), "100dt");
    PerkOf(VaultType::SpeedUpOrderTime).Unlock();
    EXPECT_EQ(PerkOf(VaultType::SpeedUpOrderTime).mLevel(), 1);
    EXPECT_EQ(CoinMgr::Instance().mDiamond(), 0);
}

/// Two rows of one type would share its saved values: the later is named and left out, and the first is bought.
TEST(Vault, ASecondPerkOfOneTypeIsLeftOut) {
    Practice game({.save = {{"mKeyIsUnlockVault", 1}, {"Global_Diamond", "100"}},
                   .files = {{"Unused.txt", "so that the content is a copy"}}});
    RunWithVaultTableEdited(game, "\tSpeedUpOrderTime\t", "\tTipChance\t");

    EXPECT_THAT(game.log.TakeErrors(),
                testing::ElementsAre("Hospital/Refdata/Vault.tsv:4: perk 2 is a second TipChance, so it is left out"));
    EXPECT_EQ(VaultMgr::Instance().mItemCount(), 10);
    PerkOf(VaultType::TipChance).Unlock();
    EXPECT_EQ(game.Pref("Vault_TipChance_Unlocked"), engine::PrefValue(1));
    game.Press("ZumMainArtWin.btnVault");
    // The row left out leaves no gap: the perk after it moves up into cell 1.
    EXPECT_EQ(game.Text(Cell(1, "mTxtTitle")), "Spring in the step");
}

TEST(Vault, PerksShowInTheWorld) {
    PrefMap save = Perk("StartingCoinMulti", 2);
    for (const char* type : {"WalkSpeedMulti", "TipChance", "TipMulti"}) save.merge(Perk(type, 10));
    Practice game({.save = save, .overrides = {"GameLaunch.mIsUpdateGameLogic=true", "DataMgr.MaxShowFlyTime=9999"}});
    // Level 2 of StartingCoinMulti is 110, and 5 x 110 = 550.
    EXPECT_EQ(CoinMgr::Instance().mCoin(), 550);
    EXPECT_FLOAT_EQ(Scene::Current().Root().GetInChildren<Customer>()->GetMoveSpeed(), 2.25f);

    // A tip comes by chance, even at the perk's 30%, so the test waits up to ten minutes for one.
    for (int i = 0; i < 600 && !game.Shows("SeatTip"); ++i) game.Wait(1s);
    // Empties the gains made while waiting, so that the next reading holds the tip alone: 1.05 x
    // 2.1 = 2.205, with TipMulti at level 10.
    game.TakeGain();
    game.Press("SeatTip");
    EXPECT_NEAR(game.TakeGain(), 2.205, 1e-4);
}

}  // namespace
